/*
 * Feeds pointer, wheel and touch events to the UI and checks which element reacts. Most tests call
 * UIInput directly, while the last groups go through Input to cover the path from raw events to
 * the UI and to the board below it. Fed events take effect when frames are stepped, so each test
 * feeds, steps, then checks. The slider and scroll fixtures build their own element trees on top
 * of the shared button helper.
 */
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::StepFrames;

class UIInputTest : public test::UITest {
protected:
    // A button with an image face and a counter of its clicks.
    Button* MakeButton(const std::string& name, Vec2 centre, Vec2 size, int* clicks, Transform* parent = nullptr) {
        // A null parent means the fixture's canvas. Centre and size are in screen pixels, also for
        // a button nested in another element.
        RectTransform* rt = Box(name, parent ? parent : canvas->transform(), centre, size);
        rt->gameObject()->AddComponent<UIImage>();
        Button* b = rt->gameObject()->AddComponent<Button>();
        // The listener keeps the raw pointer, so the counter must outlive every click on the
        // button.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

// ---- raycast and the board's question ----

TEST_F(UIInputTest, ButtonOverTheBoardBlocksIt) {
    int clicks = 0;
    // Covers x 440 to 640 and y 100 to 300, so (450, 110) is just inside its corner and (400, 200)
    // is 40 px to its left.
    MakeButton("Hammer", {540, 200}, {200, 200}, &clicks);
    UIInput::Move({540, 200});
    EXPECT_TRUE(IsPointerOverUI());
    UIInput::Move({540, 900});
    EXPECT_FALSE(IsPointerOverUI());
    EXPECT_TRUE(IsPointerOverUI({450, 110}));
    EXPECT_FALSE(IsPointerOverUI({400, 200}));
}

TEST_F(UIInputTest, NothingFedIsNotOverUI) {
    // The image covers the whole screen, so a false answer can come only from no pointer having
    // been fed, not from a miss.
    Box("Full", {540, 960}, {1080, 1920})->gameObject()->AddComponent<UIImage>();
    EXPECT_FALSE(IsPointerOverUI());
}

// One way of making an element transparent to the pointer. The setup is a plain function pointer,
// so the lambdas given for it can't capture anything.
struct PassCase {
    const char* name;
    void (*setup)(GameObject* element);
};

class UIRaycastPassTest : public UIInputTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(UIRaycastPassTest, ElementLetsThePointerThrough) {
    int clicks = 0;
    Button* b = MakeButton("Element", {540, 960}, {300, 300}, &clicks);
    // Asserted before the setup runs: without it, a case could pass because the element was never
    // hit in the first place.
    ASSERT_TRUE(IsPointerOverUI({540, 960}));
    GetParam().setup(b->gameObject());
    EXPECT_FALSE(IsPointerOverUI({540, 960}));
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIRaycastPassTest,
    ::testing::Values(PassCase{"Inactive", [](GameObject* g) { g->SetActive(false); }},
                      PassCase{"InactiveParentCanvas",
                               [](GameObject* g) { g->transform()->parent()->gameObject()->SetActive(false); }},
                      PassCase{"NotARaycastTarget", [](GameObject* g) { g->GetComponent<UIImage>()->raycastTarget = false; }},
                      PassCase{"GraphicDisabled", [](GameObject* g) { g->GetComponent<UIImage>()->SetEnabled(false); }},
                      PassCase{"GroupDoesNotBlock",
                               [](GameObject* g) { g->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
                      PassCase{"OutsideAMask",
                               [](GameObject* g) {
                                   // A small mask parent that does not contain the point.
                                   auto* mask = test::UITest::Box("Mask", g->transform()->parent(), {100, 100}, {50, 50});
                                   // The mask covers 75 to 125 on both axes, far from the tested
                                   // point at (540, 960), so the element is clipped away there
                                   // once it is the mask's child.
                                   mask->gameObject()->AddComponent<RectMask2D>();
                                   g->transform()->SetParent(mask);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIInputTest, TopmostElementTakesThePress) {
    int under = 0, over = 0, top = 0;
    // Under spans x 340 to 740 and Over 440 to 640, so a tap at x 380 reaches Under alone.
    MakeButton("Under", {540, 960}, {400, 400}, &under);
    MakeButton("Over", {540, 960}, {200, 200}, &over);
    Tap({540, 960});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({380, 960});
    EXPECT_EQ(under, 1);
    // A canvas ordered higher wins even over later siblings of a lower one.
    Canvas* popup = MakeCanvas("Popup", 10);
    MakeButton("Top", {540, 960}, {100, 100}, &top, popup->transform());
    // Shares the counter of Over, so its staying at 1 after the next tap shows that neither of the
    // two was clicked.
    MakeButton("Later", {540, 960}, {100, 100}, &over);
    Tap({540, 960});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(over, 1);
    std::vector<Graphic*> all = UISystem::Current().RaycastAll({540, 960});
    // The hits come front to back: Top from the higher canvas, then Later, Over and Under, the
    // reverse of their creation order on the lower canvas.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->name(), "Top");
    EXPECT_EQ(all[1]->name(), "Later");
    EXPECT_EQ(all[3]->name(), "Under");
}

// ---- clicks ----

TEST_F(UIInputTest, ClickFiresOnceOnPressAndReleaseInside) {
    int clicks = 0;
    MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    UIInput::Press({540, 960});
    StepFrames(3);
    // The press alone must not fire, however many frames it is held; the click belongs to the
    // release.
    EXPECT_EQ(clicks, 0);
    UIInput::Move({600, 980});  // still inside, short of a drag
    StepFrames(1);
    UIInput::Release({600, 980});
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, NoClickWhenReleasedOutsideOrPressedOutside) {
    int clicks = 0;
    MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    // The button spans y 885 to 1035, so y 1300 is outside. The first gesture leaves the button,
    // the second enters it from outside.
    Gesture({540, 960}, {540, 1300});
    EXPECT_EQ(clicks, 0);
    Gesture({540, 1300}, {540, 960});
    EXPECT_EQ(clicks, 0);
    // Out and back in before the release still clicks: press and release landed on it.
    UIInput::Press({540, 960});
    StepFrames(1);
    UIInput::Move({540, 1300});
    StepFrames(1);
    UIInput::Move({540, 960});
    StepFrames(1);
    UIInput::Release({540, 960});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, PressAndReleaseInOneFrameClicks) {
    int clicks = 0;
    MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    // No frame is stepped between the two calls, so the UI gets both edges at once and must not
    // lose the press.
    UIInput::Press({540, 960});
    UIInput::Release({540, 960});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // The same as one snapshot with both edges.
    UIPointer p;
    p.position = {540, 960};
    p.pressedThisFrame = p.releasedThisFrame = true;
    UIInput::Feed(p);
    StepFrames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIInputTest, LabelPassesItsPressToTheButton) {
    int clicks = 0;
    Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    auto* label = Box("Label", b->transform(), {540, 960}, {300, 150})->gameObject()->AddComponent<Text>();
    label->text = "OK";
    // The label covers the whole button and is hit first. It has no click handler of its own, so
    // the press has to climb to the Button on its parent.
    label->raycastTarget = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, NotInteractableButtonNeitherClicksNorPassesThePress) {
    int clicks = 0, below = 0;
    // Larger than the button and behind it, so it would count a click if the disabled button let
    // the press fall through.
    MakeButton("Below", {540, 960}, {600, 600}, &below);
    Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    b->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0);
    b->interactable = true;
    // The button's own flag is back on here, so the group's flag alone has to disable it.
    b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    // The tint follows the state when a frame is stepped, so one more is run before reading it.
    StepFrames(1);
    EXPECT_EQ(b->targetGraphic->tint(), b->disabledColor);
}

TEST_F(UIInputTest, PressedButtonShrinksAndDimsUntilReleased) {
    int clicks = 0;
    Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    UIInput::Press({540, 960});
    // Scale and tint need time to reach their targets; 20 frames are enough for the exact
    // comparisons below.
    StepFrames(20);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_FLOAT_EQ(b->visualScale(), b->pressedScale);
    EXPECT_EQ(b->targetGraphic->tint(), b->pressedColor);
    UIInput::Move({540, 1500});  // off the button: shows released
    StepFrames(20);
    // The pointer is still down here: leaving the button is enough to end the pressed look, before
    // any release.
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FLOAT_EQ(b->visualScale(), 1.0f);
    UIInput::Release({540, 1500});
    StepFrames(20);
    EXPECT_EQ(b->targetGraphic->tint(), Color::White());
}

TEST_F(UIInputTest, ListenerDestroyingTheButtonIsSafe) {
    int clicks = 0;
    Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
    Ref<GameObject> go = b->gameObject();
    // The Ref is captured by value, so the listener doesn't depend on the local one. It destroys
    // the button while that button's own click event is being raised.
    b->onClick.AddListener([go] { Destroy(go.Get()); });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The Ref reads false once its object is destroyed, and the second tap then finds nothing to
    // click.
    EXPECT_FALSE(go);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// ---- slider ----

class UISliderTest : public UIInputTest {
protected:
    // Builds a 600 px track with a fill and a handle, each in an area of the track's size. The
    // rectangles are assigned after the Slider is added, and the listener comes last so that it
    // records what the tests do.
    void SetUp() override {
        UIInputTest::SetUp();
        RectTransform* rt = Box("Slider", {540, 960}, {600, 60});
        rt->gameObject()->AddComponent<UIImage>();
        RectTransform* fillArea = Box("FillArea", rt, {540, 960}, {600, 60});
        fill = Box("Fill", fillArea, {540, 960}, {0, 0});
        // Both x anchors start at 0 and the size delta is zero, so the fill's width comes wholly
        // from its anchors: moving anchorMax.x to the value is what makes it grow.
        fill->SetAnchors({0, 0}, {0, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
        fill->SetPivot({0, 0.5f});
        fill->gameObject()->AddComponent<UIImage>();
        RectTransform* area = Box("HandleArea", rt, {540, 960}, {600, 60});
        handle = Box("Handle", area, {540, 960}, {60, 80});
        handle->gameObject()->AddComponent<UIImage>();
        slider = rt->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { events.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> events;
};

TEST_F(UISliderTest, PressJumpsAndDragFollowsWithEvents) {
    // The track runs from x 240 to 840.
    UIInput::Press({390, 960});
    StepFrames(1);
    // The value is the distance along the track over its length: (390 - 240) / 600 = 0.25.
    // Likewise x 396 gives 0.26 and x 690 gives 0.75.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0], 0.25f, 1e-4f);
    // No drag threshold for a slider: a small move already follows.
    UIInput::Move({396, 960});
    StepFrames(1);
    EXPECT_NEAR(slider->value(), 0.26f, 1e-4f);
    UIInput::Move({690, 1100});  // off the track vertically still drags
    StepFrames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    UIInput::Move({2000, 960});
    StepFrames(1);
    // x 2000 is far beyond the right end at 840, so the value is clamped to 1.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    UIInput::Release({2000, 960});
    StepFrames(1);
    // One event for the press and one for each of the three moves; the release changes nothing and
    // adds none.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FLOAT_EQ(events.back(), 1.0f);
    // The fill reaches the value, the handle stands at it.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    EXPECT_NEAR(handle->position().x, 840, 1e-3f);
}

TEST_F(UISliderTest, GrabbingTheHandleDoesNotJump) {
    slider->SetValue(0.5f);
    // Drops the event raised by SetValue, so that the check after the press sees only what the
    // press caused.
    events.clear();
    UIInput::Press({560, 960});  // on the handle, 20 px right of its centre
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(events.empty());
    UIInput::Move({620, 960});
    StepFrames(1);
    // The 20 px offset of the grab is kept: the pointer at 620 puts the handle's centre at 600,
    // and (600 - 240) / 600 = 0.6.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

TEST_F(UISliderTest, ValueRangeWholeNumbersAndSilentSet) {
    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    // With whole numbers on, 3.4 rounds to 3, which is 0.3 of the range 0 to 10.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-5f);
    slider->SetValue(3);  // unchanged: no event
    slider->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    // The one event is from setting 3.4. Neither the repeated 3 nor the silent 7 adds another, and
    // nor did raising the maximum.
    ASSERT_EQ(events.size(), 1u);
    slider->SetMaxValue(5);  // re-clamped, announced
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(events.size(), 2u);
    slider->interactable = false;
    // On the track, a tenth of the way along, where a press would move an interactable slider away
    // from 5.
    Tap({300, 960});
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(UISliderTest, FilledImageTakesTheValueAsItsAmount) {
    UIImage* img = fill->GetComponent<UIImage>();
    // For a Filled image the slider hands its value over as fillAmount, so the picture is cut
    // rather than squeezed.
    img->type = ImageType::Filled;
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.4f);
}

// ---- scroll rect ----

class UIScrollTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        // A 400 px tall window (y 760..1160) over a 1000 px list whose top is at the window's top.
        view = Box("View", {540, 960}, {600, 400});
        view->gameObject()->AddComponent<UIImage>();
        view->gameObject()->AddComponent<RectMask2D>();
        content = Box("Content", view, {540, 960}, {600, 1000});
        // Anchored to the window's top edge with the pivot on the content's own top, so the
        // anchored y is the scroll offset: 0 shows the top, 600 the bottom, and it grows as the
        // content moves up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 10; ++i) {
            int* counter = &rowClicks[i];
            // Rows are 100 px apart from the top: Row0 is centred at y 1110, Row2 at 910. Those
            // past Row3 start below the window.
            MakeButton("Row" + std::to_string(i), {540, 1110.0f - 100 * i}, {560, 90}, counter, content);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
    }
    // The scroll offset in pixels, negative when the content is pulled down past its top end.
    float Y() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int rowClicks[10] = {};
};

TEST_F(UIScrollTest, DragMovesContentAndCancelsTheRowClick) {
    Drag({540, 1110}, {540, 1310}, 10, false);
    // Motion until the threshold is passed is not applied: the content follows from there.
    EXPECT_NEAR(Y(), 200 - UISystem::Current().dragThreshold, 21);
    EXPECT_GT(Y(), 150);
    UIInput::Release({540, 1310});
    StepFrames(1);
    EXPECT_EQ(rowClicks[0], 0);
    // A tap on a row still clicks it.
    scroll->StopMovement();
    StepFrames(1);
    float y = Y();
    Tap({540, 910 + y});  // Row2 sits there now
    EXPECT_EQ(rowClicks[2], 1);
    // Rows scrolled out of the window are clipped for the pointer too.
    Tap({540, 1110 + y});
    EXPECT_EQ(rowClicks[0], 0);
}

TEST_F(UIScrollTest, InertiaCoastsAndStops) {
    // 50 px per step up to the release gives the content a clear speed to coast with.
    Drag({540, 800}, {540, 1100}, 6);
    float released = Y();
    StepFrames(5);
    EXPECT_GT(Y(), released + 5);
    StepFrames(400);
    float settled = Y();
    // Compared exactly: the velocity has to be cut to zero, not just decay towards it, or the
    // content would creep on.
    EXPECT_EQ(scroll->velocity().y, 0);
    StepFrames(10);
    EXPECT_EQ(Y(), settled);
    EXPECT_LE(Y(), 600.01f);  // never past the bottom end once settled
}

TEST_F(UIScrollTest, ElasticEndsStretchAndSpringBack) {
    // Pulling down at the top end moves less than the pointer.
    Drag({540, 900}, {540, 500}, 8, false);
    EXPECT_LT(Y(), -20);
    // Without resistance the content would follow by the 400 px of the drag less the threshold;
    // the stretch has to stay short of that.
    EXPECT_GT(Y(), -400 + UISystem::Current().dragThreshold);
    UIInput::Release({540, 500});
    StepFrames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // Past the bottom end (600 = 1000 - 400) it springs back to 600.
    content->SetAnchoredPosition({0, 900});
    StepFrames(120);
    EXPECT_NEAR(Y(), 600, 0.5f);
}

TEST_F(UIScrollTest, ClampedStopsAtTheEnds) {
    scroll->movementType = MovementType::Clamped;
    Drag({540, 900}, {540, 500}, 8, false);
    EXPECT_FLOAT_EQ(Y(), 0);
    UIInput::Release({540, 500});
    StepFrames(1);
    // A pull of 1120 px, well over the 600 px there is to scroll. The 200 frames after it let any
    // coasting run out against the end.
    Drag({540, 780}, {540, 1900}, 8);
    StepFrames(200);
    EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(UIScrollTest, NormalizedPositionAndWheel) {
    // Runs opposite to the offset: 1 is the top (offset 0) and 0 is the bottom (offset 600).
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    UIInput::Scroll({540, 960}, 1);  // away: shows what is above
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(), 300 - scroll->scrollSensitivity);
    // A huge scroll towards the bottom lands on 600 within the frame: the wheel stops at the end
    // and doesn't stretch past it.
    UIInput::Scroll({540, 960}, -100);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(), 600);
    UIInput::Scroll({540, 300}, 1);  // not over the list
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(UIScrollTest, ProgrammaticPositionInsideTheEndsStays) {
    // 250 lies within 0 to 600, so neither the springs nor old velocity may touch it.
    content->SetAnchoredPosition({0, 250});
    StepFrames(60);
    EXPECT_FLOAT_EQ(Y(), 250);
}

TEST_F(UIScrollTest, ShortContentKeepsToItsTop) {
    // 300 px of content in a 400 px window leaves nothing to scroll, so the offset of 40 has to
    // return to 0 instead of being taken as a valid position.
    content->SetSizeDelta({0, 300});
    content->SetAnchoredPosition({0, 40});
    StepFrames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

// ---- the pointer as the input module reads it ----

TEST_F(UIScrollTest, WheelFedToInputScrollsTheListUnderThePointer) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    Input::FeedPointerMove({540, 960});
    Input::FeedScroll(1);
    StepFrames(1);
    // The delta lasts for the one frame after it was fed; the next step clears it, so a single
    // notch isn't applied twice.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1);
    EXPECT_FLOAT_EQ(Y(), 300 - scroll->scrollSensitivity);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);
    Input::FeedPointerMove({540, 300});  // off the list
    Input::FeedScroll(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(), 300 - scroll->scrollSensitivity);
}

class UIThroughInputTest : public UIInputTest {
protected:
    // Press and release fall in separate frames, so the press is seen as held in between.
    static void Click(int button, Vec2 at) {
        Input::FeedPointerDown(button, at);
        StepFrames(1);
        Input::FeedPointerUp(button, at);
        StepFrames(1);
    }
};

TEST_F(UIThroughInputTest, LeftButtonClicksOtherButtonsDoNot) {
    int clicks = 0;
    MakeButton("Play", {540, 960}, {300, 120}, &clicks);
    Click(0, {540, 960});
    EXPECT_EQ(clicks, 1);
    Click(1, {540, 960});
    Click(2, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIThroughInputTest, FirstFingerClicksAndASecondFingerMeanwhileIsIgnored) {
    int play = 0, other = 0;
    MakeButton("Play", {540, 960}, {300, 120}, &play);
    MakeButton("Other", {540, 400}, {300, 120}, &other);
    Input::FeedTouch(TouchPhase::Down, 7, {540, 960});
    Input::FeedTouch(TouchPhase::Down, 8, {540, 400});
    StepFrames(1);
    // The first finger down stands in for mouse button 0 and holds it until that same finger
    // lifts; the second one's release leaves it down.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedTouch(TouchPhase::Up, 8, {540, 400});
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedTouch(TouchPhase::Up, 7, {540, 960});
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(play, 1);
    EXPECT_EQ(other, 0);
    // Once the first is up, the next finger is the pointer.
    Input::FeedTouch(TouchPhase::Down, 8, {540, 400});
    // The id 8 was ignored earlier, yet it's accepted now: being passed over lasts for one touch,
    // not for the id.
    StepFrames(1);
    Input::FeedTouch(TouchPhase::Up, 8, {540, 400});
    StepFrames(1);
    EXPECT_EQ(other, 1);
}

// A collider on the board under a UI button, with no game code in between.
struct BoardPiece : Component {
    int downs = 0;
    // Reached through the engine's own dispatch of pointer presses, so the count shows whether a
    // press got past the UI.
    void OnMouseDown() override { ++downs; }
};

TEST_F(UIThroughInputTest, TheUIKeepsPressesFromTheBoardBelowIt) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 10;
    GameObject* piece = GameObject::Create("Piece");
    piece->AddComponent<CircleCollider2D>()->SetRadius(3);
    auto* board = piece->AddComponent<BoardPiece>();
    int clicks = 0;
    // Covers x 440 to 640 over the middle of the piece, so the first click would hit both if the
    // UI didn't claim it.
    MakeButton("Hammer", {540, 960}, {200, 200}, &clicks);
    Click(0, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(board->downs, 0);
    // 60 px past the button's right edge, where the UI has nothing and the press goes on to the
    // collider.
    Click(0, {700, 960});  // beside the button, still on the piece
    EXPECT_EQ(board->downs, 1);
    EXPECT_FALSE(Input::IsPointerOverUI());
}

}  // namespace
}  // namespace ke
