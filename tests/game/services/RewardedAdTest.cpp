// Rewarded ads on the local ad stand-in, through the temporary row's ad
// place: a watched ad gives a place, an ad closed early or failing to open
// does not, and each showing reports one outcome at most.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/sdk/AdsSdk.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_SlotAd.h"
#include "game/core/QZ_Toast.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

constexpr float kDt = 0.02f;

class RewardedAdTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
        LevelPlan plan = ke::test::NineScrewLevel();
        plan.hasTimer = true;
        WriteLevel(2, plan);
    }
    // Loads the level and waits for the SDK start and the first rewarded load.
    void Play(ke::AdFill fill) {
        ke::SdkSettings s = ke::Ads::Sdk().settings;
        s.ads = fill;
        s.consent = ke::ConsentAnswer::Obtained;
        ke::Ads::Sdk().Configure(s);
        LoadLevel(2);
        // The countdown starts as the in-game screen slides in.
        QZ_InGameTimer::instance->SetTimers();
        StepSeconds(2.0f, kDt);
    }
    QZ_GenericSlotsManager* Row() const { return QZ_GenericSlotsManager::instance.Get(); }
    Ads_Rewarded* Rewarded() const { return QZ_AdsManager::instance->_rewarded.Get(); }
    bool ToastShows(const std::string& text) const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
    // A tap on a design point given top-left, y down, as the ad draws itself.
    void TapDesign(ke::Vec2 topLeft) {
        ke::Vec2 p{topLeft.x, static_cast<float>(ke::kDesignHeight) - topLeft.y};
        ke::Input::FeedPointerDown(0, p);
        ke::Input::FeedPointerUp(0, p);
    }
};

TEST_F(RewardedAdTest, AWatchedAdGivesTheRowOnePlaceAndTheAdPlaceGoes) {
    Play(ke::AdFill::Fill);
    ke::Ref<QZ_SlotAd> ad = Row()->slotsAd;
    ASSERT_TRUE(ad);
    const size_t places = Row()->slotsList.size();
    ad->Click_Ad();
    StepFrames(2, kDt);
    ASSERT_NE(ke::Ads::Sdk().Showing(), nullptr);
    EXPECT_FALSE(QZ_InGameTimer::instance->timerRunning);
    // While the ad shows the game stands still.
    const double scaled = engine->ScaledTime();
    StepSeconds(3.0f, kDt);
    EXPECT_EQ(engine->ScaledTime(), scaled);
    EXPECT_EQ(Row()->slotsList.size(), places);
    StepSeconds(3.2f, kDt);
    EXPECT_EQ(ke::Ads::Sdk().Showing(), nullptr);
    StepFrames(2, kDt);
    EXPECT_EQ(Row()->slotsList.size(), places + 1);
    EXPECT_FALSE(ad);
    EXPECT_TRUE(QZ_InGameTimer::instance->timerRunning);
}

TEST_F(RewardedAdTest, AnAdClosedEarlyGivesNothingResumesTheCountdownAndTheAdPlaceStays) {
    Play(ke::AdFill::Fill);
    ke::Ref<QZ_SlotAd> ad = Row()->slotsAd;
    const size_t places = Row()->slotsList.size();
    ad->Click_Ad();
    StepSeconds(1.0f, kDt);
    ASSERT_NE(ke::Ads::Sdk().Showing(), nullptr);
    TapDesign(ke::Ads::Sdk().CloseButtonRect().center());
    StepFrames(3, kDt);
    EXPECT_EQ(ke::Ads::Sdk().Showing(), nullptr);
    StepSeconds(8.0f, kDt);
    EXPECT_EQ(Row()->slotsList.size(), places);
    EXPECT_TRUE(ad);
    EXPECT_TRUE(QZ_InGameTimer::instance->timerRunning);
    // The next ad is loaded by then, and the place can be used again.
    EXPECT_TRUE(Rewarded()->CheckLoaded());
}

TEST_F(RewardedAdTest, AnAdThatFailsToOpenGivesNothingAndTheAdPlaceGoes) {
    Play(ke::AdFill::FailShow);
    ke::Ref<QZ_SlotAd> ad = Row()->slotsAd;
    const size_t places = Row()->slotsList.size();
    ad->Click_Ad();
    StepFrames(3, kDt);
    EXPECT_EQ(Row()->slotsList.size(), places);
    EXPECT_FALSE(ad);
    EXPECT_TRUE(QZ_InGameTimer::instance->timerRunning);
}

TEST_F(RewardedAdTest, WithoutAnAdTheAdPlaceToastsAndStays) {
    Play(ke::AdFill::NoFill);
    ke::Ref<QZ_SlotAd> ad = Row()->slotsAd;
    ke::LogCapture log;
    ad->Click_Ad();
    StepFrames(3, kDt);
    EXPECT_TRUE(ToastShows("Video Ad, Not Ready"));
    EXPECT_TRUE(ad);
    EXPECT_EQ(ke::Ads::Sdk().stats.shows, 0);
}

}  // namespace
}  // namespace kelvorn
