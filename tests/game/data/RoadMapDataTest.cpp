// The shipped roadmap: every step reads, pays a kind that credits something,
// lies within the shipped main levels and has a range of its own (two steps
// with one range would share one claimed flag).
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/core/RewardCredit.h"
#include "game/data/RoadMap_Data.h"

namespace kelvorn {
namespace {

TEST(RoadMapDataTest, TheShippedStepsAllReadInOrderOverTheShippedLevels) {
    std::optional<ke::Json> raw = ke::Resources::LoadJson(RoadMap_Data::kPath);
    ASSERT_TRUE(raw);
    const RoadMap_Data data = RoadMap_Data::Load();
    ASSERT_FALSE(data.rewardItems.empty());
    // Nothing was skipped: every step in the file reads, is sound and has a
    // range no earlier step has.
    ASSERT_EQ(data.rewardItems.size(), (*raw)["rewardItems"].size());
    const int levels = static_cast<int>(ke::Resources::List("Ni").size());
    ASSERT_GT(levels, 0);
    int lastEnd = 0;
    for (const RoadMap_Item& step : data.rewardItems) {
        SCOPED_TRACE(fmt::format("levels {} to {}", step.startLevel, step.endLevel));
        EXPECT_EQ(RoadMap_Data::Problem(step), "");
        EXPECT_LE(step.endLevel, levels);
        // The road climbs: each step ends after the one before it.
        EXPECT_GT(step.endLevel, lastEnd);
        lastEnd = step.endLevel;
        EXPECT_TRUE(IsCreditable(step.type)) << ToString(step.type);
        EXPECT_TRUE(step.sprite);
    }
}

}  // namespace
}  // namespace kelvorn
