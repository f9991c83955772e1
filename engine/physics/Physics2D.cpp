/*
 * Loads the project's physics settings and answers overlap queries against the current engine's
 * physics world. Settings travel from the configuration into PhysicsSettingsFile, then through
 * Build, which checks them and turns names into layer indices, and end in a PhysicsProjectSettings
 * that is applied to the running system or, without one, to the layer names alone. Queries reach
 * the world through QuerySystem, get collider ids back and map them to components, dropping ids
 * that have no live component. The remaining calls forward to the system or its world.
 */
#include "engine/physics/Physics2D.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Config.h"

namespace ke {

// ---- project settings ----

namespace {

// One row of the collision matrix: the layer meets exactly these.
struct PhysicsLayerRow {
    std::string layer;
    std::vector<std::string> collidesWith;
    static void Reflect(TypeBuilder<PhysicsLayerRow>& t) {
        t.Field("layer", &PhysicsLayerRow::layer).Field("collidesWith", &PhysicsLayerRow::collidesWith);
    }
};

// assets/config/Physics.json. "layers" names the layers by index (unnamed
// ones ""); each row of "collisions" sets its layer's row and column of the
// matrix, later rows winning; layers without a row meet everything.
struct PhysicsSettingsFile {
    std::vector<std::string> layers;
    Vec2 gravity{0, PhysicsWorld::kDefaultGravityY};
    std::vector<PhysicsLayerRow> collisions;
    static void Reflect(TypeBuilder<PhysicsSettingsFile>& t) {
        t.Field("layers", &PhysicsSettingsFile::layers)
            .Field("gravity", &PhysicsSettingsFile::gravity)
            .Field("collisions", &PhysicsSettingsFile::collisions);
    }
};

// The settings the file describes, or the first fault in it.
bool Build(const PhysicsSettingsFile& f, PhysicsProjectSettings& out, std::string& fault) {
    if (f.layers.size() > static_cast<size_t>(kLayerCount)) {
        fault = fmt::format("{} layer names, at most {}", f.layers.size(), kLayerCount);
        return false;
    }
    // Everything is gathered in a local and moved to out only at the end, so a fault halfway
    // through leaves out as the caller filled it.
    PhysicsProjectSettings s;
    for (size_t i = 0; i < f.layers.size(); ++i) {
        const std::string& n = f.layers[i];
        if (n == "Nothing" || n == "Everything") {
            fault = fmt::format("layer {} may not be named '{}'", i, n);
            return false;
        }
        // The loop condition skips empty names, so several layers may stay unnamed. A repeated
        // real name is refused because index() below would only ever find the first of the two.
        for (size_t k = 0; k < i && !n.empty(); ++k)
            if (f.layers[k] == n) {
                fault = fmt::format("the name '{}' is given to layers {} and {}", n, k, i);
                return false;
            }
        s.layerNames[i] = n;
    }
    // Looks in the names just accepted, not in the engine's current ones, since the new names are
    // not applied yet. An empty name gives -1 even though unnamed layers hold one.
    auto index = [&](const std::string& name) {
        for (int i = 0; i < kLayerCount; ++i)
            if (!name.empty() && s.layerNames[static_cast<size_t>(i)] == name) return i;
        return -1;
    };
    for (const PhysicsLayerRow& row : f.collisions) {
        int a = index(row.layer);
        if (a < 0) {
            fault = fmt::format("the collision row of '{}' names no layer", row.layer);
            return false;
        }
        LayerMask with = kNoLayers;
        for (const std::string& n : row.collidesWith) {
            int b = index(n);
            if (b < 0) {
                fault = fmt::format("the collision row of '{}' names '{}', which is no layer", row.layer, n);
                return false;
            }
            with |= LayerBit(b);
        }
        // Writes all 32 pairs of the row, also the ones not listed. If layer 0 lists only layer 1,
        // with is 2, so pair 0-1 is set and the others, 0-0 included, are cleared. Set is
        // symmetric, so a later row for layer 1 that lists only itself clears 0-1 again.
        for (int b = 0; b < kLayerCount; ++b) s.matrix.Set(a, b, (with & LayerBit(b)) != 0);
    }
    s.gravity = f.gravity;
    out = std::move(s);
    return true;
}

}  // namespace

// The built-in names and the default gravity are in place before loading, so whatever the load
// does not overwrite keeps those values. On false, out is untouched; callers fill it with the
// built-in settings first and can go on using it.
bool ReadPhysicsProjectSettings(PhysicsProjectSettings& out) {
    PhysicsSettingsFile f;
    const PhysicsProjectSettings builtIn = PhysicsProjectSettings::BuiltIn();
    f.layers.assign(builtIn.layerNames.begin(), builtIn.layerNames.end());
    if (!LoadConfig("Physics", f)) return false;  // logged
    std::string fault;
    if (!Build(f, out, fault)) {
        Log::Error("Cannot use configuration 'Physics': {}; the built-in physics settings stay", fault);
        return false;
    }
    return true;
}

// Reading comes first and applying second, so a failed read changes neither the names nor the
// world. Without a physics system there is no world to take the matrix and gravity, and only the
// names are set.
bool Physics2D::LoadProjectSettings() {
    PhysicsProjectSettings s = PhysicsProjectSettings::BuiltIn();
    if (!ReadPhysicsProjectSettings(s)) return false;
    if (PhysicsSystem* sys = PhysicsSystem::Find()) {
        sys->ApplySettings(s);
    } else {
        for (int i = 0; i < kLayerCount; ++i) Layers::SetLayerName(i, s.layerNames[static_cast<size_t>(i)]);
    }
    return true;
}

// ---- queries ----

namespace {

// Queries see the bodies made this frame too.
PhysicsSystem& QuerySystem() {
    PhysicsSystem& s = PhysicsSystem::Get();
    s.JoinNewBodies();
    return s;
}

// Appends in the order of the ids. ColliderOf gives null for a stale id or a destroyed component,
// so out may end up shorter than ids.
template <class Ids>
void MapColliders(const PhysicsSystem& sys, const Ids& ids, std::vector<Collider2D*>& out) {
    for (ColliderId id : ids)
        if (Collider2D* c = sys.ColliderOf(id)) out.push_back(c);
}

}  // namespace

int Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask, std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    PhysicsSystem& sys = QuerySystem();
    // Small buffers (the covered test asks for one) go straight to the
    // world; a destroyed collider among the hits falls back to the full list.
    constexpr size_t kDirect = 8;
    // The world gets a span exactly as long as the caller's, so a buffer of 3 asks for at most 3
    // ids and needs no heap list here. If one of them is dead, a live fourth hit may have been cut
    // off, which is why the search then starts over without a limit.
    if (results.size() <= kDirect) {
        std::array<ColliderId, kDirect> ids;
        int n = sys.World().OverlapCircle(point, radius, mask, std::span<ColliderId>(ids.data(), results.size()));
        bool allLive = true;
        for (int i = 0; i < n; ++i) {
            results[static_cast<size_t>(i)] = sys.ColliderOf(ids[static_cast<size_t>(i)]);
            if (!results[static_cast<size_t>(i)]) allLive = false;
        }
        if (allLive) return n;
    }
    std::vector<Collider2D*> all;
    MapColliders(sys, sys.World().OverlapCircleAll(point, radius, mask), all);
    size_t n = std::min(all.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = all[i];
    return static_cast<int>(n);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask) {
    Collider2D* hit[1] = {nullptr};
    return OverlapCircle(point, radius, mask, hit) > 0 ? hit[0] : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, LayerMask mask) {
    PhysicsSystem& sys = QuerySystem();
    std::vector<Collider2D*> out;
    MapColliders(sys, sys.World().OverlapCircleAll(point, radius, mask), out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    PhysicsSystem& sys = QuerySystem();
    std::vector<Collider2D*> out;
    MapColliders(sys, sys.World().OverlapPoint(point, mask), out);
    return out;
}

// Passes no step time, so kinematic bodies are placed at their transforms rather than given a
// velocity towards them.
void Physics2D::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

Vec2 Physics2D::gravity() { return PhysicsSystem::Get().World().Gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsSystem::Get().World().SetGravity(g); }

// The world stores which layers collide, the opposite of ignoring, hence the negation here and in
// the getter.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSystem::Get().World().SetLayerCollision(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsSystem::Get().World().GetLayerCollision(a, b); }

}  // namespace ke
