// The automatic player on small boards: it wins through real taps, one per
// screw, parking a screw only when the toolbox cannot be served.
#include <gtest/gtest.h>

#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;

class AutoPlayerTest : public ke::test::BoardTest {};

TEST_F(AutoPlayerTest, WinsTwoBarsWithOneTapPerScrew) {
    LevelPlan plan;
    plan.layers = {{PanelPlan{{-2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}, PanelPlan{{2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}}};
    WriteLevel(2, plan);
    LoadLevel(2, 0.02f);
    kelvorn::AutoPlayResult r = kelvorn::PlayLoadedLevel();
    EXPECT_TRUE(r.won) << r.reason;
    EXPECT_EQ(r.taps, 4);
    EXPECT_EQ(r.screws, 4);
    // Two boxes: the last fill at about 1.5 s after its tap, the count 0.85 s later.
    EXPECT_GT(r.seconds, 3.0f);
    EXPECT_LT(r.seconds, 8.0f);
    EXPECT_TRUE(QZ_ToolBoxManager::instance->VictoryDeclared());
}

TEST_F(AutoPlayerTest, ParksWhatCoversTheScrewsTheBoxWaitsFor) {
    // The top bar's screws (made last) fill the first box; the bottom bar's
    // Aqua screws lie under the middle bar until its Lavender screws go.
    LevelPlan plan;
    plan.layers = {{PanelPlan{{0, -1}, {4, 1}, 0.4f, 0, {{-1.4f, 0}, {0, 0}, {1.4f, 0}}}},
                   {PanelPlan{{0, -1}, {4, 1}, 0.4f, 0, {{-1.4f, 0}, {0, 0}, {1.4f, 0}}}},
                   {PanelPlan{{0, 2}, {4, 1}, 0.4f, 0, {{-1.4f, 0}, {0, 0}, {1.4f, 0}}}}};
    WriteLevel(3, plan);
    LoadLevel(3, 0.02f);
    kelvorn::AutoPlayResult r = kelvorn::PlayLoadedLevel();
    EXPECT_TRUE(r.won) << r.reason;
    EXPECT_EQ(r.taps, 9);
}

TEST_F(AutoPlayerTest, ABoardThatGoesDuringItsTapEndsTheMoveQuietly) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    // The press is down when every screw goes: the release finds nothing, and
    // the tapped screw is gone by the time the player looks at it again.
    bool gone = false;
    kelvorn::AutoPlayOptions o;
    o.maxTaps = 1;
    o.limitSeconds = 1.0f;
    o.afterFrame = [&] {
        if (gone) return;
        gone = true;
        for (QZ_ScrewController* s : Screws()) ke::Destroy(s->gameObject());
    };
    kelvorn::AutoPlayResult r = kelvorn::PlayLoadedLevel(o);
    EXPECT_TRUE(gone);
    EXPECT_EQ(r.taps, 1);
    EXPECT_FALSE(r.won);
}

}  // namespace
}  // namespace kelvorn
