/*
 * Drives a popup's slide in and out frame by frame and checks its x, its active flag and its
 * callbacks at exact times. The fixture parks an 800 px wide popup off screen, and each test steps
 * time by hand from there. Counters in the fixture record which callbacks ran, so a call that
 * replaces a slide in progress can be told from one that lets it finish.
 */
#include "engine/ui/PopupSlide.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::StepFrames;

// Steps of 1/100 s, so the slide's times fall on frame boundaries.
constexpr float kDt = 0.01f;

class PopupSlideTest : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        popup = Box("Popup", {540, 960}, {800, 1000});
        popup->gameObject()->AddComponent<UIImage>();
        // Moves the popup to x 2160 and deactivates it, the state the first test checks.
        PopupSlide::PlaceOffscreen(popup);
    }
    float X() const { return popup->position().x; }
    bool Active() const { return popup->gameObject()->activeSelf(); }

    RectTransform* popup = nullptr;
    int first = 0, second = 0, hidden = 0;
};

TEST_F(PopupSlideTest, WaitsOffScreenAtTwiceTheWidth) {
    EXPECT_FLOAT_EQ(PopupSlide::CentreX(), 540);
    EXPECT_FLOAT_EQ(PopupSlide::OffscreenX(), 2160);
    EXPECT_FLOAT_EQ(X(), 2160);
    EXPECT_FALSE(Active());
    Application::SetScreenSize({1081, 1920});
    EXPECT_FLOAT_EQ(PopupSlide::CentreX(), 540);  // the whole half of the width
}

TEST_F(PopupSlideTest, ShowRunsItsStepsAtHalfAndOneAndAHalfSlideTimes) {
    // The slide itself lasts T but starts T/2 after the call: the popup rests at 2160 until 0.15
    // s, then travels until 0.45 s.
    const float T = 0.3f;
    PopupSlide::Show(popup, T, [&] { ++first; }, [&] { ++second; });
    EXPECT_TRUE(Active());
    StepFrames(14, kDt);  // 0.14 s
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(X(), 2160);
    StepFrames(1, kDt);  // 0.15 s
    EXPECT_EQ(first, 1);
    StepFrames(15, kDt);  // 0.30 s: half-way through the slide, and moving
    EXPECT_LT(X(), 2160);
    EXPECT_GT(X(), 540);
    StepFrames(14, kDt);  // 0.44 s
    EXPECT_EQ(second, 0);
    StepFrames(1, kDt);  // 0.45 s = 1.5 T
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(X(), 540);
    StepFrames(50, kDt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(X(), 540);
}

TEST_F(PopupSlideTest, HideSlidesOutAndDeactivatesAtTheEnd) {
    PopupSlide::Show(popup, 0.3f);
    StepFrames(60, kDt);
    PopupSlide::Hide(popup, 0.3f, [&] { ++hidden; });
    // Hide has no lead-in, unlike Show: 30 steps of 0.01 s make up the full 0.3 s, so after 29 the
    // popup is still active.
    StepFrames(29, kDt);
    EXPECT_TRUE(Active());
    EXPECT_GT(X(), 540);
    EXPECT_EQ(hidden, 0);
    StepFrames(1, kDt);
    EXPECT_FLOAT_EQ(X(), 2160);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupSlideTest, ShowDuringTheHideSlideWins) {
    PopupSlide::Show(popup, 0.3f);
    StepFrames(60, kDt);
    PopupSlide::Hide(popup, 0.3f, [&] { ++hidden; });
    StepFrames(10, kDt);
    // Show is called while the popup is part-way out, so the pending deactivation and the hidden
    // callback must both be dropped.
    float midway = X();
    EXPECT_GT(midway, 540);
    PopupSlide::Show(popup, 0.3f, [&] { ++first; }, [&] { ++second; });
    StepFrames(100, kDt);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(X(), 540);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // It stays: the killed slide-out does not come back.
    StepFrames(100, kDt);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(X(), 540);
}

TEST_F(PopupSlideTest, HideDuringTheShowSlideWins) {
    PopupSlide::Show(popup, 0.3f, [&] { ++first; }, [&] { ++second; });
    StepFrames(20, kDt);  // sliding in
    PopupSlide::Hide(popup, 0.3f, [&] { ++hidden; });
    StepFrames(100, kDt);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(X(), 2160);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(second, 0);  // the killed slide-in never finishes
    // The next Show slides in from off screen again.
    PopupSlide::Show(popup, 0.3f);
    StepFrames(20, kDt);
    EXPECT_GT(X(), 540);
    EXPECT_LT(X(), 2160);
}

TEST_F(PopupSlideTest, DestroyedPopupDropsItsSlide) {
    PopupSlide::Show(popup, 0.3f, [&] { ++first; }, [&] { ++second; });
    // 0.05 s is before the first callback's time of 0.15 s, so both callbacks are still pending
    // when the popup goes.
    StepFrames(5, kDt);
    Destroy(popup->gameObject());
    StepFrames(100, kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace ke
