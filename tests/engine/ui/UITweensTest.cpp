/*
 * Runs tweens on UI elements and resizes the screen under a stretched panel, reading the results
 * after stepped frames. Tweens advance only as frames pass, so each expectation follows from the
 * number of frames and their length. The canvas takes up a new screen size in the same way, on the
 * next frame.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::StepFrames;

class UITweensTest : public test::UITest {};

TEST_F(UITweensTest, ColourFadeAndFillTweensGoWithTheirElement) {
    UIImage* img = Box("Image", {540, 960}, {100, 100})->gameObject()->AddComponent<UIImage>();
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    img->color = {1, 0.5f, 0.25f, 1};
    img->fillAmount = 0;
    DOFade(img, 0, 0.5f).SetEase(Ease::Linear);
    DOFade(group, 0.2f, 0.5f).SetEase(Ease::Linear);
    DOFillAmount(img, 1, 0.5f).SetEase(Ease::Linear);
    // 30 frames of 1/60 s make 0.5 s, the full length of all three tweens, so each should be at
    // its end value.
    StepFrames(30, 1.0f / 60);
    EXPECT_NEAR(img->color.a, 0, 1e-4f);
    EXPECT_FLOAT_EQ(img->color.r, 1);  // a fade leaves the colour
    EXPECT_NEAR(group->alpha, 0.2f, 1e-4f);
    EXPECT_NEAR(img->fillAmount, 1, 1e-4f);
    DOColor(img, Color{0, 0, 1, 1}, 1.0f);
    // Two frames are far too few to finish a tween of one second, so it is still running when its
    // target is destroyed.
    StepFrames(2);
    EXPECT_TRUE(Tweens::IsTweening(Ref<Object>(img)));
    Destroy(img->gameObject());
    StepFrames(2);
    // The count covers every tween, so the three finished ones must be gone as well as the one
    // whose image was destroyed.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A null target gives back an inactive tween instead of failing.
    EXPECT_FALSE(DOFade(Ref<Graphic>(), 1, 1).IsActive());
}

TEST_F(UITweensTest, CanvasFollowsTheScreenSize) {
    // A safe-area panel: stretched over the canvas with offsets from its edges.
    RectTransform* safe = Box("Safe", {540, 960}, {0, 0});
    safe->SetAnchors({0, 0}, {1, 1});
    safe->SetOffsetMin({0, 60});
    safe->SetOffsetMax({0, -90});
    Application::SetScreenSize({1080, 2340});
    StepFrames(1);
    EXPECT_EQ(canvas->rectTransform()->size(), Vec2(1080, 2340));
    EXPECT_EQ(canvas->transform()->position().xy(), Vec2(540, 1170));
    // The bottom edge is 60 up and the top edge 90 down, so the height is 2340 - 60 - 90 = 2190.
    EXPECT_EQ(safe->size(), Vec2(1080, 2340 - 150));
    Vec3 corners[4];
    safe->GetWorldCorners(corners);
    EXPECT_EQ(corners[0].xy(), Vec2(0, 60));
    // Corners 0 and 2 are the bottom left and the top right; the top is 2340 - 90 = 2250.
    EXPECT_EQ(corners[2].xy(), Vec2(1080, 2250));
}

}  // namespace
}  // namespace ke
