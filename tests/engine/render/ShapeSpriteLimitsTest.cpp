// A shape sprite's work stays bounded whatever a level file describes: a
// glass hundreds of metres round is cut into longer steps (the triangulation
// after the cutting is quadratic in its points), and a description beyond
// the geometry's bounds is refused before it is expanded.
#include <gtest/gtest.h>

#include "engine/render/ShapeSprite.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

class ShapeSpriteLimitsTest : public test::EngineTest {};

TEST_F(ShapeSpriteLimitsTest, AVastGlassIsCutIntoABoundedNumberOfPoints) {
    ShapeDesc vast;
    vast.size = {600, 600};
    vast.cornerRadius = 0;
    SpriteRef sprite = MakeShapeSprite(vast);
    ASSERT_TRUE(sprite && sprite->shape);
    EXPECT_LE(sprite->shape->shape.outline.size(), 8192u + 4u);
    // A board-sized one keeps its fine steps.
    ShapeDesc panel;
    panel.size = {3, 1};
    SpriteRef small = MakeShapeSprite(panel);
    ASSERT_TRUE(small && small->shape);
    EXPECT_GT(small->shape->shape.outline.size(), 40u);
}

TEST_F(ShapeSpriteLimitsTest, DescriptionsBeyondTheBoundsAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        void (*change)(ShapeDesc&);
        const char* fragment;
    } cases[] = {
        {"negative hole radius", [](ShapeDesc& d) { d.holes = {{0, 0}}, d.holeRadius = -0.2f; }, "holeRadius"},
        {"size beyond the coordinates", [](ShapeDesc& d) { d.size = {3e30f, 1}; }, "size"},
        {"too many holes", [](ShapeDesc& d) { d.holes.assign(129, Vec2{0, 0}); }, "holes"},
        {"outline of too many points", [](ShapeDesc& d) { d.outline.assign(5000, Vec2{0, 0}); }, "outline of 5000 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeDesc d;
        d.size = {3, 1};
        d.holeRadius = 0.2f;
        c.change(d);
        std::string problem;
        EXPECT_FALSE(MakeShapeSprite(d, &problem));
        EXPECT_NE(problem.find(c.fragment), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace ke
