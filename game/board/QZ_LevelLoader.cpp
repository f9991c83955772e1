#include "game/board/QZ_LevelLoader.h"

#include <fmt/format.h>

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

std::string QZ_LevelLoader::FindLayoutProblem(ke::GameObject* root) {
    if (!root->GetComponent<QZ_LayersManager>()) return "its root has no QZ_LayersManager";
    auto layers = root->GetComponentsInChildren<QZ_Layer>();
    if (layers.size() > static_cast<size_t>(QZ_LayersManager::kMaxLayers))
        return fmt::format("it has {} layers; a level holds at most {}", layers.size(), QZ_LayersManager::kMaxLayers);
    for (QZ_PanelController* panel : root->GetComponentsInChildren<QZ_PanelController>()) {
        const std::string& n = panel->name();
        ke::Transform* body = panel->transform()->Find("Body");
        if (!body || !body->GetComponent<ke::SpriteRenderer>()) return fmt::format("panel '{}' has no \"Body\" with a sprite renderer", n);
        if (!panel->GetComponent<ke::Rigidbody2D>()) return fmt::format("panel '{}' has no Rigidbody2D", n);
        auto* collider = panel->GetComponent<ke::PolygonCollider2D>();
        if (!collider) return fmt::format("panel '{}' has no PolygonCollider2D", n);
        std::string shape = ke::FindShapeProblem(collider->Shape());
        if (!shape.empty()) return fmt::format("panel '{}': {}", n, shape);
    }
    return {};
}

void QZ_LevelLoader::LoadLevel() {
    int n = isSpecial ? QZ_StatsData::_SplLevelOn() : isWooden ? QZ_StatsData::_WoodenLevelOn() : QZ_StatsData::_LevelOn();
    std::string path = fmt::format("{}{}", _levelPrefix, n);
    auto tpl = ResourceLoader::LoadResource<ke::ObjectTemplate>(path);
    bool built = false;
    if (tpl) {
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) {
            gm->isSpecialLevel = isSpecial;
            gm->isWooden = isWooden;
        }
        ke::GameObject* copy = ke::Instantiate(tpl, transform());
        if (copy) {
            // A copy the board cannot set up is refused whole, never half built.
            std::string problem = FindLayoutProblem(copy);
            if (problem.empty()) {
                built = true;
            } else {
                ke::Log::Error("Level template '{}' is refused: {}", path, problem);
                ke::Destroy(copy);
            }
        }
    }
    if (!built)
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast(kNoLevelToast, TOAST_COLOR::BLACK);
    if (isSpecial && n == 0) {
        if (ke::GameObject* wall = screwWall.Get()) wall->SetActive(false);
        if (Popup_Message* msg = Popup_Message::instance.Get())
            msg->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK", MESSAGE_ACTIONS::NONE);
    }
}

}  // namespace kelvorn
