/*
 * Holds the state of one place for a screw and prepares its look. Reset empties the place,
 * SetColor tints and toggles its star marker, and SetSortingLayer fits its mask and sprite into
 * the layers named by QZ_LayersManager.
 */
#include "game/board/QZ_Slot.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Slot);

void QZ_Slot::Reflect(ke::TypeBuilder<QZ_Slot>& t) {
    t.Field("slotType", &QZ_Slot::slotType)
        .Field("slot_Id", &QZ_Slot::slot_Id)
        .Field("isExtra", &QZ_Slot::isExtra)
        .Field("_spriteRenderer", &QZ_Slot::_spriteRenderer)
        .Field("_spriteMask", &QZ_Slot::_spriteMask)
        .Field("screwType_Assigned", &QZ_Slot::screwType_Assigned)
        .Field("starType", &QZ_Slot::starType);
}

// slotType, slot_Id and screwType_Assigned survive a reset; only the occupancy state, the extra
// flag and the visible star are cleared.
void QZ_Slot::Reset() {
    screwAssigned = nullptr;
    isBooked = false;
    isOccupied = false;
    isExtra = false;
    if (ke::GameObject* star = starType.Get()) star->SetActive(false);
}

void QZ_Slot::SetColor(ke::Color color, bool isStarType) {
    ke::GameObject* star = starType.Get();
    if (!star) return;
    // The tint is applied even when the star stays hidden, so a toolbox can switch the star on
    // later and it already has the box's colour.
    if (auto* r = star->GetComponent<ke::SpriteRenderer>()) r->color = color;
    star->SetActive(isStarType);
}

void QZ_Slot::SetSortingLayer() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<ke::SpriteRenderer>();
    if (!_spriteMask) _spriteMask = GetComponent<ke::SpriteMask>();
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    if (!lm) return;
    if (ke::SpriteMask* m = _spriteMask.Get()) {
        m->frontSortingLayerName = lm->SL_Name_Screw;
        m->frontSortingOrder = 1;
        m->backSortingLayerName = lm->SL_Name_Panel;
        m->backSortingOrder = -1;
    }
    // Order 99 lies above the mask's front order of 1 in the same layer.
    if (ke::SpriteRenderer* r = _spriteRenderer.Get()) {
        r->SetSortingLayerName(lm->SL_Name_Screw);
        r->SetSortingOrder(99);
    }
}

}  // namespace kelvorn
