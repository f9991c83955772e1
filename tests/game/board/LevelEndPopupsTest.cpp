/*
 * Ends a level by a loss, a win or by leaving, taps the popup that answers, and checks what was
 * charged, banked or advanced. The fixture puts a scripted advert in place, then loads level 3.
 * Tests set coins, energy or level flags, show a popup directly or through the game manager, and
 * step time so that slides and delays run. Stored values are read back from QZ_StatsData, the
 * popups' state from the hub. Several buttons are tapped twice in a row, since a popup stays
 * tappable while it slides out and must still act once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/QZ_Confetti_Win.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/QZ_Toast.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_TopBar.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// A rewarded ad the test answers itself.
class ScriptedAd : public Ads_Rewarded {
public:
    bool CheckLoaded() override { return ready; }
    // Keeps the handler instead of calling it, so a test can look at the game while the advert is
    // still running.
    void ShowRewarded(std::function<void(AD_STATUS)> handler) override { pending = std::move(handler); }
    // The handler is taken out before it is called, so a new request made from inside it is not
    // wiped afterwards. With nothing pending the answer goes nowhere.
    void Answer(AD_STATUS status) {
        auto h = std::move(pending);
        pending = nullptr;
        if (h) h(status);
    }
    bool ready = true;
    std::function<void(AD_STATUS)> pending;
};

// A level of the shipped game in play, ended through the popups players see.
class LevelEndPopupsTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        // Must come before the base set-up; Ad() casts the manager's advert without a check and
        // relies on this type being there.
        standIns.Use<Ads_Rewarded, ScriptedAd>();
        BoardTest::SetUp();
        WriteLevel(3, ke::test::NineScrewLevel());
        QZ_StatsData::_LevelOn(3);
        LoadLevel(3);
    }
    QZ_GameManager* Gm() const { return QZ_GameManager::instance.Get(); }
    QZ_Commons* Hub() const { return QZ_Commons::instance.Get(); }
    static ScriptedAd* Ad() { return static_cast<ScriptedAd*>(QZ_AdsManager::instance->_rewarded.Get()); }
    static bool Shown(ke::Component* popup) { return popup->gameObject()->activeSelf(); }
};

TEST_F(LevelEndPopupsTest, AContinueCostsTwoHundredFiftyCoinsAndIsRefusedBelow) {
    // One coin short of the price, and twice the price. With 500 a second charge would be
    // affordable, so it would show: one payment leaves 250, two would leave 0.
    for (int coins : {249, 500}) {
        SCOPED_TRACE(coins);
        // A fresh board for each round, since a paid continue has changed the game's state.
        LoadLevel(3);
        QZ_StatsData::_Coins(coins);
        Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
        QZ_Popup_Continue* popup = Hub()->popupContinue.Get();
        StepSeconds(0.5f);
        ASSERT_TRUE(Shown(popup));
        EXPECT_EQ(popup->_textReason->text, "Continue with extra slots");
        popup->Click_Coins();
        // A second tap during the slide-out charges nothing more.
        popup->Click_Coins();
        const bool paid = coins >= QZ_Popup_Continue::COINS_REQUIRED;
        // Read right after the taps, with no frame between: the charge and the return to play
        // happen within the first tap.
        EXPECT_EQ(QZ_StatsData::_Coins(), paid ? coins - 250 : coins);
        EXPECT_EQ(Gm()->isGameOver, !paid);
        EXPECT_EQ(Gm()->keptPlaying, paid);
        StepSeconds(0.5f);
        EXPECT_EQ(Shown(popup), !paid);
    }
}

TEST_F(LevelEndPopupsTest, AWinShootsConfettiFromBothLowerCornersBeforeThePopup) {
    QZ_Confetti_Win* confetti = QZ_Confetti_Win::instance.Get();
    ASSERT_NE(confetti, nullptr);
    Gm()->GameOver_Victory();
    // Early enough that the pieces are in the air and the popup is not yet up; it must be there
    // half a second later.
    StepSeconds(0.1f);
    ke::Camera* cam = ke::Camera::main();
    // The orthographic size is half the view's height, so times the aspect it gives half the
    // width: size 8 at aspect 0.5 reaches 4 to either side.
    const float halfWidth = cam->orthographicSize * cam->aspect();
    const float bottom = cam->transform()->position().y - cam->orthographicSize;
    for (ke::ParticleSystem* side : {confetti->left_Confetti.Get(), confetti->right_Confetti.Get()}) {
        ASSERT_NE(side, nullptr);
        // 1 for the left side, -1 for the right, so one formula serves both: the left stands at
        // the centre minus half the width, the right at the centre plus it. Multiplied with a
        // velocity, it is positive when the piece flies inwards.
        const float towardsCentre = side == confetti->left_Confetti.Get() ? 1.0f : -1.0f;
        EXPECT_NEAR(side->transform()->position().x, cam->transform()->position().x - towardsCentre * halfWidth, 0.01f);
        EXPECT_NEAR(side->transform()->position().y, bottom, 0.01f);
        // Every coloured stream of a side flies up and in over the board.
        const auto streams = side->GetComponentsInChildren<ke::ParticleSystem>(true);
        EXPECT_GT(streams.size(), 1u);
        for (ke::ParticleSystem* stream : streams) {
            // Without pieces the loop below would check nothing and pass.
            ASSERT_GT(stream->particleCount(), 0);
            for (const ke::Particle& p : stream->particles()) {
                EXPECT_GT(p.velocity.y, 0);
                EXPECT_GT(p.velocity.x * towardsCentre, 0);
            }
        }
    }
    EXPECT_FALSE(Shown(Hub()->popupVictory.Get()));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown(Hub()->popupVictory.Get()));
    // The pieces have settled before the player reads the popup.
    StepSeconds(3.0f);
    for (ke::ParticleSystem* stream : confetti->GetComponentsInChildren<ke::ParticleSystem>(true)) EXPECT_EQ(stream->particleCount(), 0);
}

TEST_F(LevelEndPopupsTest, ARestartWithoutEnergySendsThePlayerToTheShop) {
    // With no energy the tap must open the message box that leads to the shop, and the defeat
    // popup still has to close behind it.
    QZ_StatsData::_Energy(0);
    QZ_Popup_Defeat* popup = Hub()->popupDefeat.Get();
    popup->Show();
    StepSeconds(0.5f);
    popup->Click_Restart();
    Popup_Message* box = Popup_Message::instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_title->text, "No Enengy");
    EXPECT_EQ(box->_message->text, "Get more from Shop Now!");
    EXPECT_EQ(box->_button->text, "Sure");
    EXPECT_EQ(box->_action, MESSAGE_ACTIONS::SHOP);
    StepSeconds(1.0f);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(LevelEndPopupsTest, AWinAdvancesOnlyTheTrackOfItsLevelKind) {
    // Each case starts from level 3 and wooden level 1, and exactly one of the three counters may
    // move. The toast belongs to the special counter's step from 0 to 1: a later special win, 2 to
    // 3, shows none.
    struct Case {
        const char* name;
        bool special;
        bool wooden;
        int splBefore;
        int levelAfter, splAfter, woodenAfter;
        bool taskToast;
    };
    for (const Case& c : {Case{"plain", false, false, 0, 4, 0, 1, false}, Case{"wooden", false, true, 0, 3, 0, 2, false},
                          Case{"first special", true, false, 0, 3, 1, 1, true},
                          Case{"later special", true, false, 2, 3, 3, 1, false}}) {
        SCOPED_TRACE(c.name);
        LoadLevel(3);
        QZ_StatsData::_LevelOn(3);
        QZ_StatsData::_SplLevelOn(c.splBefore);
        QZ_StatsData::_WoodenLevelOn(1);
        // Empties the toasts, switched off ones included, so that a text left by the case before
        // is not taken for a new one.
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text) t->_text->text.clear();
        // The flags go onto the loaded board before the popup is shown, because they decide which
        // track the win belongs to.
        Gm()->isSpecialLevel = c.special;
        Gm()->isWooden = c.wooden;
        QZ_Popup_Victory* popup = Hub()->popupVictory.Get();
        popup->Show();
        StepSeconds(0.5f);
        popup->Click_Continue();
        // No frame has passed since the tap, so the progress must be stored within the tap itself.
        EXPECT_EQ(QZ_StatsData::_LevelOn(), c.levelAfter);
        EXPECT_EQ(QZ_StatsData::_SplLevelOn(), c.splAfter);
        EXPECT_EQ(QZ_StatsData::_WoodenLevelOn(), c.woodenAfter);
        bool toast = false;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == "Task Complete!") toast = true;
        EXPECT_EQ(toast, c.taskToast);
        StepSeconds(0.5f);
    }
}

TEST_F(LevelEndPopupsTest, ARunOutOfTimeOffersExtraTime) {
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::TimesUp);
    // Set as the loss is declared; no time needs to pass for the text.
    EXPECT_EQ(Hub()->popupContinue->_textReason->text, "Continue with extra time");
}

TEST_F(LevelEndPopupsTest, VictoryBanksTheRewardOnceAndAdvancesTheLevel) {
    QZ_Popup_Victory* popup = Hub()->popupVictory.Get();
    popup->Show();
    StepSeconds(0.5f);
    EXPECT_EQ(popup->_txtCoins->text, "10");
    // Only the start of the text is fixed, as the time played varies.
    EXPECT_EQ(popup->_txtCompletedIn->text.rfind("Completed in ", 0), 0u);
    popup->Click_Continue();
    popup->Click_Continue();
    // A second banking would make 20, and a second advance would make level 5 below.
    EXPECT_EQ(QZ_StatsData::_CoinsTemp(), 10);
    EXPECT_EQ(QZ_StatsData::_LevelOn(), 4);
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(LevelEndPopupsTest, DefeatLeavesOnceAndRefusesARestartWithoutEnergy) {
    struct Case {
        const char* name;
        int energy;
        bool restart;
        int energyAfter;
    };
    // Leaving and restarting each cost one energy, 3 to 2; a second charge would leave 1. With
    // none left the restart is refused and the count stays at 0, but the popup closes all the
    // same.
    for (const Case& c : {Case{"leave", 3, false, 2}, Case{"restart", 3, true, 2}, Case{"restart without energy", 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        LoadLevel(3);
        QZ_StatsData::_Energy(c.energy);
        QZ_Popup_Defeat* popup = Hub()->popupDefeat.Get();
        popup->Show();
        StepSeconds(0.5f);
        for (int tap = 0; tap < 2; ++tap) c.restart ? popup->Click_Restart() : popup->Click_Close();
        EXPECT_EQ(QZ_StatsData::_Energy(), c.energyAfter);
        StepSeconds(1.0f);
        EXPECT_FALSE(Shown(popup));
    }
}

TEST_F(LevelEndPopupsTest, TheEnergyNoticesHideWhileInfiniteEnergyRuns) {
    for (bool infinite : {false, true}) {
        SCOPED_TRACE(infinite);
        // Set before the popups are shown; the notices are checked right after Show, with no frame
        // between.
        QZ_TopBar::instance->_energy->isInfinite = infinite;
        QZ_Popup_Back* back = Hub()->popupBack.Get();
        QZ_Popup_Restart* restart = Hub()->popupRestart.Get();
        back->Show();
        restart->Show();
        EXPECT_EQ(back->_textInfo->gameObject()->activeSelf(), !infinite);
        EXPECT_EQ(back->_textInfo2->gameObject()->activeSelf(), !infinite);
        EXPECT_EQ(restart->_textInfo->gameObject()->activeSelf(), !infinite);
        back->Click_Close();
        restart->Click_Close();
        StepSeconds(0.5f);
    }
}

TEST_F(LevelEndPopupsTest, TheLeavePopupLeavesOnceAndEndsTheStreak) {
    QZ_StatsData::_Energy(4);
    QZ_StatsData::_Win_Streak(2);
    QZ_Popup_Back* popup = Hub()->popupBack.Get();
    popup->Show();
    StepSeconds(0.5f);
    popup->Click_Yes();
    popup->Click_Yes();
    // The two taps cost one energy, 4 to 3, and the win streak of 2 falls to 0.
    EXPECT_EQ(QZ_StatsData::_Energy(), 3);
    EXPECT_EQ(QZ_StatsData::_Win_Streak(), 0);
}

TEST_F(LevelEndPopupsTest, TheGaugeBandUnderTheNeedleSetsTheReward) {
    QZ_RewardGuage* gauge = Hub()->popupVictory->rewardGuage.Get();
    ASSERT_NE(gauge, nullptr);
    // The reward is the win's 10 coins times the band's factor. At 60 the needle is still in band
    // 1, factor 2, so "20"; at 59.9 it is in band 2, factor 3, so "30". On the other side -13
    // still belongs to the middle band, number 4, and -60 to band 6.
    struct Case {
        float angle;
        int index;
        const char* reward;
    };
    // Factors 2 3 4 5 4 3 2 from the upper stop down; a shared bound belongs to the band nearer it.
    for (Case c : {Case{85, 1, "20"}, Case{60, 1, "20"}, Case{59.9f, 2, "30"}, Case{13, 3, "40"}, Case{0, 4, "50"},
                   Case{-13, 4, "50"}, Case{-60, 6, "30"}, Case{-85, 7, "20"}}) {
        SCOPED_TRACE(c.angle);
        gauge->currentAngle = c.angle;
        gauge->UpdateMultiplier();
        EXPECT_EQ(gauge->currentIndex, c.index);
        EXPECT_EQ(gauge->_txtReward->text, c.reward);
    }
    Gm()->isSpecialLevel = true;
    gauge->currentAngle = 0;
    gauge->UpdateMultiplier();
    // The middle band's factor 5 again, but on a special level's 30 coins in place of 10.
    EXPECT_EQ(gauge->_txtReward->text, "150");
}

TEST_F(LevelEndPopupsTest, TheNeedleSweepsBetweenItsStopsAndResumesWhereItStopped) {
    QZ_RewardGuage* gauge = Hub()->popupVictory->rewardGuage.Get();
    gauge->currentAngle = 0;
    gauge->rotatingToMax = true;
    // Each step turns the needle 0.9 degrees, which is 45 a second: 94 steps reach 84.6.
    for (int i = 0; i < 94; ++i) gauge->Sweep(0.02f);
    EXPECT_NEAR(gauge->currentAngle, 84.6f, 0.01f);
    gauge->Sweep(0.02f);
    // The next step would reach 85.5, so the needle is held at the stop and turns round. Being
    // held makes the exact comparison possible.
    EXPECT_EQ(gauge->currentAngle, 85.0f);
    EXPECT_FALSE(gauge->rotatingToMax);
    // From 85 to -85 are 170 degrees: 188 steps come to -84.2, and the 189th is held at the stop.
    for (int i = 0; i < 189; ++i) gauge->Sweep(0.02f);
    EXPECT_EQ(gauge->currentAngle, -85.0f);
    EXPECT_TRUE(gauge->rotatingToMax);
    // Hidden and shown again at the next win, it keeps its angle and direction.
    gauge->Hide();
    gauge->Show();
    EXPECT_EQ(gauge->currentAngle, -85.0f);
    EXPECT_TRUE(gauge->rotatingToMax);
}

TEST_F(LevelEndPopupsTest, TheMultiplierAdDecidesTheBankedReward) {
    // A watched advert pays 10 times 3. Closed or failed, the plain 10 must still be there to
    // collect.
    struct Case {
        AD_STATUS outcome;
        int banked;
    };
    for (Case c : {Case{AD_STATUS::COMPLETED, 30}, Case{AD_STATUS::CLOSED, 10}, Case{AD_STATUS::FALIED, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        LoadLevel(3);
        // Each case banks into the same counter, so it starts again from 0.
        QZ_StatsData::_CoinsTemp(0);
        QZ_Popup_Victory* popup = Hub()->popupVictory.Get();
        popup->Show();
        StepSeconds(0.5f);
        ASSERT_TRUE(popup->rewardGuage->gameObject()->activeSelf());
        // As the multiply button's stop does: the needle stands still.
        popup->rewardGuage->isAnimating = false;
        popup->SetMultiplier(3);
        // A second request while the ad runs starts nothing.
        auto first = std::move(Ad()->pending);
        // A moved-from std::function need not be empty, so it is cleared by hand.
        Ad()->pending = nullptr;
        popup->SetMultiplier(5);
        EXPECT_FALSE(Ad()->pending);
        Ad()->pending = std::move(first);
        Ad()->Answer(c.outcome);
        if (c.outcome == AD_STATUS::COMPLETED) {
            EXPECT_EQ(popup->rewardGuage->_txtReward->text, "30");
            EXPECT_FALSE(popup->_btnContinue->interactable);
            // After a watched advert the popup banks by itself after a delay, with its continue
            // button locked meanwhile.
            StepSeconds(1.6f);
        } else {
            // A refused advert must free the popup again, or the tap on continue would be ignored
            // and nothing banked.
            EXPECT_FALSE(popup->_hasClicked);
            popup->Click_Continue();
        }
        EXPECT_EQ(QZ_StatsData::_CoinsTemp(), c.banked);
    }
}

TEST_F(LevelEndPopupsTest, AContinueAdClosedEarlyKeepsThePopup) {
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    QZ_Popup_Continue* popup = Hub()->popupContinue.Get();
    StepSeconds(0.5f);
    // The same button must work a second time: the first answer leaves the popup and the lost game
    // as they were, the second puts the game back into play as soon as the advert answers.
    popup->Click_Ad();
    Ad()->Answer(AD_STATUS::CLOSED);
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(Gm()->isGameOver);
    popup->Click_Ad();
    Ad()->Answer(AD_STATUS::COMPLETED);
    EXPECT_FALSE(Gm()->isGameOver);
}

}  // namespace
}  // namespace kelvorn
