/*
 * Checks that the enumerations' values and names convert both ways through ToString, TryParse and
 * fmt. One template function sweeps a range of numbers for a given enumeration, and the single
 * test calls it once per type with the expected number of names and a few fixed pairs. The pairs
 * are needed because a round trip alone would still pass if two names were swapped.
 */
#include "game/core/QZ_DataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelvorn {
namespace {

// Every name parses back to its value, names are unique, and the count of
// named values in 0..63 is the documented one.
template <class E>
void CheckEnum(const char* enumName, int expectedCount, std::initializer_list<std::pair<E, const char*>> spot) {
    // Adds the enumeration's name to any failure inside this function, since the same lines run
    // for every type.
    SCOPED_TRACE(enumName);
    std::set<std::string> names;
    // Starting at -1 also covers a number below the range; if it had a name, the count at the end
    // would be off. Names above 63 would go unseen.
    for (int i = -1; i < 64; ++i) {
        const E value = static_cast<E>(i);
        const std::string name = ToString(value);
        E parsed{};
        // A value without a name is written as its own digits, and TryParse must refuse those
        // digits. For LAYER_ID, 5 gives "5", which must not parse.
        if (name == std::to_string(i)) {
            EXPECT_FALSE(TryParse(name, parsed)) << "number " << name << " parsed";
            continue;
        }
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
        // A failed assertion leaves only this function, so the test goes on to the next
        // enumeration.
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
        EXPECT_EQ(fmt::format("{}", value), name);
    }
    EXPECT_EQ(static_cast<int>(names.size()), expectedCount);
    for (const auto& [value, name] : spot) {
        EXPECT_EQ(ToString(value), name);
    }
    // Starts from a known value to show that a failed parse leaves its output alone. This reads
    // the first pair, so the list must never be empty.
    E untouched = spot.begin()->first;
    EXPECT_FALSE(TryParse("", untouched));
    EXPECT_FALSE(TryParse("no such name", untouched));
    EXPECT_EQ(untouched, spot.begin()->first);
}

TEST(QZ_DataManagerTest, EveryEnumerationRoundTripsWithItsValues) {
    CheckEnum<COLOR_TYPE>("COLOR_TYPE", 22, {{COLOR_TYPE::Aqua, "Aqua"}, {static_cast<COLOR_TYPE>(21), "SkyBlue"}});
    // Numbering starts at 1 here, so four names end at 4 and 0 counts as unnamed.
    CheckEnum<BOX_SIZE>("BOX_SIZE", 4, {{static_cast<BOX_SIZE>(1), "ONE"}, {static_cast<BOX_SIZE>(4), "FOUR"}});
    CheckEnum<SLOT_TYPE>("SLOT_TYPE", 3, {{static_cast<SLOT_TYPE>(1), "PANEL"}, {static_cast<SLOT_TYPE>(3), "TOOLBOX"}});
    // Layer1 at 6 to Layer15 at 20 are 15 names, and NONE makes 16. The pair for 5 checks a number
    // in the gap, which is written as digits.
    CheckEnum<LAYER_ID>("LAYER_ID", 16,
                        {{LAYER_ID::NONE, "NONE"}, {static_cast<LAYER_ID>(6), "Layer1"}, {static_cast<LAYER_ID>(20), "Layer15"},
                         {static_cast<LAYER_ID>(5), "5"}});
    CheckEnum<SCREW_TYPE>("SCREW_TYPE", 4, {{SCREW_TYPE::NORMAL, "NORMAL"}, {static_cast<SCREW_TYPE>(3), "DIAMOND"}});
    CheckEnum<SCREW_COVER>("SCREW_COVER", 10, {{SCREW_COVER::NONE, "NONE"}, {static_cast<SCREW_COVER>(9), "TIMED"}});
    CheckEnum<PANEL_MATERIAL>("PANEL_MATERIAL", 6, {{PANEL_MATERIAL::BASE, "BASE"}, {static_cast<PANEL_MATERIAL>(5), "TYPE_5"}});
    CheckEnum<LEVEL_TYPE>("LEVEL_TYPE", 2, {{LEVEL_TYPE::NORMAL, "NORMAL"}, {static_cast<LEVEL_TYPE>(1), "TIME_RUSH"}});
    CheckEnum<RESOURCE_TYPE>("RESOURCE_TYPE", 19,
                             {{RESOURCE_TYPE::FREE, "FREE"}, {static_cast<RESOURCE_TYPE>(5), "HAMMER"},
                              {static_cast<RESOURCE_TYPE>(18), "CHECK_POINT"}});
    CheckEnum<POWER_TYPE>("POWER_TYPE", 5, {{POWER_TYPE::NONE, "NONE"}, {static_cast<POWER_TYPE>(4), "FREEZE_TIME"}});
    CheckEnum<SHOP_TYPE>("SHOP_TYPE", 6, {{SHOP_TYPE::NONE, "NONE"}, {static_cast<SHOP_TYPE>(5), "BUNDLE"}});
    CheckEnum<MESSAGE_ACTIONS>("MESSAGE_ACTIONS", 3, {{MESSAGE_ACTIONS::NONE, "NONE"}, {static_cast<MESSAGE_ACTIONS>(2), "ROADMAP"}});
    CheckEnum<TOAST_COLOR>("TOAST_COLOR", 7, {{TOAST_COLOR::RED, "RED"}, {static_cast<TOAST_COLOR>(6), "TUTE"}});
    CheckEnum<GAMEOVER_REASON>("GAMEOVER_REASON", 4,
                               {{GAMEOVER_REASON::NONE, "NONE"}, {static_cast<GAMEOVER_REASON>(3), "TimesUp"}});
    CheckEnum<AD_STATUS>("AD_STATUS", 4, {{AD_STATUS::NONE, "NONE"}, {static_cast<AD_STATUS>(2), "FALIED"}});
    // Where values run from 0 without gaps, the count is one more than the last value: 36 gives
    // 37. A new name appended at the end therefore changes the count expected here.
    CheckEnum<EVENT_NAME>("EVENT_NAME", 37,
                          {{EVENT_NAME::APP_OPEN, "APP_OPEN"}, {static_cast<EVENT_NAME>(3), "LEVEL_START"},
                           {static_cast<EVENT_NAME>(27), "FEEDBACK_1"}, {static_cast<EVENT_NAME>(36), "CUSTOM_EVENT_5"}});
    CheckEnum<EVENT_PAREMETER>("EVENT_PAREMETER", 32,
                               {{EVENT_PAREMETER::LEVEL_NAME, "LEVEL_NAME"}, {static_cast<EVENT_PAREMETER>(1), "LEVEL_NUMBER"},
                                {static_cast<EVENT_PAREMETER>(24), "TUTORIAL_STEP"},
                                {static_cast<EVENT_PAREMETER>(31), "CUSTOM_PARAM_5"}});
    CheckEnum<QUEST_TYPE>("QUEST_TYPE", 23,
                          {{QUEST_TYPE::PLAY_LEVEL, "PLAY_LEVEL"}, {static_cast<QUEST_TYPE>(10), "REACH_STREAK"},
                           {static_cast<QUEST_TYPE>(18), "PANELS_EMPTEID"}, {static_cast<QUEST_TYPE>(22), "USE_FREEZE_TIME"}});
    CheckEnum<QUEST_STATUS>("QUEST_STATUS", 3, {{QUEST_STATUS::EARNING, "EARNING"}, {static_cast<QUEST_STATUS>(2), "CLAIMED"}});
}

}  // namespace
}  // namespace kelvorn
