/*
 * Checks where layout groups put their children and how screen points map to rectangles, using
 * positions worked out by hand. Layout runs either with a stepped frame or at once through
 * LayoutNow, and the tests use both.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::StepFrames;

class UILayoutTest : public test::UITest {};

TEST_F(UILayoutTest, ColumnStacksActiveRowsAndFitsItsHeight) {
    // A list content anchored to the top of a 600 x 400 window (top edge at y 1160).
    RectTransform* view = Box("View", {540, 960}, {600, 400});
    RectTransform* content = Box("Content", view, {540, 960}, {600, 10});
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, fitting the height grows the content downwards and leaves
    // its top at 1160.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 10});
    content->SetAnchoredPosition({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->paddingTop = 20;
    column->paddingBottom = 30;
    column->paddingLeft = 10;
    column->spacing = 10;
    column->fitContent = true;
    column->childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(Box("Row" + std::to_string(i), content, {0, 0}, {200, 100}));
    rows[2]->gameObject()->SetActive(false);
    StepFrames(1);
    // The inactive row takes neither height nor a gap: three rows and two gaps give 370.
    EXPECT_FLOAT_EQ(content->size().y, 20 + 100 * 3 + 10 * 2 + 30);
    // Row centres: x = 240 + 10 + 100, y down from the top edge.
    EXPECT_EQ(rows[0]->position().xy(), Vec2(350, 1160 - 20 - 50));
    EXPECT_EQ(rows[1]->position().xy(), Vec2(350, 1160 - 130 - 50));
    // Row 3 moves up into the place of the hidden row 2, 240 = 20 + 2 * (100 + 10) below the top.
    EXPECT_EQ(rows[3]->position().xy(), Vec2(350, 1160 - 240 - 50));
    // Stretched across, they take the inner width.
    column->stretchChildren = true;
    column->paddingRight = 10;
    column->LayoutNow();
    // 600 less 10 px of padding on each side; the equal paddings put the centre back at 540.
    EXPECT_FLOAT_EQ(rows[0]->size().x, 580);
    EXPECT_FLOAT_EQ(rows[0]->position().x, 540);
}

TEST_F(UILayoutTest, RowCentresWhatItShows) {
    RectTransform* strip = Box("Strip", {540, 960}, {900, 200});
    auto* row = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 20;
    std::vector<RectTransform*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(Box("Card" + std::to_string(i), strip, {0, 0}, {200, 150}));
    cards[2]->gameObject()->SetActive(false);
    row->LayoutNow();
    // Two active cards and one gap are 420 px wide, so they start at x 330 and their centres fall
    // at 430 and 650.
    EXPECT_EQ(cards[0]->position().xy(), Vec2(540 - 110, 960));
    EXPECT_EQ(cards[1]->position().xy(), Vec2(540 + 110, 960));
}

TEST_F(UILayoutTest, ScreenPointsAndRectangles) {
    RectTransform* rt = Box("Icon", {300, 500}, {100, 60});
    EXPECT_EQ(ScreenToLocalPoint(rt, {310, 520}), Vec2(10, 20));
    EXPECT_TRUE(RectContainsScreenPoint(rt, {349, 529}));
    EXPECT_FALSE(RectContainsScreenPoint(rt, {351, 500}));
    rt->SetLocalEulerAngles({0, 0, 90});
    // The upright rectangle around the turned one: 100 x 60 becomes 60 x 100, so its left edge is
    // 300 - 30 = 270.
    Rect r = ScreenRect(rt);
    EXPECT_NEAR(r.x, 270, 1e-3f);
    EXPECT_NEAR(r.width, 60, 1e-3f);
    EXPECT_NEAR(r.height, 100, 1e-3f);
    // 45 px above the centre is outside the unturned height of 60 but inside the turned one of
    // 100.
    EXPECT_TRUE(RectContainsScreenPoint(rt, {300, 545}));
}

}  // namespace
}  // namespace ke
