/*
 * Looks up materials by name and compares the painter and one colour property with the expected
 * values. Each row covers one property, so a material with two colours of interest has two rows.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

TEST(GameMaterialsTest, EachMaterialTheLevelsNameHasItsPainterAndColours) {
    struct Case {
        const char* name;
        ke::ShapePainter painter;
        const char* property;
        ke::Color value;
    };
    const Case cases[] = {
        {"PanelShadow", ke::ShapePainter::GlassShadow, "_GlassColor", ke::Color(1, 1, 1, 0.7f)},
        {"PanelShadow", ke::ShapePainter::GlassShadow, "_BorderColor", ke::Color(0.5f, 0.5f, 0.5f, 0.4f)},
        {"ScrewTop", ke::ShapePainter::Glass, "_BaseColor", ke::Color::White()},
        {"Tinted", ke::ShapePainter::Glass, "_MainColor", ke::Color::White()},
        {"Wood", ke::ShapePainter::Wood, "_GrainColor", ke::Color(0.36f, 0.2f, 0.09f, 0.55f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ke::MaterialRef m = ke::Materials::Find(c.name);
        // Stops the whole test on a missing material, as the lines below read through the pointer;
        // the trace above names the row.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->painter(), c.painter);
        // Compared exactly, so any change to a material's colour has to be made in this table too.
        EXPECT_EQ(m->GetColor(c.property), c.value);
    }
    EXPECT_EQ(ke::Materials::Default()->name(), "Sprite");
}

}  // namespace
}  // namespace kelvorn
