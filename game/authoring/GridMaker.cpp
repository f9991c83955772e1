/*
 * Instantiates rows x columns copies of a template under its own object when it starts, then moves
 * that object back by half the grid so the copies end up centred.
 */
#include "game/authoring/GridMaker.h"

#include "engine/core/Log.h"
#include "engine/resources/ObjectTemplate.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(GridMaker);

void GridMaker::Reflect(ke::TypeBuilder<GridMaker>& t) {
    t.Field("objectTemplate", &GridMaker::objectTemplate)
        .Field("rows", &GridMaker::rows)
        .Field("columns", &GridMaker::columns)
        .Field("spacing", &GridMaker::spacing);
}

void GridMaker::Start() { GenerateGrid(); }

void GridMaker::GenerateGrid() {
    if (objectTemplate.empty()) {
        ke::Log::Warn("GridMaker on '{}': no template to copy", name());
        return;
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            ke::Instantiate(objectTemplate, transform(),
                            ke::Vec3{spacing * static_cast<float>(column), 0, spacing * static_cast<float>(row)}, ke::Quat{});
    // The copies are children and move with this shift, while y is kept. From the origin, 3
    // columns at spacing 1 start at x 0, 1, 2 and end at -1, 0, 1.
    ke::Vec3 p = transform()->position();
    transform()->SetPosition({p.x - spacing * static_cast<float>(columns - 1) / 2, p.y,
                              p.z - spacing * static_cast<float>(rows - 1) / 2});
}

}  // namespace kelvorn
