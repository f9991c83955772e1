/*
 * Goes from the screw to its slot and that slot's mask; a missing mask also gives an empty name.
 */
#include "game/board/ObstacleRules.h"

#include "engine/render/SpriteMask.h"
#include "game/board/QZ_Slot.h"

namespace kelvorn::obstacles {

std::string FrontLayerOfHole(const QZ_ScrewController* screw) {
    if (QZ_Slot* hole = screw->slot.Get())
        if (ke::SpriteMask* m = hole->_spriteMask.Get()) return m->frontSortingLayerName;
    return {};
}

}  // namespace kelvorn::obstacles
