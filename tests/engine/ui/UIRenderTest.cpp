/*
 * Renders canvases to an image and judges single pixels or pixel counts, with tolerances instead
 * of reference pictures. A typical test samples the bare background first, adds its elements,
 * renders, then compares points known to lie inside or outside each shape. Image and text elements
 * are covered along with slicing, partial fills, masks, group alpha, canvas order and rotation.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::Near;
using test::StepFrames;
using test::Str;

// Registered while globals are initialised, before any test runs. GoogleTest takes ownership of
// the object; the constant is just a way to make the call at namespace scope.
const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

const Color kRed{1, 0, 0, 1};

class UIRenderTest : public test::UITest {
protected:
    // An image of one colour with no sprite set, placed by centre and size in pixels. A null
    // parent means the fixture's canvas.
    UIImage* Plain(const std::string& name, Vec2 centre, Vec2 size, Color c, Transform* parent = nullptr) {
        RectTransform* rt = Box(name, parent ? parent : canvas->transform(), centre, size);
        UIImage* img = rt->gameObject()->AddComponent<UIImage>();
        img->color = c;
        return img;
    }
    // Renders the scene as it stands and reads a pixel near the corner, so nothing may cover (5,
    // 5) when it is called.
    Rgba8 background() {
        Image f = Render();
        return At(f, {5, 5});
    }
};

// Leaves room for blending and rounding, but rejects the blue and white used by the other
// elements.
bool Reddish(Rgba8 c) { return c.r > 200 && c.g < 60 && c.b < 60; }

TEST_F(UIRenderTest, PanelButtonAndOutlinedTitle) {
    const Rgba8 bg = background();
    // A sliced card much wider than its sprite: corners keep the sprite's rounding.
    UIImage* panel = Plain("Panel", {540, 960}, {800, 300}, Color::FromBytes(255, 120, 120));
    panel->sprite = DefaultSprites().Get("rounded_rect_48");
    panel->type = ImageType::Sliced;
    // An outlined bold title above it.
    RectTransform* titleRt = Box("Title", {540, 1300}, {600, 160});
    auto* title = titleRt->gameObject()->AddComponent<Text>();
    title->text = "Hello";
    title->fontWeight = FontWeight::Bold;
    title->fontSize = 100;
    title->color = Color::White();
    title->outlineColor = Color::Black();
    title->outlineWidth = 6;
    // A green button with a label.
    UIImage* face = Plain("Button", {540, 500}, {400, 140}, Color::FromBytes(80, 200, 90));
    face->sprite = DefaultSprites().Get("rounded_rect_32");
    face->type = ImageType::Sliced;
    face->gameObject()->AddComponent<Button>();
    auto* label = Box("Label", face->transform(), {540, 500}, {400, 140})->gameObject()->AddComponent<Text>();
    label->text = "PLAY";
    label->fontWeight = FontWeight::Bold;
    label->fontSize = 60;
    StepFrames(1);
    Image f = Render();

    // Panel: top-left corner of the rectangle is outside the rounding, the top
    // edge 44 px in is inside it (a stretched, unsliced corner would not be).
    const float left = 140, top = 1110;
    // The panel spans x 140 to 940 with its top at 1110. This point is 4 px in from both edges,
    // where a square corner would already show the panel's colour.
    EXPECT_TRUE(Near(At(f, {left + 4, top - 4}), bg, 8)) << Str(At(f, {left + 4, top - 4}));
    Rgba8 edge = At(f, {left + 44, top - 3});
    EXPECT_GT(edge.r, 150) << Str(edge);
    EXPECT_GT(edge.r, edge.b + 40) << Str(edge);
    Rgba8 centre = At(f, {540, 960});
    EXPECT_GT(centre.r, 230) << Str(centre);
    EXPECT_LT(centre.b, 150) << Str(centre);

    // Title: white fill and black outline pixels both inside its rectangle, none outside.
    int white = 0, black = 0;
    // Stays 10 px inside the title's rectangle, which spans x 240 to 840 and y 1220 to 1380. Fill
    // and outline are counted apart, since glyph positions aren't known to the pixel.
    for (int y = 1230; y < 1370; ++y)
        for (int x = 250; x < 830; ++x) {
            Rgba8 c = At(f, {static_cast<float>(x), static_cast<float>(y)});
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
            if (c.r < 20 && c.g < 20 && c.b < 20) ++black;
        }
    EXPECT_GT(white, 2000);
    EXPECT_GT(black, 2000);
    // 15 px above the title's top edge, so an outline spilling out of the rectangle that far would
    // show here.
    EXPECT_TRUE(Near(At(f, {540, 1395}), bg, 8));

    // Button: green face, white label in its middle.
    Rgba8 b = At(f, {380, 470});
    EXPECT_GT(b.g, b.r + 50) << Str(b);
    int labelWhite = 0;
    for (int y = 480; y < 520; ++y)
        for (int x = 440; x < 640; ++x) {
            Rgba8 c = At(f, {static_cast<float>(x), static_cast<float>(y)});
            if (c.r > 235 && c.g > 235 && c.b > 235) ++labelWhite;
        }
    // 400 of the 8000 pixels scanned: enough to prove there is text without depending on the exact
    // glyph shapes.
    EXPECT_GT(labelWhite, 400);
}

TEST_F(UIRenderTest, SlicedImageBetweenPixelsHasNoSeams) {
    const Rgba8 bg = background();
    // A shrunk button lands its slice lines between pixels.
    UIImage* face = Plain("Button", {540.3f, 960.4f}, {330, 130}, Color::FromBytes(80, 200, 90));
    face->sprite = DefaultSprites().Get("rounded_rect_32");
    face->type = ImageType::Sliced;
    // The scaled face is 310.2 x 122.2 px, covering about x 385 to 695 and y 899 to 1021. Both
    // scan lines below stay well within it, so any background pixel on them is a gap between
    // slices.
    face->transform()->SetLocalScale({0.94f, 0.94f, 1});
    Image f = Render();
    int gaps = 0;
    for (int x = 400; x < 680; ++x)
        if (Near(At(f, {static_cast<float>(x), 960}), bg, 10)) ++gaps;
    for (int y = 920; y < 1000; ++y)
        if (Near(At(f, {540, static_cast<float>(y)}), bg, 10)) ++gaps;
    EXPECT_EQ(gaps, 0);
}

// A fill setting with one point that must be drawn and one that must not, both as offsets with y
// upwards.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Vec2 filled;  // offsets from the image centre, in pixels
    Vec2 empty;
};

class UIFillTest : public UIRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UIFillTest, DrawsThePartTheAmountGives) {
    const FillCase& c = GetParam();
    // Taken before the image exists, so the empty point is compared with the true background.
    const Rgba8 bg = background();
    UIImage* img = Plain("Fill", {540, 960}, {400, 400}, kRed);
    img->type = ImageType::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Image f = Render();
    Vec2 centre{540, 960};
    EXPECT_TRUE(Reddish(At(f, centre + c.filled))) << Str(At(f, centre + c.filled));
    EXPECT_TRUE(Near(At(f, centre + c.empty), bg, 4)) << Str(At(f, centre + c.empty));
}

// The points lie close to the cut where it matters. A quarter from the top of the 400 px image
// covers offsets 100 to 200, so 180 is filled and 20 is empty. At 0.55 the radial fill ends at 198
// degrees clockwise from the top: (-20, -150) lies at about 188 degrees and is drawn, (-150, -20)
// at about 262 and isn't.
INSTANTIATE_TEST_SUITE_P(
    Fills, UIFillTest,
    ::testing::Values(FillCase{"HalfFromLeft", FillMethod::Horizontal, FillOrigin::Left, 0.5f, {-100, 0}, {100, 0}},
                      FillCase{"HalfFromRight", FillMethod::Horizontal, FillOrigin::Right, 0.5f, {100, 0}, {-100, 0}},
                      FillCase{"HalfFromBottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {0, -100}, {0, 100}},
                      FillCase{"QuarterFromTop", FillMethod::Vertical, FillOrigin::Top, 0.25f, {0, 180}, {0, 20}},
                      // Clockwise from the top: a quarter is the top-right quadrant.
                      FillCase{"RadialQuarter", FillMethod::Radial360, FillOrigin::Top, 0.25f, {100, 100}, {-100, 100}},
                      FillCase{"RadialThreeQuarters", FillMethod::Radial360, FillOrigin::Top, 0.75f, {-100, -100},
                               {-100, 100}},
                      FillCase{"RadialJustPastHalf", FillMethod::Radial360, FillOrigin::Top, 0.55f, {-20, -150},
                               {-150, -20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIRenderTest, HalfFillOfASpriteDrawsHalfOfIt) {
    const Rgba8 bg = background();
    UIImage* img = Plain("Fill", {540, 960}, {400, 400}, Color::White());
    img->sprite = DefaultSprites().Get("white");
    img->type = ImageType::Filled;
    // Having a sprite must not change the cut: half of the 400 px width is 200 drawn pixels, give
    // or take the edges.
    img->fillAmount = 0.5f;
    Image f = Render();
    int drawn = 0;
    // The image spans x 340 to 740; the scan starts one pixel in to keep clear of the blended
    // edge.
    for (int x = 341; x < 740; ++x)
        if (!Near(At(f, {static_cast<float>(x), 960}), bg, 4)) ++drawn;
    EXPECT_NEAR(drawn, 200, 3);
}

TEST_F(UIRenderTest, ChildrenDrawOverParentsAndMasksClipThem) {
    const Rgba8 bg = background();
    UIImage* parent = Plain("Parent", {540, 960}, {400, 400}, Color{0, 0, 1, 1});
    parent->gameObject()->AddComponent<RectMask2D>();
    // Wider than the mask: clipped to it.
    Plain("Child", {540, 960}, {800, 100}, kRed, parent->transform());
    Image f = Render();
    EXPECT_TRUE(Reddish(At(f, {540, 960})));
    // The mask ends at x 740 and the child at 940, so 730 shows the child and 780 must show the
    // background although the child reaches it.
    EXPECT_TRUE(Reddish(At(f, {730, 960})));
    EXPECT_TRUE(Near(At(f, {780, 960}), bg, 4)) << Str(At(f, {780, 960}));
    // Above the child's band, which ends at y 1010, so the parent's own blue shows.
    Rgba8 blue = At(f, {540, 1100});
    EXPECT_GT(blue.b, 240);
}

TEST_F(UIRenderTest, HiddenMaskGraphicStillClips) {
    const Rgba8 bg = background();
    UIImage* view = Plain("View", {540, 960}, {400, 400}, Color{0, 0, 1, 1});
    // Hides the mask's own picture but not its effect: at y 1100 the blue is gone, while the row
    // is still cut at x 740.
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Plain("Row", {540, 960}, {800, 100}, kRed, view->transform());
    Image f = Render();
    EXPECT_TRUE(Near(At(f, {540, 1100}), bg, 4));
    EXPECT_TRUE(Reddish(At(f, {700, 960})));
    EXPECT_TRUE(Near(At(f, {780, 960}), bg, 4));
}

TEST_F(UIRenderTest, CanvasGroupAlphaAndSortingOrder) {
    const Rgba8 bg = background();
    // A second canvas made first but ordered above the first one.
    Canvas* top = MakeCanvas("Top", 5);
    // Created before Under and in the same place, so it can end up in front only through its
    // canvas's order.
    Plain("Over", {300, 960}, {200, 200}, kRed, top->transform());
    Plain("Under", {300, 960}, {200, 200}, Color{0, 0, 1, 1});
    UIImage* faded = Plain("Faded", {800, 960}, {200, 200}, Color::White());
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    UIImage* hidden = Plain("Hidden", {800, 500}, {200, 200}, Color::White());
    hidden->gameObject()->SetActive(false);
    Image f = Render();
    EXPECT_TRUE(Reddish(At(f, {300, 960})));
    Rgba8 half = At(f, {800, 960});
    // White at half alpha gives the mean of 255 and the background in each channel.
    EXPECT_NEAR(half.r, (bg.r + 255) / 2, 3);
    EXPECT_NEAR(half.b, (bg.b + 255) / 2, 3);
    EXPECT_TRUE(Near(At(f, {800, 500}), bg, 2));
}

TEST_F(UIRenderTest, RotatedTextTurnsWithItsTransform) {
    RectTransform* rt = Box("Label", {540, 960}, {600, 120});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = "WWWWWWWW";
    t->fontWeight = FontWeight::Bold;
    t->fontSize = 90;
    // Counts bright pixels in a rectangle, testing every second one each way, so about a quarter
    // of them are looked at.
    auto inkIn = [&](const Image& f, Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < r.yMax(); y += 2)
            for (int x = static_cast<int>(r.x); x < r.xMax(); x += 2)
                if (At(f, {static_cast<float>(x), static_cast<float>(y)}).r > 200) ++n;
        return n;
    };
    Image flat = Render();
    // The flat label spans y 900 to 1020. Turned by 90 degrees about its centre it spans x 480 to
    // 600 and y 660 to 1260, which takes in this area.
    Rect tall{500, 1150, 80, 100};  // above the label: empty until it stands up
    EXPECT_EQ(inkIn(flat, tall), 0);
    rt->SetLocalEulerAngles({0, 0, 90});
    Image turned = Render();
    EXPECT_GT(inkIn(turned, tall), 50);
}

TEST_F(UIRenderTest, BestFitShrinksLongTextIntoItsRectangle) {
    RectTransform* rt = Box("Label", {540, 960}, {300, 80});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = "A rather long line of text";
    t->fontSize = 60;
    t->bestFit = true;
    t->minFontSize = 10;
    // The drawn size is worked out during rendering, so it can't be read before this call.
    Render();
    EXPECT_LT(t->drawnFontSize(), 60);
    EXPECT_GE(t->drawnFontSize(), 10);
    // Measures the same text in the same style at the size really drawn, to show that it fits the
    // 300 px width; half a pixel is allowed for rounding.
    Vec2 m = text->Measure(t->text, [&] {
        TextStyle s = t->Style();
        s.size = t->drawnFontSize();
        return s;
    }());
    EXPECT_LE(m.x, 300.5f);
    t->text = "Hi";
    Render();
    // The size starts again from fontSize for the new text, so an earlier shrink doesn't stick.
    EXPECT_EQ(t->drawnFontSize(), 60);
}

}  // namespace
}  // namespace ke
