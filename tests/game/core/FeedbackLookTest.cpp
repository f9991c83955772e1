// The feedback layer drawn offscreen: colours where the toasts are, the
// message box dimming the screen and going away again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/FeedbackUI.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::Str;
using ke::test::StepSeconds;

// Exists for its side effect: the environment is registered while globals are set up, before the
// tests run. GoogleTest owns the object, so it must not be deleted here.
const ::testing::Environment* const kNoDisplay =
    ::testing::AddGlobalTestEnvironment(new ke::test::NoDisplayEnvironment);

// Puts an evenly coloured backdrop under the feedback layer, so that a pixel not covered by a
// toast or the box has a known colour to compare with.
class FeedbackLookTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::GameObject* back = ke::GameObject::CreateUI("Backdrop");
        back->AddComponent<ke::Canvas>()->sortingOrder = -5;
        ke::GameObject* fill = ke::GameObject::CreateUI("Fill", back->transform());
        // Anchors at the parent's corners and a size delta of zero stretch the fill over the whole
        // backdrop.
        fill->transform()->AsRect()->SetAnchors({0, 0}, {1, 1});
        fill->transform()->AsRect()->SetSizeDelta({0, 0});
        fill->AddComponent<ke::UIImage>()->color = ke::Color::FromBytes(40, 200, 230);
        ui = BuildFeedbackCanvas(0);
    }
    static ke::Image Render() { return ke::test::DrawFrame(); }
    // Takes design coordinates with y counted from the bottom, while image rows run from the top.
    // A y of 100 therefore reads the row 100 above the lower edge. Nothing is scaled, so the frame
    // has to be drawn at design size.
    static ke::Rgba8 At(const ke::Image& f, float x, float y) {
        return f.At(static_cast<int>(x), static_cast<int>(ke::Application::kDesignHeight - y));
    }
    // Samples one pixel per unit, leaving out the far edges x1 and y1. White means above 235 in
    // all three channels, which leaves room for smoothed letter edges.
    static int WhitePixels(const ke::Image& f, float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x) {
                ke::Rgba8 c = At(f, x, y);
                if (c.r > 235 && c.g > 235 && c.b > 235) ++n;
            }
        return n;
    }

    FeedbackUI ui;
};

TEST_F(FeedbackLookTest, ToastsShowTheirColours) {
    ui.toasts->ShowToast("Not enough coins!", TOAST_COLOR::RED);
    ui.toasts->ShowToast("Quest complete!", TOAST_COLOR::QUEST);
    // Lets the grow-in finish, since a toast starts at scale zero and would not yet reach the
    // sampled points.
    StepSeconds(0.4f);
    ke::Image f = Render();
    // Right ends of the two pills: the red one up top, the quest one lower down.
    ke::Rgba8 red = At(f, 900, 1520), purple = At(f, 900, 480);
    EXPECT_TRUE(red.r > 180 && red.g < 110 && red.b < 110) << Str(red);
    EXPECT_TRUE(purple.b > 180 && purple.g < 130 && purple.r < 190) << Str(purple);
    EXPECT_GT(WhitePixels(f, 300, 1480, 900, 1560), 1000);  // the message, in white
}

TEST_F(FeedbackLookTest, MessageBoxDimsTheScreenUntilClosed) {
    // Taken before the box is shown, as the reference for both the dimmed and the restored screen.
    // The point lies below the card.
    const ke::Rgba8 clear = At(Render(), 540, 100);
    ui.message->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK",
                            MESSAGE_ACTIONS::NONE);
    StepSeconds(0.6f);
    ke::Image f = Render();
    ke::Rgba8 dimmed = At(f, 540, 100), card = At(f, 130, 700);
    // The backdrop's green is 200, so the dimmed pixel has to fall below about 100.
    EXPECT_LT(dimmed.g, clear.g / 2) << Str(dimmed);
    EXPECT_TRUE(card.r > 220 && card.g > 210 && card.b > 190) << Str(card);
    EXPECT_GT(WhitePixels(f, 290, 1310, 790, 1400), 1500);  // the title on its ribbon
    ui.message->Click_Close();
    StepSeconds(0.4f);
    // The same point must come back to within 2 of its first colour, so no trace of the dimming
    // may stay behind.
    EXPECT_TRUE(ke::test::Near(At(Render(), 540, 100), clear, 2));
}

}  // namespace
}  // namespace kelvorn
