// The editor-made level record reads as authored: layers with their index,
// colour and panels (a template and a position); a wrong field is refused.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "game/data/QZ_LevelData.h"

namespace kelvorn {
namespace {

TEST(QZ_LevelDataTest, ReadsLayersWithTheirPanels) {
    // The two layers differ on purpose, so one read covers a colour as hex text and as an array of
    // numbers, a position with three numbers and with two, and a panel list that is empty.
    ke::Json j = ke::Json::parse(R"({"layers": [
        {"index": 0, "color": "#FF8000", "panels": [{"panel": "Board/Panel_Bar", "position": [1, -2, 0]},
                                                     {"panel": "Board/Panel_Circle", "position": [0, 3]}]},
        {"index": 1, "color": [0, 0.5, 1, 1], "panels": []}]})");
    QZ_LevelData data;
    ke::ReadContext ctx;
    ASSERT_TRUE(ke::ReadRecord(j, data, ctx)) << ctx.error;
    ASSERT_EQ(data.layers.size(), 2u);
    EXPECT_EQ(data.layers[0].index, 0);
    // The hex pair 80 is 128, so green must come out as 128 / 255, about 0.502, and not as exactly
    // 0.5.
    EXPECT_FLOAT_EQ(data.layers[0].color.g, 128.0f / 255.0f);
    ASSERT_EQ(data.layers[0].panels.size(), 2u);
    EXPECT_EQ(data.layers[0].panels[0].panel.path, "Board/Panel_Bar");
    EXPECT_EQ(data.layers[0].panels[0].position.y, -2.0f);
    EXPECT_EQ(data.layers[0].panels[1].panel.path, "Board/Panel_Circle");
    EXPECT_EQ(data.layers[0].panels[1].position.y, 3.0f);
    EXPECT_EQ(data.layers[1].index, 1);
    EXPECT_FLOAT_EQ(data.layers[1].color.b, 1.0f);
    EXPECT_TRUE(data.layers[1].panels.empty());
    // What it writes reads back the same.
    QZ_LevelData again;
    // A context of its own keeps the message printed on failure that of the second read.
    ke::ReadContext ctx2;
    ASSERT_TRUE(ke::ReadRecord(ke::WriteRecord(data), again, ctx2)) << ctx2.error;
    EXPECT_EQ(again.layers[0].panels[1].panel, data.layers[0].panels[1].panel);
    EXPECT_EQ(again.layers[1].index, 1);
}

// The index is text where a number belongs. The read must return false and also leave a reason in
// the context, since callers print ctx.error.
TEST(QZ_LevelDataTest, AWrongFieldIsRefused) {
    QZ_LevelData data;
    ke::ReadContext ctx;
    EXPECT_FALSE(ke::ReadRecord(ke::Json::parse(R"({"layers": [{"index": "first"}]})"), data, ctx));
    EXPECT_FALSE(ctx.error.empty());
}

}  // namespace
}  // namespace kelvorn
