#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/data/DailyBonus7.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Daily7_Item.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// An advert whose readiness and outcome the test decides.
class ScriptedAd : public Ads_Rewarded {
public:
    bool ready = true;
    AD_STATUS outcome = AD_STATUS::COMPLETED;
    int shown = 0;
    bool CheckLoaded() override { return ready; }
    void ShowRewarded(std::function<void(AD_STATUS)> handler) override {
        ++shown;
        handler(outcome);
    }
};

// Counts the quest reports it gets.
class RecordingQuests : public QZ_QuestManager {
public:
    int daily = 0;
    void UpdateProgress(QUEST_TYPE type, int amount, bool, COLOR_TYPE) override {
        if (type == QUEST_TYPE::COLLECT_DAILY) daily += amount;
    }
};

const ke::DateTime kFirstStart = ke::DateTime::Utc(2025, 3, 1, 9, 0, 0);

// The hub's seven-day popup with the shipped rewards, the origin stamped at
// the first start and a wall clock the test moves.
class DailyRewardTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        standIns.Use<Ads_Rewarded, ScriptedAd>().Use<QZ_QuestManager, RecordingQuests>();
        BoardTest::SetUp();
        clock = &engine->UseManualClock(kFirstStart);
        ad = static_cast<ScriptedAd*>(QZ_AdsManager::instance->_rewarded.Get());
        QZ_TimeManager::Instance()->SaveTime(QZ_Global::KEY_DAILY);
    }
    QZ_Popup_Daily7* Popup() const { return QZ_Commons::instance->popupDaily7.Get(); }
    QZ_Daily7_Item* Card(int day) const { return Popup()->_list.at(day - 1).Get(); }
    void AtHours(double hours) { clock->SetUtc(kFirstStart + ke::TimeSpan::FromSeconds(hours * 3600)); }
    void Open() {
        Popup()->Show();
        StepSeconds(0.5f);
    }
    bool Claimable(int day) const { return Card(day)->_glow->activeSelf(); }
    static bool Cooldown() { return QZ_TimeManager::Instance()->GetSavedTime(QZ_Popup_Daily7::kLastClaimKey).has_value(); }

    ke::ManualWallClock* clock = nullptr;
    ScriptedAd* ad = nullptr;
};

TEST_F(DailyRewardTest, TheHubBuildsSevenCardsFromTheShippedRewards) {
    Open();
    ASSERT_EQ(Popup()->_list.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(Card(day)->dataSet.has_value());
        EXPECT_EQ(Card(day)->dataSet->day, day);
        EXPECT_EQ(Card(day)->_textDay->text, "Day " + std::to_string(day));
    }
}

TEST_F(DailyRewardTest, TodayCountsWholeDaysSinceTheFirstStart) {
    struct Case {
        double hours;
        int today;
        int claimable;  // 0: none
    };
    for (const Case& c : {Case{0, 0, 0}, Case{23.9, 0, 0}, Case{24, 1, 1}, Case{24 * 3 + 5, 3, 3}, Case{24 * 7 + 1, 7, 7}}) {
        SCOPED_TRACE(c.hours);
        AtHours(c.hours);
        Open();
        EXPECT_EQ(QZ_Global::_today, c.today);
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(Claimable(day), day == c.claimable) << day;
            EXPECT_EQ(Card(day)->_missed, day < c.today) << day;
            EXPECT_EQ(Card(day)->_unclaimed->activeSelf(), day < c.today) << day;
            EXPECT_TRUE(Card(day)->_giftWrap->activeSelf()) << day;
        }
    }
}

TEST_F(DailyRewardTest, WithoutAnOriginNothingCanBeClaimed) {
    QZ_TimeManager::Instance()->RemoveTime(QZ_Global::KEY_DAILY);
    const int coins = QZ_StatsData::_Coins();
    Open();
    EXPECT_EQ(QZ_Global::_today, -1);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(Claimable(day));
        Card(day)->Click_Action();
    }
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    EXPECT_EQ(ad->shown, 0);
}

TEST_F(DailyRewardTest, TodaysCardPaysOnceAndStartsTheCooldown) {
    AtHours(24);
    Open();
    EXPECT_FALSE(Popup()->_timer->gameObject()->activeInHierarchy());
    const int coins = QZ_StatsData::_Coins();
    Card(1)->Click_Action();
    Card(1)->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + 50);
    EXPECT_TRUE(QZ_StatsData::GetDailyRewardStatus(1));
    EXPECT_TRUE(Card(1)->_check->activeSelf());
    EXPECT_FALSE(Card(1)->_giftWrap->activeSelf());
    EXPECT_TRUE(Card(1)->_textValue->gameObject()->activeSelf());
    EXPECT_EQ(Card(1)->_textValue->text, "50");
    EXPECT_FALSE(Claimable(1));
    EXPECT_TRUE(Cooldown());
    EXPECT_TRUE(Popup()->_timer->gameObject()->activeInHierarchy());
    EXPECT_EQ(ad->shown, 0);
    EXPECT_EQ(static_cast<RecordingQuests*>(QZ_QuestManager::instance.Get())->daily, 1);
}

TEST_F(DailyRewardTest, AClaimLateInTheDayBlocksTomorrowUntilTwentyFourHoursHavePassed) {
    AtHours(24 + 23.5);
    Open();
    Card(1)->Click_Action();
    // Day 2 begins half an hour later; the cool-down still runs.
    AtHours(48);
    Open();
    ASSERT_EQ(QZ_Global::_today, 2);
    EXPECT_FALSE(Claimable(2));
    const int hammers = QZ_StatsData::_HammerOnGlass();
    Card(2)->Click_Action();
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers);
    // The countdown's end repaints the open popup: day 2 is claimable at once.
    AtHours(24 + 23.5 + 24 + 0.01);
    StepSeconds(0.1f);
    EXPECT_TRUE(Claimable(2));
    Card(2)->Click_Action();
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 1);
}

TEST_F(DailyRewardTest, AMissedDayPaysOnlyForACompletedAdAndStartsNoCooldown) {
    struct Case {
        const char* name;
        bool ready;
        AD_STATUS outcome;
        bool paid;
    };
    // The paying case last: nothing unmarks a claimed card within a cycle.
    for (const Case& c : {Case{"closed", true, AD_STATUS::CLOSED, false}, Case{"failed", true, AD_STATUS::FALIED, false},
                          Case{"not ready", false, AD_STATUS::COMPLETED, false}, Case{"completed", true, AD_STATUS::COMPLETED, true}}) {
        SCOPED_TRACE(c.name);
        AtHours(24 * 3 + 1);
        Open();
        ASSERT_TRUE(Card(1)->_missed);
        ad->ready = c.ready;
        ad->outcome = c.outcome;
        const int coins = QZ_StatsData::_Coins();
        Card(1)->Click_Action();
        EXPECT_EQ(QZ_StatsData::_Coins(), coins + (c.paid ? 50 : 0));
        EXPECT_EQ(QZ_StatsData::GetDailyRewardStatus(1), c.paid);
        EXPECT_EQ(Card(1)->_check->activeSelf(), c.paid);
        EXPECT_FALSE(Cooldown());
        // Today's card stays claimable: the ad path ignores the cool-down.
        EXPECT_TRUE(Claimable(3));
    }
}

TEST_F(DailyRewardTest, OpeningAfterDaySevenStartsANewCycleOnDayOne) {
    for (int day = 1; day <= 7; ++day) QZ_StatsData::SetDailyRewardStatus(day, true);
    AtHours(24 * 9 + 2);
    Open();
    EXPECT_EQ(QZ_Global::_today, 1);
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(QZ_StatsData::GetDailyRewardStatus(day)) << day;
    EXPECT_EQ(*QZ_TimeManager::Instance()->GetSavedTime(QZ_Global::KEY_DAILY), clock->UtcNow() - ke::TimeSpan::FromSeconds(24 * 3600));
    EXPECT_TRUE(Claimable(1));
    EXPECT_FALSE(Card(1)->_check->activeSelf());
}

TEST_F(DailyRewardTest, EachRewardKindGoesToItsStat) {
    struct Case {
        RESOURCE_TYPE type;
        int (*stat)();
    };
    for (const Case& c : {Case{RESOURCE_TYPE::COIN, &QZ_StatsData::_Coins}, Case{RESOURCE_TYPE::GEMS, &QZ_StatsData::_Gems},
                          Case{RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot}, Case{RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass},
                          Case{RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox}}) {
        SCOPED_TRACE(ToString(c.type));
        DailyRewardItem item{nullptr, 3, c.type, 4};
        Card(4)->SetData(item);
        const int before = c.stat();
        Card(4)->GrantReward();
        EXPECT_EQ(c.stat(), before + 3);
        EXPECT_TRUE(QZ_StatsData::GetDailyRewardStatus(4));
    }
    Card(5)->SetData(DailyRewardItem{nullptr, 30, RESOURCE_TYPE::ENERGY, 5});
    Card(5)->GrantReward();
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 30);
    const int coins = QZ_StatsData::_Coins();
    Card(6)->SetData(DailyRewardItem{nullptr, 30, RESOURCE_TYPE::GIFT, 6});
    Card(6)->GrantReward();
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    EXPECT_TRUE(QZ_StatsData::GetDailyRewardStatus(6));
}

TEST_F(DailyRewardTest, ACardTheDataNeverReachedIgnoresTaps) {
    ke::GameObject* go = ke::GameObject::CreateUI("Loose");
    auto* card = go->AddComponent<QZ_Daily7_Item>();
    card->_missed = true;
    QZ_Global::_today = 1;
    const int coins = QZ_StatsData::_Coins();
    card->Click_Action();
    card->GrantReward();
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    EXPECT_FALSE(QZ_StatsData::GetDailyRewardStatus(1));
    EXPECT_EQ(ad->shown, 0);
}

TEST(DailyBonus7Data, OnlySevenDaysInCardOrderAreAccepted) {
    auto days = [](std::initializer_list<int> list) {
        DailyBonus7 d;
        for (int day : list) d.rewardItems.push_back(DailyRewardItem{nullptr, 1, RESOURCE_TYPE::COIN, day});
        return d;
    };
    EXPECT_TRUE(days({1, 2, 3, 4, 5, 6, 7}).Valid());
    EXPECT_FALSE(days({1, 2, 3, 4, 5, 6}).Valid());
    EXPECT_FALSE(days({1, 2, 3, 4, 5, 6, 7, 8}).Valid());
    EXPECT_FALSE(days({1, 2, 3, 3, 5, 6, 7}).Valid());
    EXPECT_FALSE(days({2, 1, 3, 4, 5, 6, 7}).Valid());
}

}  // namespace
}  // namespace kelvorn
