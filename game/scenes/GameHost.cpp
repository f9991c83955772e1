#include "game/scenes/GameHost.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/resources/Config.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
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

void BuildGameHost() {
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
    // The tutorial hand points over everything, toasts included.
    ke::GameObject* overlay = ke::GameObject::CreateUI("CursorCanvas");
    overlay->AddComponent<ke::Canvas>()->sortingOrder = 200;
    ke::Instantiate("UI/CursorManager", overlay->transform());
    ke::DontDestroyOnLoad(overlay);
    RegisterGameScenes();
}

}  // namespace kelvorn
