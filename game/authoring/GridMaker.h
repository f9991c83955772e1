#pragma once
// Authoring: lays copies of a template on a grid in the x-z plane, centred
// on the world origin, once, when it starts (tools/grid_maker writes the
// same grid to a file).
#include "engine/core/Registry.h"

namespace kelvorn {

class GridMaker : public ke::Component {
public:
    ke::TemplateRef objectTemplate;
    int rows = 3;
    int columns = 3;
    float spacing = 1;

    void GenerateGrid();

    static void Reflect(ke::TypeBuilder<GridMaker>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
