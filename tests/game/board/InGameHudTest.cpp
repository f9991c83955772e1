// The in-game HUD as the level scene builds it: its slide, the restart
// button's two variants and what a tap on each does, the power-up row, the
// back button and the hard-level mark; the fallen-panel strip; the camera
// preset.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/board/QZ_Camera.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LevelProgress.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/View_HardLevel.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

// Seconds per frame in these tests: 0.3 s is 15 frames.
constexpr float kDt = 0.02f;

// An advert whose outcome the test decides.
class ScriptedAd : public Ads_Rewarded {
public:
    AD_STATUS outcome = AD_STATUS::COMPLETED;
    int shown = 0;
    // Answers before it returns, so the game has the outcome within the same tap that asked for
    // the advert.
    void ShowRewarded(std::function<void(AD_STATUS)> handler) override {
        ++shown;
        handler(outcome);
    }
};

class InGameHudTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        standIns.Use<Ads_Rewarded, ScriptedAd>();
        BoardTest::SetUp();
        ad = static_cast<ScriptedAd*>(QZ_AdsManager::instance->_rewarded.Get());
        WriteLevel(2, ke::test::NineScrewLevel());
    }
    // Looked up afresh on every call, because a restart replaces the HUD and a kept pointer would
    // go stale.
    QZ_InGame* Hud() const { return QZ_InGame::instance.Get(); }
    float HudX() const { return Hud()->transform()->position().x; }
    // Counts over all the device has recorded and clears nothing, so a test with several taps has
    // to expect a running total.
    int Plays(const char* clip) const {
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
    // Compares by the event's text, as the analytics record keeps names and not enum values.
    int Logged(EVENT_NAME e) const {
        const auto& l = ke::Analytics::Sdk().Recent();
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const auto& x) { return x.name == ToString(e); }));
    }
    ScriptedAd* ad = nullptr;
};

TEST_F(InGameHudTest, SlidesInOverHalfASecondAndThenStartsTheLevel) {
    // From the home view the board's set-up leaves the start to the HUD.
    QZ_Commons::instance->onHome = true;
    LoadLevel(2, kDt);
    ASSERT_NE(Hud(), nullptr);
    // The HUD rests at the middle of the screen and comes in from the right, so its x stays above
    // this until the slide is over.
    const float centre = ke::Application::ScreenSize().x / 2;
    EXPECT_GT(HudX(), centre);
    EXPECT_EQ(Hud()->_levelText->text, "Level 2");
    ke::test::StepSeconds(0.3f, kDt);
    EXPECT_GT(HudX(), centre);
    EXPECT_FALSE(QZ_GameManager::instance->LevelStarted());
    // Together with the 0.3 s above this makes 0.56 s, just past the half second of the slide. The
    // level must not count as started at 0.3 s and must be by now, with its start logged once.
    ke::test::StepSeconds(0.26f, kDt);
    EXPECT_FLOAT_EQ(HudX(), centre);
    EXPECT_TRUE(QZ_GameManager::instance->LevelStarted());
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_START), 1);
    Hud()->Hide();
    ke::test::StepSeconds(0.52f, kDt);
    // Hiding takes it out to twice the screen's width, and only then is the object switched off.
    EXPECT_FLOAT_EQ(HudX(), ke::Application::ScreenSize().x * 2);
    EXPECT_FALSE(Hud()->gameObject()->activeSelf());
}

TEST_F(InGameHudTest, TheRestartButtonShowsItsAdvertVariantWithoutEnergy) {
    // One energy is already enough for the plain button. Exactly one of the two variants is active
    // at any energy.
    struct Case {
        int energy;
        bool ad;
    } cases[] = {{0, true}, {1, false}, {5, false}};
    LoadLevel(2);
    for (const Case& c : cases) {
        QZ_StatsData::_Energy(c.energy);
        // Picks the variant from the stored energy, so it is called again after each change.
        Hud()->SetResetIcon();
        EXPECT_EQ(Hud()->_resetWithAd->activeSelf(), c.ad) << c.energy;
        EXPECT_EQ(Hud()->_resetWithEnergy->activeSelf(), !c.ad) << c.energy;
    }
}

TEST_F(InGameHudTest, WithEnergyRestartAsksFirst) {
    QZ_StatsData::_Energy(3);
    LoadLevel(2);
    Hud()->Click_Restart();
    EXPECT_EQ(QZ_Commons::instance->popupRestart->shownCount, 1);
    EXPECT_EQ(ad->shown, 0);
    EXPECT_EQ(Plays("sfx_buttonTap"), 1);
}

// The cases run one after another on the same board. The two refused adverts come first and leave
// the HUD standing; the watched one replaces it.
TEST_F(InGameHudTest, WithoutEnergyOnlyAWatchedAdvertRestartsTheLevel) {
    struct Case {
        AD_STATUS outcome;
        bool restarts;
    } cases[] = {{AD_STATUS::CLOSED, false}, {AD_STATUS::FALIED, false}, {AD_STATUS::COMPLETED, true}};
    QZ_StatsData::_Energy(0);
    LoadLevel(2);
    int taps = 0;
    for (const Case& c : cases) {
        // The reference turns false once its HUD is destroyed, so !before below tells whether the
        // scene was loaded anew.
        ke::Ref<QZ_InGame> before = Hud();
        ad->outcome = c.outcome;
        Hud()->Click_Restart();
        // Gives the reload frames to happen in; right after the tap the old HUD could still be
        // there.
        ke::test::StepSeconds(0.2f, kDt);
        // A restart reloads the level scene: the HUD is a new one.
        EXPECT_EQ(!before, c.restarts) << ToString(c.outcome);
        ASSERT_NE(Hud(), nullptr);
        // Each tap adds one sound whatever the advert's outcome, and the record carries on across
        // the reload.
        EXPECT_EQ(Plays("sfx_buttonTap"), ++taps);
    }
    // One advert per tap, and the popup that asks first with energy left stays out of it.
    EXPECT_EQ(ad->shown, 3);
    EXPECT_EQ(QZ_Commons::instance->popupRestart->shownCount, 0);
}

TEST_F(InGameHudTest, BackAsksBeforeLeaving) {
    LoadLevel(2);
    Hud()->Click_Back();
    EXPECT_EQ(QZ_Commons::instance->popupBack->shownCount, 1);
}

TEST_F(InGameHudTest, ThePowerUpRowHasTheFreezeButtonOnTimedLevelsOnly) {
    struct Case {
        bool timed;
        bool freeze;
    } cases[] = {{false, false}, {true, true}};
    // Both rounds use level 3 with a new plan, so the board is unloaded at the end of each round.
    for (const Case& c : cases) {
        LevelPlan plan = ke::test::NineScrewLevel();
        plan.hasTimer = c.timed;
        WriteLevel(3, plan);
        LoadLevel(3);
        QZ_InGame* hud = Hud();
        for (QZ_PowerBtn* b : {hud->_PowerBtn_Slots.Get(), hud->_PowerBtn_Hammer.Get(), hud->_PowerBtn_ToolBox.Get()})
            EXPECT_TRUE(b->gameObject()->activeSelf()) << c.timed;
        EXPECT_EQ(hud->_PowerBtn_FreezeTime->gameObject()->activeSelf(), c.freeze) << c.timed;
        EXPECT_TRUE(hud->_resetLevel->activeSelf());
        // Hides the freeze button as well, even on a timed level where it was on, and the restart
        // button with the row.
        hud->SetPowerVisibility(false);
        for (QZ_PowerBtn* b : {hud->_PowerBtn_Slots.Get(), hud->_PowerBtn_Hammer.Get(), hud->_PowerBtn_ToolBox.Get(),
                               hud->_PowerBtn_FreezeTime.Get()})
            EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_FALSE(hud->_resetLevel->activeSelf());
        UnloadLevel();
    }
}

TEST_F(InGameHudTest, AHardLevelShowsItsBannerAndMarkAndTheMarkShowsTheBannerAgain) {
    // From the home view the level waits for the HUD's slide, which leaves time to mark the loaded
    // board as hard before the start.
    QZ_Commons::instance->onHome = true;
    LoadLevel(2, kDt);
    QZ_LayersManager::instance->isHardLevel = true;
    // Long enough for the half second slide to end and the banner to come up.
    ke::test::StepSeconds(0.6f, kDt);
    View_HardLevel* banner = QZ_Commons::instance->_hardLevel.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->_view->activeSelf());
    EXPECT_TRUE(Hud()->_hardIndicator->activeSelf());
    EXPECT_EQ(Plays("sfx_hardLevel"), 1);
    // A tap on the banner closes it; the mark is the way to bring it back.
    banner->Click_View();
    EXPECT_FALSE(banner->_view->activeSelf());
    Hud()->Click_HardIndicator();
    EXPECT_TRUE(banner->_view->activeSelf());
}

TEST_F(InGameHudTest, AnEasyLevelHasNeitherBannerNorMark) {
    LoadLevel(2);
    EXPECT_FALSE(QZ_Commons::instance->_hardLevel->_view->activeSelf());
    EXPECT_FALSE(Hud()->_hardIndicator->activeSelf());
}

TEST_F(InGameHudTest, TheStripShowsFallenPanelsInOrderStackedByTheNumberInTheirSpriteNames) {
    LoadLevel(2);
    QZ_LevelProgress* strip = QZ_LevelProgress::instance.Get();
    ASSERT_NE(strip, nullptr);
    // The strip's length comes from the scene, so the test reads it and does not fix a number.
    const size_t cells = strip->_spritesList.size();
    ASSERT_GE(cells, 2u);
    // The whole name must be a number: "7a" gives 0 and not 7, the same as a name without digits,
    // while "-4" keeps its sign.
    struct Case {
        const char* name;
        int order;
    } cases[] = {{"12", 12}, {"3", 3}, {"panel", 0}, {"7a", 0}, {"-4", -4}};
    std::vector<ke::SpriteRef> sprites;
    for (const Case& c : cases) {
        // A copy, so that renaming it leaves the shared white sprite as it was.
        auto s = std::make_shared<ke::Sprite>(*ke::DefaultSprites().Get("white"));
        s->name = c.name;
        sprites.push_back(s);
    }
    // Two more panels than there are cells. The surplus must change nothing: the first cell keeps
    // the first sprite, and the index stops at the number of cells.
    for (size_t i = 0; i < cells + 2; ++i) strip->SetSprite(sprites[i % sprites.size()]);
    for (size_t i = 0; i < cells; ++i) {
        ke::SpriteRenderer* cell = strip->_spritesList[i].Get();
        EXPECT_TRUE(cell->gameObject()->activeSelf()) << i;
        EXPECT_EQ(cell->sprite, sprites[i % sprites.size()]) << i;
        EXPECT_EQ(cell->sortingOrder(), cases[i % sprites.size()].order) << i;
    }
    EXPECT_EQ(strip->_progressIndex, static_cast<int>(cells));
    // After a reset the cells are off and hold no sprite, so a new level starts from an empty
    // strip.
    strip->ResetProgress();
    EXPECT_EQ(strip->_progressIndex, 0);
    for (auto& cell : strip->_spritesList) {
        EXPECT_FALSE(cell->gameObject()->activeSelf());
        EXPECT_EQ(cell->sprite, nullptr);
    }
}

TEST_F(InGameHudTest, TheCameraTakesTheBoardPresetAsTheBoardIsSetUp) {
    struct Case {
        bool ortho;
        float size, fov;
    } cases[] = {{false, 3, 60}, {true, 8, 35}};
    for (const Case& c : cases) {
        ke::Camera* cam = ke::Camera::main();
        // Neither 60 nor 35, so it shows afterwards whether the preset wrote the field of view.
        cam->fieldOfView = 45;
        QZ_Camera* preset = nullptr;
        QZ_StatsData::_LevelOn(2);
        // Loads the scene by hand and not through LoadLevel, which leaves a moment to change the
        // preset before the first frames hand it to the camera.
        QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_game);
        preset = QZ_Camera::instance.Get();
        ASSERT_NE(preset, nullptr);
        // Position, angles, orthographic or not, size, field of view. Only one of the last two is
        // used: in the first case the size 3 goes unread, in the second the 35.
        preset->screwsConfig = {{0.5f, 1, -12}, {0, 0, 5}, c.ortho, c.size, c.fov};
        ke::test::StepFrames(2, kDt);
        EXPECT_EQ(cam->orthographic, c.ortho);
        EXPECT_FLOAT_EQ(cam->transform()->position().y, 1);
        EXPECT_FLOAT_EQ(cam->transform()->eulerAngles().z, 5);
        if (c.ortho) {
            EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
            EXPECT_FLOAT_EQ(cam->fieldOfView, 45);  // untouched
        } else {
            EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
        }
        UnloadLevel();
    }
}

}  // namespace
}  // namespace kelvorn
