// The device clock set back a day or on a week, between two launches and in
// the middle of a session, under every cool-down the game keeps: nothing
// crashes, no countdown shows a negative or unreadable number, and every
// saved stamp still reads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkSettings.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_Timer.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_ResourseItem.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

constexpr float kDt = 0.02f;

// Every stamp a cool-down keeps, all read after each case.
const std::string_view kStamps[] = {QZ_Global::EnergyRefil_Key, QZ_Global::EnergyInfinite_Key, QZ_Global::KEY_DAILY,
                                    QZ_Popup_Daily7::kLastClaimKey, KQ_SpinWheel::kLastSpinKey, QZ_QuestManager::kTimerKey};

QZ_Commons* Hub() { return QZ_Commons::instance.Get(); }
QZ_Timer* EnergyCountdown() {
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* energy = bar ? bar->_energy.Get() : nullptr;
    return energy ? energy->_timer.Get() : nullptr;
}
QZ_Popup_Daily7* Daily() { return Hub() ? Hub()->popupDaily7.Get() : nullptr; }
KQ_SpinWheel* Wheel() { return Hub() ? Hub()->popupSpinWheel.Get() : nullptr; }
QZ_Timer* QuestCountdown() {
    QZ_QuestManager* q = QZ_QuestManager::instance.Get();
    return q ? q->_timer.Get() : nullptr;
}

struct Cooldown {
    const char* name;
    std::function<void()> start;     // the player's act that starts it
    std::function<void()> show;      // what puts its countdown on screen again
    std::function<QZ_Timer*()> countdown;
};

const Cooldown kCooldowns[] = {
    {"energy refill",
     [] {
         QZ_StatsData::_Energy(QZ_Global::MAX_ENERGY - 1);
         QZ_TopBar::instance->EnergyRefilTimer();
     },
     [] { QZ_TopBar::instance->SetResource(); }, EnergyCountdown},
    {"infinite energy", [] { QZ_StatsData::_InfinityEnergy(90); }, [] { QZ_TopBar::instance->SetResource(); }, EnergyCountdown},
    {"seven-day reward",
     [] {
         Daily()->Show();
         StepSeconds(1.0f, kDt);
         Daily()->RewardClaimed();
     },
     [] {
         Daily()->Show();
         StepSeconds(1.0f, kDt);
     },
     [] { return Daily() ? Daily()->_timer.Get() : nullptr; }},
    {"spin wheel",
     [] {
         // A miss on every segment: a gift would close the wheel and its countdown with it.
         for (auto& item : Wheel()->_data.rewardItems) item = {0, nullptr, 1, RESOURCE_TYPE::MISS};
         Wheel()->Show();
         StepSeconds(2 * kDt, kDt);
         Wheel()->StartSpin();
         for (int i = 0; i < 1500 && Wheel()->Spinning(); ++i) StepSeconds(kDt, kDt);
     },
     [] { Wheel()->Show(); }, [] { return Wheel() ? Wheel()->_timer.Get() : nullptr; }},
    // A launch starts the set's countdown; a running one just goes on.
    {"quest set", [] { QZ_QuestManager::instance->SetQuestsData(false); }, [] {}, QuestCountdown},
};

struct Shift {
    const char* name;
    double hours;
    bool betweenLaunches;
};

const Shift kShifts[] = {
    {"back a day between launches", -24, true},
    {"on a week between launches", 24 * 7, true},
    {"back a day during a session", -24, false},
    {"on a week during a session", 24 * 7, false},
};

void PrintTo(const Cooldown& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Shift& s, std::ostream* os) { *os << s.name; }

// The formats of a countdown: "mm:ss" under an hour, "{h}h {m}m" above.
bool ReadsAsCountdown(const std::string& text) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto sixty = [&](char c) { return c >= '0' && c <= '5'; };
    const size_t n = text.size();
    // "mm:ss"
    if (n == 5 && digit(text[0]) && digit(text[1]) && text[2] == ':' && sixty(text[3]) && digit(text[4])) return true;
    // "{h}h {m}m": one or more hour digits, minutes below 60 in one or two digits
    size_t i = 0;
    while (i < n && digit(text[i])) ++i;
    if (i == 0 || i + 3 > n || text[i] != 'h' || text[i + 1] != ' ' || text.back() != 'm') return false;
    const std::string_view minutes(text.data() + i + 2, n - i - 3);
    if (minutes.size() == 1) return digit(minutes[0]);
    return minutes.size() == 2 && sixty(minutes[0]) && digit(minutes[1]);
}

class ClockChangeTest : public test::LaunchTest, public ::testing::WithParamInterface<std::tuple<Cooldown, Shift>> {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // A player past the first level starts on the home screen.
        QZ_StatsData::_LevelOn(5);
    }
    ke::DateTime StartUtc() const override { return ke::DateTime::Utc(2026, 3, 10, 12, 0, 0); }
    void Launch() {
        StartGame();
        StepSeconds(1.0f, kDt);
    }
    void Relaunch(ke::DateTime at) {
        Reopen(at);
        Launch();
    }
    // A few seconds of frames, the countdown read at each. True when it
    // showed a time left at least once.
    bool WatchCountdown(const Cooldown& c, const char* when) {
        bool counted = false;
        for (int frame = 0; frame < 150; ++frame) {
            engine->Step(kDt);
            QZ_Timer* t = c.countdown();
            EXPECT_NE(t, nullptr) << when;
            if (!t) return counted;
            const std::string text = t->_timerText ? t->_timerText->text : "";
            if (text == t->defaultText) continue;
            EXPECT_TRUE(ReadsAsCountdown(text)) << when << ": the countdown shows \"" << text << "\"";
            if (!ReadsAsCountdown(text)) return counted;
            counted = true;
        }
        return counted;
    }
};

TEST_P(ClockChangeTest, CountdownsStayReadableAndStampsStillParse) {
    const auto& [cooldown, shift] = GetParam();
    Launch();
    ASSERT_TRUE(Hub());
    cooldown.start();
    EXPECT_TRUE(WatchCountdown(cooldown, "at the start")) << "the countdown never showed a time left";
    const ke::DateTime moved = clock->UtcNow() + ke::TimeSpan::FromHours(shift.hours);
    if (shift.betweenLaunches) {
        Relaunch(moved);
        ASSERT_TRUE(Hub());
    } else {
        clock->SetUtc(moved);
    }
    cooldown.show();
    WatchCountdown(cooldown, "after the clock moved");
    // The player starts it again on the moved clock, and the clock goes back to the truth.
    cooldown.start();
    WatchCountdown(cooldown, "started again");
    clock->SetUtc(moved - ke::TimeSpan::FromHours(shift.hours));
    cooldown.show();
    WatchCountdown(cooldown, "after the clock came back");
    for (std::string_view key : kStamps) {
        if (!ke::Prefs::HasKey(key)) continue;
        EXPECT_TRUE(QZ_TimeManager::Instance()->GetSavedTime(key).has_value()) << key << " holds \"" << ke::Prefs::GetString(key) << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EachCooldown, ClockChangeTest, ::testing::Combine(::testing::ValuesIn(kCooldowns), ::testing::ValuesIn(kShifts)));

TEST(CountdownShape, ReadsOnlyTheGamesFormats) {
    for (const char* good : {"00:00", "59:59", "1h 0m", "25h 59m", "168h 5m"}) EXPECT_TRUE(ReadsAsCountdown(good)) << good;
    for (const char* bad : {"-1h 0m", "00:-5", "-00:05", "1h -3m", "", "1d 2h", "nan"}) EXPECT_FALSE(ReadsAsCountdown(bad)) << bad;
}

}  // namespace
}  // namespace kelvorn
