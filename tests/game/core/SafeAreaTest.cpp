/*
 * Checks how SafeArea insets a screen-filling rectangle for the ad banner and for the notch on
 * iPhone, and what it does without a target. Tests build a canvas, add an area below it and step
 * frames, as the component applies the insets while frames run. Results are read both as offsets
 * and as world corners.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/SafeArea.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;

class SafeAreaTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        canvas = ke::GameObject::CreateUI("Canvas");
        canvas->AddComponent<ke::Canvas>();
    }
    // A screen-filling area, as screens lay theirs out.
    ke::RectTransform* Area() {
        ke::GameObject* go = ke::GameObject::CreateUI("Screen", canvas->transform());
        // The anchors span the parent and the size delta is zero, so the rectangle starts out
        // equal to the canvas and any offset seen later comes from SafeArea.
        ke::RectTransform* rt = go->transform()->AsRect();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        go->AddComponent<SafeArea>();
        return rt;
    }
    // Corners run from bottom left to top left and on round, so index 0 gives the lower edge and
    // index 1 the upper.
    static float Bottom(ke::RectTransform* rt) {
        ke::Vec3 c[4];
        rt->GetWorldCorners(c);
        return c[0].y;
    }
    static float Top(ke::RectTransform* rt) {
        ke::Vec3 c[4];
        rt->GetWorldCorners(c);
        return c[1].y;
    }
    ke::GameObject* canvas = nullptr;
};

TEST_F(SafeAreaTest, BannerRoomGoesWithinOneFrameOfRemovingAds) {
    ke::RectTransform* rt = Area();
    StepFrames(1);
    EXPECT_FLOAT_EQ(Bottom(rt), 180);
    EXPECT_FLOAT_EQ(Top(rt), 1920);
    EXPECT_EQ(rt->offsetMin(), ke::Vec2(0, 180));
    EXPECT_EQ(rt->offsetMax(), ke::Vec2(0, 0));
    // Nothing is called on the component: it notices the stored flag on its next frame and gives
    // back the 180 units at the bottom.
    QZ_StatsData::_AdRemoved(true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Bottom(rt), 0);
    EXPECT_TRUE(rt->GetComponent<SafeArea>()->isAdFree_);
}

TEST_F(SafeAreaTest, IPhoneKeepsClearOfTheNotch) {
    // Set before the area is created, so the component sees this platform from its first frame.
    ke::Application::SetPlatform(ke::RuntimePlatform::IPhonePlayer);
    QZ_StatsData::_AdRemoved(true);
    ke::RectTransform* rt = Area();
    StepFrames(2);
    // Top insets are negative in offsetMax: 1920 - 60 puts the upper edge at 1860.
    EXPECT_EQ(rt->offsetMax(), ke::Vec2(0, -60));
    EXPECT_FLOAT_EQ(Top(rt), 1860);
    EXPECT_FLOAT_EQ(Bottom(rt), 0);
}

TEST_F(SafeAreaTest, WithoutATargetItSaysSoAndChangesNothing) {
    ke::LogCapture log;
    // A plain object has no rectangle of its own to fall back on, so the target stays unassigned.
    auto* area = ke::GameObject::Create("NotUI")->AddComponent<SafeArea>();
    StepFrames(1);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "target rectangle is not assigned"));
    // Aimed at a rectangle, then unassigned: the rectangle keeps what it was given.
    ke::RectTransform* rt = ke::GameObject::CreateUI("Banner", canvas->transform())->transform()->AsRect();
    area->targetRect = rt;
    // The arguments are left, top, right and bottom. Left and bottom go to offsetMin as (10, 40);
    // right and top go to offsetMax negated, as (-30, -20).
    area->SetRectValues(10, 20, 30, 40);
    ASSERT_EQ(rt->offsetMin(), ke::Vec2(10, 40));
    ASSERT_EQ(rt->offsetMax(), ke::Vec2(-30, -20));
    area->targetRect = nullptr;
    area->SetRectValues(1, 2, 3, 4);
    EXPECT_EQ(rt->offsetMin(), ke::Vec2(10, 40));
    EXPECT_EQ(rt->offsetMax(), ke::Vec2(-30, -20));
    // One from the object's first frame and one from the last SetRectValues call; the call with a
    // target in between logs none.
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 2);
}

}  // namespace
}  // namespace kelvorn
