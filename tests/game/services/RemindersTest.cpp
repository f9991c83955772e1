// The daily reminders on the local-notification stand-in, with the local
// clock frozen: 15 reminders at 16:30, one a day, the whole set replaced at
// every reschedule and none when the player has them off.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/DateTime.h"
#include "engine/sdk/LocalNotifications.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/PlatformServices.h"
#include "game/services/NotificationManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

class RemindersTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fixed offset makes the expected times independent of the machine's own zone.
        ke::LocalTime::SetFixedZone(ke::TimeSpan::FromHours(2));
        // Borrowed from the engine, so it must not be used once the engine is gone.
        clock = &engine->UseManualClock();
        BuildPlatformServices();
        // The manager needs this frame to start, and it registers its channel then.
        ke::test::StepFrames(1);
        QZ_StatsData::_Notifications(true);
    }
    void TearDown() override {
        // The zone is global and would otherwise stay in force for later tests.
        ke::LocalTime::SetFixedZone(std::nullopt);
        GameTest::TearDown();
    }
    // Local wall-clock time today (2025-03-10) at h:m.
    void LocalNowAt(int h, int m) { clock->SetUtc(ke::LocalTime::ToUtc(ke::DateTime::Utc(2025, 3, 10, h, m))); }
    static const std::vector<ke::ScheduledNotification>& Pending() { return ke::Notifications::Sdk().Scheduled(); }
    static NotificationManager* Reminders() { return NotificationManager::instance.Get(); }
    ke::ManualWallClock* clock = nullptr;
};

struct TimeCase {
    const char* name;
    int hour, minute;
    std::vector<int> days;  // the day after today of each reminder, in order
};

// The first two days vary and the rest follow from 2 to 14. Days(0, 1) gives 0, 1, 2 and so on,
// while Days(1, 1) gives 1, 1, 2: after half past four the first reminder moves to tomorrow and
// shares it with the second.
std::vector<int> Days(int first, int second) {
    std::vector<int> d{first, second};
    for (int i = 2; i < 15; ++i) d.push_back(i);
    return d;
}

// The middle row fixes the boundary: at 16:30 exactly the first reminder still belongs to today.
const TimeCase kTimes[] = {
    {"Morning", 10, 0, Days(0, 1)},
    {"AtHalfPastFourExactly", 16, 30, Days(0, 1)},
    {"Evening", 17, 0, Days(1, 1)},
};

class ReminderTimesTest : public RemindersTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ReminderTimesTest, FifteenRemindersAtHalfPastFourWithTheirDaysMessages) {
    const TimeCase& c = GetParam();
    LocalNowAt(c.hour, c.minute);
    Reminders()->ScheduleDaily();
    ASSERT_EQ(Pending().size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const ke::LocalNotification& n = Pending()[i].notification;
        SCOPED_TRACE(i);
        // Fire times hold local wall-clock time, so 16:30 is compared directly and not as 14:30
        // UTC. In the Evening row the first two fall on 11 March and the third on 12 March.
        EXPECT_EQ(n.fireTime, ke::DateTime::Utc(2025, 3, 10, 16, 30).AddDays(c.days[i]));
        // Messages go by position in the set and not by day, so two reminders on the same day
        // still differ.
        EXPECT_EQ(n.text, Reminders()->_notifyMessage[i]);
        EXPECT_EQ(Pending()[i].channel, "default_channel");
        EXPECT_EQ(n.smallIcon, "screws");
        EXPECT_EQ(n.largeIcon, "screwb");
        EXPECT_EQ(n.group, "daily_notifications");
    }
}

INSTANTIATE_TEST_SUITE_P(Times, ReminderTimesTest, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing has been scheduled yet: the one frame stepped in the set-up must be enough to register
// the channel.
TEST_F(RemindersTest, TheChannelIsRegisteredWhenTheManagerStarts) {
    const auto& channels = ke::Notifications::Sdk().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "default_channel");
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, ke::NotificationImportance::Default);
}

// Two calls in a row must leave 15 reminders, not 30. With reminders off the same call still
// clears the old set, so switching off needs a reschedule to take effect.
TEST_F(RemindersTest, ARescheduleReplacesTheSetAndSwitchingOffLeavesNone) {
    LocalNowAt(9, 0);
    Reminders()->ScheduleDaily();
    Reminders()->ScheduleDaily();
    EXPECT_EQ(Pending().size(), 15u);
    QZ_StatsData::_Notifications(false);
    Reminders()->ScheduleDaily();
    EXPECT_TRUE(Pending().empty());
    QZ_StatsData::_Notifications(true);
    Reminders()->ScheduleDaily();
    EXPECT_EQ(Pending().size(), 15u);
}

TEST_F(RemindersTest, TheLastTitleIsNeverDrawnAndShortListsStillGiveATitle) {
    LocalNowAt(9, 0);
    std::set<std::string> drawn;
    // 40 rounds of 15 make 600 draws, plenty for each of the 14 titles that can be drawn to turn
    // up.
    for (int round = 0; round < 40; ++round) {
        Reminders()->ScheduleDaily();
        for (const auto& p : Pending()) drawn.insert(p.notification.title);
    }
    EXPECT_EQ(drawn.count("🚀 New Challenges Incoming!"), 0u);
    EXPECT_EQ(drawn.size(), 14u);

    // With a single title, leaving out the last would leave nothing to draw from, so that title
    // must be used after all. An empty list must still schedule the full set, with blank titles.
    Reminders()->_notifyTitles = {"Only"};
    Reminders()->ScheduleDaily();
    EXPECT_EQ(Pending().front().notification.title, "Only");
    Reminders()->_notifyTitles.clear();
    Reminders()->ScheduleDaily();
    EXPECT_EQ(Pending().size(), 15u);
    EXPECT_EQ(Pending().front().notification.title, "");
}

}  // namespace
}  // namespace kelvorn
