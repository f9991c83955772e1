/*
 * Picks the current level's template by number as the loader wakes, copies it under itself and
 * keeps the copy only if it passes inspection. LoadLevel first tests the board templates and the
 * number of managers, which needs no copy, then copies with the log held back and looks at
 * transforms, logged errors and layout in that order. The helpers return an empty string for a
 * good level or a sentence with the first fault. A refused level is logged in one line, its copy
 * is destroyed and the player sees a toast.
 */
#include "game/board/QZ_LevelLoader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_RopeManager.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "engine/resources/Resources.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/ResourceLoader.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_LevelLoader);

namespace {
constexpr const char* kNoLevelToast = "Levels Completed! New Level on the way.";
}

void QZ_LevelLoader::Reflect(ke::TypeBuilder<QZ_LevelLoader>& t) {
    t.Field("isSpecial", &QZ_LevelLoader::isSpecial)
        .Field("isWooden", &QZ_LevelLoader::isWooden)
        .Field("_levelPrefix", &QZ_LevelLoader::_levelPrefix)
        .Field("screwWall", &QZ_LevelLoader::screwWall);
}

void QZ_LevelLoader::Awake() { LoadLevel(); }

namespace {

bool Finite(ke::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Within(ke::Vec3 v, float most) { return Finite(v) && std::fabs(v.x) <= most && std::fabs(v.y) <= most && std::fabs(v.z) <= most; }

// Joins the names from root down to t, such as "Root/Layer/Panel". It stops at root, so the
// objects the level hangs under stay out of the message; for root itself the result is just its
// name.
std::string PathOf(ke::Transform* t, ke::Transform* root) {
    std::string path = t->gameObject()->name();
    for (ke::Transform* p = t->parent(); p && t != root; t = p, p = p->parent()) {
        path = p->gameObject()->name() + "/" + path;
        if (p == root) break;
    }
    return path;
}

// Returns the first fault of this one object, checking position, then rotation, then scale. The
// limits themselves are allowed: a coordinate of exactly 10000 passes.
std::string TransformProblem(ke::Transform* t, ke::Transform* root) {
    ke::Vec3 pos = t->localPosition(), euler = t->localEulerAngles(), scale = t->localScale();
    ke::Quat q = t->localRotation();
    auto vec = [](ke::Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    if (!Within(pos, QZ_LevelLoader::kMaxPosition))
        return fmt::format("'{}' transform.position {} is not finite or beyond {} m", PathOf(t, root), vec(pos),
                           QZ_LevelLoader::kMaxPosition);
    // The quaternion is tested besides the angles, since both must be finite for the rotation to
    // pass.
    if (!Within(euler, QZ_LevelLoader::kMaxRotationDegrees) || !std::isfinite(q.x) || !std::isfinite(q.y) ||
        !std::isfinite(q.z) || !std::isfinite(q.w))
        return fmt::format("'{}' transform.rotation {} is not finite or beyond {} degrees", PathOf(t, root), vec(euler),
                           QZ_LevelLoader::kMaxRotationDegrees);
    // The finite test is needed because NaN compares false with both limits and would slip
    // through. Size is judged without sign, so a mirrored axis of -1 passes while 0.0005 is
    // refused.
    for (float s : {scale.x, scale.y, scale.z})
        if (!std::isfinite(s) || std::fabs(s) < QZ_LevelLoader::kMinScale || std::fabs(s) > QZ_LevelLoader::kMaxScale)
            return fmt::format("'{}' transform.scale {} is zero, not finite or outside {} to {}", PathOf(t, root), vec(scale),
                               QZ_LevelLoader::kMinScale, QZ_LevelLoader::kMaxScale);
    return {};
}

// Goes depth first with the parent before its children, so a bad parent is reported ahead of
// anything below it.
std::string TreeProblem(ke::Transform* t, ke::Transform* root) {
    if (std::string p = TransformProblem(t, root); !p.empty()) return p;
    for (int i = 0; i < t->childCount(); ++i)
        if (std::string p = TreeProblem(t->GetChild(i), root); !p.empty()) return p;
    return {};
}

// The board templates a set-up may copy (screws into each hole, toolboxes,
// obstacles, effects): one that cannot be read would fail once per copy, so
// the level is refused before it starts.
std::string BoardTemplateProblem() {
    // Gathers pointers into the managers present in the scene; an absent manager adds nothing. A
    // new kind of template that the set-up copies has to be added here to be tested up front.
    std::vector<const ke::TemplateRef*> refs;
    if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get()) refs.push_back(&sm->screwTemplate);
    if (QZ_ToolBoxManager* tm = QZ_ToolBoxManager::instance.Get())
        for (const ke::TemplateRef* r : {&tm->template_TB1, &tm->template_TB2, &tm->template_TB3, &tm->template_TB4}) refs.push_back(r);
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) refs.push_back(&gm->_glassOver);
    if (QZ_BombManager* bm = QZ_BombManager::instance.Get()) {
        refs.push_back(&bm->bombTemplate);
        refs.push_back(&bm->particle_bombBlast);
    }
    if (QZ_IceManager* im = QZ_IceManager::instance.Get()) refs.push_back(&im->iceTemplate);
    if (QZ_LockKeyManager* lk = QZ_LockKeyManager::instance.Get()) {
        refs.push_back(&lk->lockTemplate);
        refs.push_back(&lk->keyTemplate);
    }
    if (QZ_RopeManager* rm = QZ_RopeManager::instance.Get()) refs.push_back(&rm->ropeTemplate);
    if (QZ_ShutterManager* sh = QZ_ShutterManager::instance.Get()) refs.push_back(&sh->shutterTemplate);
    if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) refs.push_back(&am->panel_shatter);
    for (const ke::TemplateRef* r : refs) {
        // A template that was never assigned is not a fault; one with a path that fails to load
        // is.
        if (r->empty()) continue;
        std::string error;
        if (!ke::Resources::LoadTemplate(r->path, error))
            return fmt::format("its board template '{}' cannot be used: {}", r->path, error.empty() ? "it is missing" : error);
    }
    return {};
}

}  // namespace

std::string QZ_LevelLoader::FindTransformProblem(ke::GameObject* root) {
    // The root goes in twice: as the object to start from and as the end point for the paths in
    // messages.
    return TreeProblem(root->transform(), root->transform());
}

// Runs from general to particular: the manager on the root, all transforms, the layer count, then
// each panel. The panel checks go from part to part, each returning before a missing part could be
// used.
std::string QZ_LevelLoader::FindLayoutProblem(ke::GameObject* root) {
    if (!root->GetComponent<QZ_LayersManager>()) return "its root has no QZ_LayersManager";
    if (std::string p = FindTransformProblem(root); !p.empty()) return p;
    auto layers = root->GetComponentsInChildren<QZ_Layer>();
    // 15 layers pass and 16 are refused.
    if (layers.size() > static_cast<size_t>(QZ_LayersManager::kMaxLayers))
        return fmt::format("it has {} layers; a level holds at most {}", layers.size(), QZ_LayersManager::kMaxLayers);
    for (QZ_PanelController* panel : root->GetComponentsInChildren<QZ_PanelController>()) {
        const std::string& n = panel->name();
        ke::Transform* body = panel->transform()->Find("Body");
        if (!body || !body->GetComponent<ke::SpriteRenderer>()) return fmt::format("panel '{}' has no \"Body\" with a sprite renderer", n);
        if (!panel->GetComponent<ke::Rigidbody2D>()) return fmt::format("panel '{}' has no Rigidbody2D", n);
        auto* collider = panel->GetComponent<ke::PolygonCollider2D>();
        if (!collider) return fmt::format("panel '{}' has no PolygonCollider2D", n);
        // Having a collider is not enough: its outline must also be one the geometry check
        // accepts.
        std::string shape = ke::FindShapeProblem(collider->Shape());
        if (!shape.empty()) return fmt::format("panel '{}': {}", n, shape);
    }
    return {};
}

void QZ_LevelLoader::LoadLevel() {
    // Each kind of level keeps its own current number. Special is tested first, so it wins if both
    // flags are set.
    int n = isSpecial ? QZ_StatsData::_SplLevelOn() : isWooden ? QZ_StatsData::_WoodenLevelOn() : QZ_StatsData::_LevelOn();
    // The number is appended without padding: a prefix of "Level_" and number 7 give "Level_7".
    std::string path = fmt::format("{}{}", _levelPrefix, n);
    auto tpl = ResourceLoader::LoadResource<ke::ObjectTemplate>(path);
    bool built = false;
    if (tpl) {
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) {
            // Set before the copy is made, because the level's own set-up reads isSpecialLevel to
            // decide on screw covers. The flags stay set even if the template is then refused.
            gm->isSpecialLevel = isSpecial;
            gm->isWooden = isWooden;
        }
        // A second manager would wake, find the first and destroy its own
        // object (the root, or a layer) without a word: told before copying.
        if (std::string board = BoardTemplateProblem(); !board.empty()) {
            ke::Log::Error("Level template '{}' ({}) is refused: {}", path, tpl->file(), board);
        } else if (int managers = tpl->CountComponents("QZ_LayersManager"); managers > 1) {
            ke::Log::Error("Level template '{}' ({}) is refused: it has {} QZ_LayersManager components; a level has one, on its root",
                           path, tpl->file(), managers);
        } else {
            // The copy's parts (fields, physics, sprites) report what they
            // refuse as they are built; the level is then refused whole, in
            // one line that gives the first of them.
            ke::LogHold hold;
            ke::GameObject* copy = ke::Instantiate(tpl, transform());
            // An object's own values first: they name the field, where the
            // physics only tells what it would not take.
            std::string problem = copy ? FindTransformProblem(copy) : std::string();
            // A logged error counts only when the transforms were fine. It refuses the level even
            // though a copy exists.
            if (const ke::LogLine* first = hold.FirstError(); first && problem.empty()) {
                problem = first->text;
                // The copy's own line names the file again.
                std::string prefix = fmt::format("Cannot copy template {}: ", tpl->file());
                if (problem.rfind(prefix, 0) == 0) problem.erase(0, prefix.size());
            }
            // Reached with no fault so far: a copy gets the full layout check, while a failed copy
            // that logged nothing gets a general reason.
            if (problem.empty()) problem = copy ? FindLayoutProblem(copy) : "it cannot be copied";
            if (problem.empty()) {
                built = true;
                hold.Release();
            } else {
                // The held lines are dropped before the refusal is logged, so the one summary line
                // is not lost with them.
                hold.Drop();
                ke::Log::Error("Level template '{}' ({}) is refused: {}", path, tpl->file(), problem);
                if (copy) ke::Destroy(copy);
            }
        }
    }
    // Covers a template that was not found as well as one that was refused; the player gets the
    // same message for both.
    if (!built)
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast(kNoLevelToast, TOAST_COLOR::BLACK);
    // Special level 0 is an introduction: the wall is hidden and the task explained, whether or
    // not the level was built.
    if (isSpecial && n == 0) {
        if (ke::GameObject* wall = screwWall.Get()) wall->SetActive(false);
        if (Popup_Message* msg = Popup_Message::instance.Get())
            msg->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK", MESSAGE_ACTIONS::NONE);
    }
}

}  // namespace kelvorn
