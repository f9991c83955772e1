// The roadmap drawn offscreen around the player's level: a passed step in
// blue, the current one in white under its glow, the steps to come above.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_RoadMapItem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::Str;

// The pointer exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment, so nothing here deletes it.
const ::testing::Environment* const kNoDisplay =
    ::testing::AddGlobalTestEnvironment(new ke::test::NoDisplayEnvironment);

class RewardRoadmapLookTest : public ke::test::BoardTest {
protected:
    static ke::Image Render() { return ke::test::DrawFrame(); }
    // World y grows upwards while image rows count downwards, so y is mirrored at the design
    // height. The point has to lie inside the drawn frame.
    static ke::Rgba8 At(const ke::Image& f, ke::Vec3 p) {
        return f.At(static_cast<int>(p.x), static_cast<int>(ke::Application::kDesignHeight - p.y));
    }
    static ke::Vec3 CardPoint(QZ_RoadMapItem* row) {
        // Left of the card's middle, clear of its texts and bar.
        ke::Vec3 c = row->_bg->transform()->position();
        return {c.x - 40, c.y + 62, 0};
    }
};

TEST_F(RewardRoadmapLookTest, AroundTheCurrentLevel) {
    QZ_StatsData::_LevelOn(12);
    // Marks the first step as already paid. Level 12 then leaves row 1 behind the player and puts
    // row 2 around the current level.
    QZ_StatsData::SetRoadMapStatus(1, 5, true);
    QZ_RewardRoadmap* map = QZ_RewardRoadmap::instance.Get();
    ASSERT_TRUE(map);
    ke::test::StepFrames(1);
    map->Show();
    ke::test::StepSeconds(1.5f);
    ke::Image f = Render();
    ASSERT_GT(f.width, 0);
    QZ_RoadMapItem* passed = map->_roadMapList.at(1).Get();
    QZ_RoadMapItem* current = map->_roadMapList.at(2).Get();
    // The limits are loose on purpose: they tell the state colours apart without depending on
    // exact shades.
    ke::Rgba8 blue = At(f, CardPoint(passed)), white = At(f, CardPoint(current));
    EXPECT_TRUE(blue.b > 180 && blue.r < 150) << Str(blue);
    EXPECT_TRUE(white.r > 230 && white.g > 230 && white.b > 210) << Str(white);
}

TEST_F(RewardRoadmapLookTest, AtAStepsEndTheStepIsYellowAndInView) {
    QZ_StatsData::_LevelOn(40);
    Popup_Message::instance->Hide();  // the step's message, seen elsewhere
    QZ_RewardRoadmap* map = QZ_RewardRoadmap::instance.Get();
    ASSERT_TRUE(map);
    ke::test::StepFrames(1);
    map->Show();
    // Stops short of the one-second delay before a reward is paid, so the frame shows the step as
    // reached.
    ke::test::StepSeconds(0.9f);
    ke::Image f = Render();
    ASSERT_GT(f.width, 0);
    QZ_RoadMapItem* reached = map->_roadMapList.at(5).Get();
    ke::Vec3 p = CardPoint(reached);
    // Checked before the colour, so a row scrolled out of view fails as a position and not as a
    // puzzling colour.
    ASSERT_GT(p.y, 200);
    ASSERT_LT(p.y, 1600);
    ke::Rgba8 yellow = At(f, p);
    EXPECT_TRUE(yellow.r > 230 && yellow.g > 180 && yellow.b < 120) << Str(yellow);
}

}  // namespace
}  // namespace kelvorn
