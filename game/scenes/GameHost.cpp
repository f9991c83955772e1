#include "game/scenes/GameHost.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIInput.h"
#include "engine/resources/Config.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/FrameRateManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_FrameRate.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_TimeManager.h"
#include "game/scenes/FeedbackUI.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/StatsNotifications.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {

namespace {

// What a press on the board lands on: the collider drawn in front, judged by
// the nearest renderer on its object or, failing that, below its parent.
int64_t PickOrder(ke::GameObject* go) {
    ke::Renderer* r = go->GetComponentInChildren<ke::Renderer>();
    if (!r)
        if (ke::Transform* p = go->transform()->parent()) r = p->gameObject()->GetComponentInChildren<ke::Renderer>();
    if (!r) return 0;
    return static_cast<int64_t>(r->sortingLayerID()) * 100000 + r->sortingOrder();
}

}  // namespace

void WireInput() {
    ke::Input::SetPointerOverUIHook([] { return ke::IsPointerOverUI(); });
    ke::Input::SetPickOrderProvider(PickOrder);
}

void BuildGameHost() {
    WireInput();
    BindStatsNotifications();
    ke::GameObject* cam = ke::GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<ke::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = ke::Color::FromBytes(0x2B, 0x2F, 0x6B);
    ke::DontDestroyOnLoad(cam);

    ke::GameObject* services = ke::GameObject::Create("GameServices");
    ke::AddConfiguredComponent<InfoMaster>(services, "InfoMaster");
    services->AddComponent<QZ_FrameRate>();
    ke::AddConfiguredComponent<FrameRateManager>(services, "FrameRateManager");
    services->AddComponent<QZ_TimeManager>();
    ke::AddConfiguredComponent<QZ_AssetsManager>(services, "QZ_AssetsManager");
    ke::AddConfiguredComponent<QZ_HapticsManager>(services, "QZ_HapticsManager");
    services->AddComponent<QZ_SceneManager>();
    ke::AddConfiguredComponent<QZ_GameManager>(services, "QZ_GameManager");
    ke::DontDestroyOnLoad(services);

    BuildFeedbackCanvas(100);
    RegisterGameScenes();
}

}  // namespace kelvorn
