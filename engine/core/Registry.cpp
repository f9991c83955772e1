/*
 * Reads and writes objects as JSON through per-type field tables, and keeps the index of component
 * types by name and by C++ type. Plain values are stored at once, but event bindings are queued in
 * the context's fixups, because their targets are looked up by path and may not exist yet.
 * ResolveReference does that lookup when the fixups run, and WriteReference produces the matching
 * JSON. Errors gather in ReadContext, where the first one stops further field reading.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ke {

void ReadContext::Fail(std::string_view message) {
    if (!ok) return;  // the first error is the one worth reporting
    ok = false;
    error = where.empty() ? std::string(message) : where + ": " + std::string(message);
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // The first match wins; TypeBuilder::Field appends without looking for an earlier field of the
    // same name.
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

// Built on the first call, so static initializers in any source file can register types whatever
// order they run in.
TypeRegistry& TypeRegistry::Instance() {
    // Process-wide: types register from static initializers, the same for every engine.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    // The first registration stays in force; the rejected info is freed on return.
    if (byName_.count(info->name)) {
        Log::Error("Component type '{}' is registered twice", info->name);
        return;
    }
    // Taken before the move below empties info. Both maps point at the heap object, which stays
    // put when types_ grows.
    TypeInfo* raw = info.get();
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    types_.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Component* c) const {
    if (!c) return nullptr;
    // typeid on the dereferenced pointer gives the object's dynamic type, and the match is exact:
    // a subclass that is not registered gives null even if its base is.
    return Find(std::type_index(typeid(*c)));
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t->name);
    // Registration order follows static initialization, which is not fixed across source files, so
    // sorting gives a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

void ReadFields(const TypeInfo& type, void* obj, const Json& j, ReadContext& ctx) {
    if (!ctx.ok) return;
    if (j.is_null()) return;
    if (!j.is_object()) {
        ctx.Fail("expected an object of fields, found " + detail::JsonKind(j));
        return;
    }
    // Each key is appended to this saved prefix, so nested records build up a path such as
    // "Shelf.items" for messages. Without the saved copy, one field's name would run into the
    // next.
    std::string base = ctx.where;
    for (auto it = j.begin(); it != j.end() && ctx.ok; ++it) {
        const FieldInfo* f = type.FindField(it.key());
        ctx.where = base.empty() ? it.key() : base + "." + it.key();
        if (!f) {
            ctx.Fail("unknown field");
            break;
        }
        f->read(obj, it.value(), ctx);
    }
    if (ctx.ok) ctx.where = base;
}

Json WriteFields(const TypeInfo& type, const void* obj, WriteContext& ctx) {
    Json out = Json::object();
    for (auto& f : type.fields) out[f.name] = f.write(obj, ctx);
    return out;
}

Object* ResolveReference(const Json& j, bool wantObject, bool wantTransform,
                         const std::function<bool(Object*)>& accepts, ReadContext& ctx) {
    std::string path = j["ref"].get<std::string>();
    GameObject* go = ctx.findObject ? ctx.findObject(path) : nullptr;
    if (!go) {
        ctx.Fail("reference to '" + path + "' names no object of this template");
        return nullptr;
    }
    // These two cases return before "component" is read, so that key has no effect on references
    // to objects or transforms.
    if (wantObject) return go;
    if (wantTransform) return go->transform();
    std::string typeName;
    if (j.contains("component")) {
        if (!j["component"].is_string()) {
            ctx.Fail("a reference's \"component\" must be a type name");
            return nullptr;
        }
        typeName = j["component"].get<std::string>();
        // The two transform names are let through without a registry entry; the loop below
        // recognises them by cast.
        if (!TypeRegistry::Instance().Find(typeName) && typeName != "Transform" && typeName != "RectTransform") {
            ctx.Fail("reference names the unknown component type '" + typeName + "'");
            return nullptr;
        }
    }
    for (Component* c : go->Components()) {
        if (!typeName.empty()) {
            const TypeInfo* t = TypeRegistry::Instance().Of(c);
            bool isTransformName = (typeName == "Transform" || typeName == "RectTransform") && dynamic_cast<Transform*>(c);
            if (!isTransformName && (!t || t->name != typeName)) continue;
        }
        // With several matching components, the first in the object's order is taken.
        if (accepts(c)) return c;
    }
    ctx.Fail("object '" + path + "' has no " + (typeName.empty() ? std::string("component of the field's type") : typeName));
    return nullptr;
}

Json WriteReference(const Object* target, WriteContext& ctx) {
    if (!target || target->IsDestroyed()) return Json();
    const auto* go = dynamic_cast<const GameObject*>(target);
    const auto* comp = dynamic_cast<const Component*>(target);
    if (comp) go = comp->gameObject();
    std::string path;
    // A target outside the written tree becomes null, as does any target when pathOf is not set,
    // which is the case in WriteRecord.
    if (!go || !ctx.pathOf || !ctx.pathOf(go, path)) return Json();
    Json r = {{"ref", path}};
    // For a transform the path alone is enough, since reading a transform handle goes straight to
    // the object's transform.
    if (comp && !dynamic_cast<const Transform*>(comp)) {
        if (const TypeInfo* t = TypeRegistry::Instance().Of(comp)) r["component"] = t->name;
    }
    return r;
}

namespace detail {

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

void FailNotEnumValue(const std::string& text, ReadContext& ctx) {
    ctx.Fail("'" + text + "' is not a value of this enumeration");
}

// out needs room for maxCount values. Entries past the end of a shorter list keep what the caller
// put there, such as alpha 1 for a colour. A bad element can leave out partly filled, so callers
// read into a temporary array and assign it only on true.
bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, ReadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount) {
        ctx.Fail(fmt::format("expected a list of {} numbers, found {}", minCount == maxCount ? std::to_string(minCount)
                                                                                            : fmt::format("{} to {}", minCount, maxCount),
                             JsonKind(j)));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail("expected numbers in the list, found " + JsonKind(j[i]));
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

void BindEventListener(const Json& binding, ReadContext& ctx,
                       std::function<void(std::function<void(const Json* runtimeArg)>)> add) {
    if (!binding.is_object() || !binding.contains("ref") || !binding.contains("method") ||
        !binding["method"].is_string()) {
        ctx.Fail("a listener needs \"ref\" and \"method\"");
        return;
    }
    Json copy = binding;
    std::string where = ctx.where;
    // Runs after this call has returned, so the JSON and the location are held by value. ctx is
    // held by reference and must outlive its fixups.
    ctx.fixups.push_back([copy, where, add, &ctx] {
        std::string saved = ctx.where;
        ctx.where = where;
        Object* o = ResolveReference(copy, false, false, [](Object* c) { return dynamic_cast<Component*>(c) != nullptr; }, ctx);
        auto* comp = dynamic_cast<Component*>(o);
        const TypeInfo* type = comp ? TypeRegistry::Instance().Of(comp) : nullptr;
        std::string methodName = copy["method"].get<std::string>();
        const MethodInfo* m = type ? type->FindMethod(methodName) : nullptr;
        // Reported only when a component was found; a failed lookup has already recorded its own
        // error.
        if (comp && !m) ctx.Fail("component '" + (type ? type->name : std::string("?")) + "' has no method '" + methodName + "'");
        ctx.where = saved;
        if (!m) return;
        // The listener holds a weak handle, so an event raised after the component is destroyed
        // does nothing.
        Ref<Component> target = comp;
        bool hasArg = copy.contains("arg");
        Json constArg = hasArg ? copy["arg"] : Json();
        std::function<void(void*)> from0 = m->call0;
        MethodInfo method = *m;
        auto fromComponent = type->fromComponent;
        add([target, hasArg, constArg, method, fromComponent](const Json* runtimeArg) {
            Component* c = target.Get();
            if (!c) return;
            // The stored calls cast void* straight to the concrete type, so the pointer must first
            // be converted from Component*, whose address may differ under multiple inheritance.
            void* self = fromComponent(c);
            // A constant from the binding takes precedence over the value the event passes.
            const Json* arg = hasArg ? &constArg : runtimeArg;
            if (arg && !arg->is_null()) {
                if (arg->is_boolean() && method.callBool) return method.callBool(self, arg->get<bool>());
                // Whole numbers are tested before numbers in general, because is_number accepts
                // both. A 5 goes to callInt if there is one, otherwise to callFloat as 5.0; a 2.5
                // is never cut down to an int.
                if (arg->is_number_integer() && method.callInt) return method.callInt(self, arg->get<int>());
                if (arg->is_number() && method.callFloat) return method.callFloat(self, arg->get<float>());
                if (arg->is_string() && method.callString) return method.callString(self, arg->get<std::string>());
            }
            // Also reached when no overload fits the argument, which is then dropped.
            if (method.call0) return method.call0(self);
            Log::Warn("A bound method was called with an argument it does not take");
        });
    });
}

}  // namespace detail

void FieldIO<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Checked up front because strtoul accepts signs and spaces and stops silently at a bad
        // character.
        bool hex = (s.size() == 6 || s.size() == 8) &&
                   std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!hex) {
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        // Each index covers two digits: in "FF8000", byte(1) reads "80", which is 128. Six digits
        // leave alpha at 255.
        auto byte = [&](int i) { return static_cast<uint8_t>(std::strtoul(s.substr(static_cast<size_t>(i) * 2, 2).c_str(), nullptr, 16)); };
        v = Color::FromBytes(byte(0), byte(1), byte(2), s.size() == 8 ? byte(3) : 255);
        return;
    }
    // Alpha starts at 1, not at the old v.a, so a list of three numbers gives an opaque colour.
    float f[4] = {v.r, v.g, v.b, 1.0f};
    if (detail::ReadFloats(j, f, 3, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}

}  // namespace ke
