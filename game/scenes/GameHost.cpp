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
#include "game/scenes/PlatformServices.h"
#include "game/scenes/StatsNotifications.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/QZ_ResourseItem.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

namespace {
ke::GameObject* Root(const char* name) { return ke::GameObject::Create(name); }

void BuildTopBar(const StandIns&) {
    // Its own canvas above the home screen and the level's HUD, so the
    // counters stay in view over both; the hub's popups draw above it.
    ke::GameObject* canvas = ke::GameObject::CreateUI("TopBarCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 20;
    ke::Instantiate("UI/TopBar", canvas->transform());
}

// Reward icons fly above the bar, on a canvas of their own outside the home
// screen, so hiding the home screen does not stop a flight; and above the
// hub's popups (which pay from their own rows and cards) but below the
// message box and the toasts.
void BuildFlyBy() {
    ke::GameObject* canvas = ke::GameObject::CreateUI("FlyByCanvas");
    auto* c = canvas->AddComponent<ke::Canvas>();
    c->sortingOrder = 70;
    auto* fly = canvas->AddComponent<FlyByUI>();
    fly->template_item = ke::TemplateRef{"UI/FlyByItem"};
    fly->parentCanvas = c;
    if (QZ_TopBar* bar = QZ_TopBar::instance.Get())
        if (QZ_ResourseItem* coins = bar->_coins.Get())
            if (ke::UIImage* icon = coins->_icon.Get()) fly->destinationTransform = icon->transform()->AsRect();
}
}  // namespace

void BuildStartupServices(const StandIns& standIns) {
    BindStatsNotifications();
    BuildPlatformServices(standIns);
    ke::AddConfiguredComponent<InfoMaster>(Root("InfoMaster"), "InfoMaster");
    Root("QZ_FrameRate")->AddComponent<QZ_FrameRate>();
    ke::AddConfiguredComponent<FrameRateManager>(Root("FrameRateManager"), "FrameRateManager");
    Root("QZ_TimeManager")->AddComponent<QZ_TimeManager>();
    ke::AddConfiguredComponent<QZ_AssetsManager>(Root("QZ_AssetsManager"), "QZ_AssetsManager");
    Root("QZ_SceneManager")->AddComponent<QZ_SceneManager>();
}

void BuildHomeServices(float cameraX, const StandIns& standIns) {
    ke::GameObject* cam = Root("Main Camera");
    cam->transform()->SetPosition({cameraX, 0, -10});
    auto* camera = cam->AddComponent<ke::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = ke::Color::FromBytes(0x2B, 0x2F, 0x6B);

    ke::AddConfiguredComponent<QZ_HapticsManager>(Root("QZ_HapticsManager"), "QZ_HapticsManager");
    ke::AddConfiguredComponent<QZ_GameManager>(Root("QZ_GameManager"), "QZ_GameManager");
    BuildTopBar(standIns);
    BuildFlyBy();
    BuildFeedbackCanvas(100);
    // The tutorial hand points over everything, toasts included.
    ke::GameObject* overlay = ke::GameObject::CreateUI("CursorCanvas");
    overlay->AddComponent<ke::Canvas>()->sortingOrder = 200;
    ke::Instantiate("UI/CursorManager", overlay->transform());
    ke::DontDestroyOnLoad(overlay);
}

void BuildGameHost(const StandIns& standIns) {
    BuildStartupServices(standIns);
    BuildHomeServices(0, standIns);
    RegisterGameScenes();
}

}  // namespace kelvorn
