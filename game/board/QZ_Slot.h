#pragma once
// Every place a screw can sit: a panel hole, a temporary-row place or a
// toolbox place.
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class SpriteRenderer;
class SpriteMask;
}  // namespace ke

namespace kelvorn {

class QZ_ScrewController;
class QZ_PanelController;

class QZ_Slot : public ke::Component {
public:
    SLOT_TYPE slotType = SLOT_TYPE::PANEL;
    int slot_Id = 0;
    bool isBooked = false;
    bool isOccupied = false;
    ke::Ref<QZ_ScrewController> screwAssigned;
    bool isExtra = false;
    ke::Ref<ke::SpriteRenderer> _spriteRenderer;
    ke::Ref<ke::SpriteMask> _spriteMask;
    ke::Ref<QZ_PanelController> _panelController;
    SCREW_TYPE screwType_Assigned = SCREW_TYPE::NORMAL;
    ke::Ref<ke::GameObject> starType;

    void Reset();
    void SetColor(ke::Color color, bool isStarType);
    void SetSortingLayer();
    // Neither booked nor occupied.
    bool IsFree() const { return !isBooked && !isOccupied; }

    static void Reflect(ke::TypeBuilder<QZ_Slot>& t);
};

}  // namespace kelvorn
