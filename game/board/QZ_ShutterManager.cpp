/*
 * Places shutters over screw holes and flips them together. AssignShutters fills shutterList and
 * links each shutter with its screw; Toggle_Shutter then works from that list, so it has nothing
 * to flip before the assignment.
 */
#include "game/board/QZ_ShutterManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/ObstacleRules.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_Slot.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShutterManager);

void QZ_ShutterManager::Reflect(ke::TypeBuilder<QZ_ShutterManager>& t) {
    t.Field("shutterTemplate", &QZ_ShutterManager::shutterTemplate);
}

void QZ_ShutterManager::AssignShutters(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    // Copies the list; a null pointer keeps the one from an earlier call.
    if (tempScrewList) screwsList = *tempScrewList;
    shutterList.clear();
    // A shutter hangs on the hole, so it stays on the panel when the screw leaves.
    obstacles::Place<QZ_ScrewShutter>(
        screwsList, 9, 0, shutterTemplate, SCREW_COVER::SHUTTER, shutterList,
        [](QZ_ScrewController* s) { return s->slot ? s->slot->transform() : nullptr; },
        [](QZ_ScrewShutter* item, QZ_ScrewController* s, const std::string& front) {
            // With an empty layer name the shutter keeps the layer it already has.
            if (ke::SpriteRenderer* r = item->_renderer.Get(); r && !front.empty()) r->SetSortingLayerName(front);
            // The link is set in both directions, so either side can find the other.
            s->_shutterAssigned = item;
            item->_screwAssigned = s;
        });
}

void QZ_ShutterManager::Toggle_Shutter() {
    // Each shutter is asked for the opposite of its own state, so open and closed ones can change
    // places in one call. Used ones are singled out by the first function.
    bool advanced = obstacles::Advance(
        shutterList, [](QZ_ScrewShutter* s) { return s->hasUsed; },
        [](QZ_ScrewShutter* s) { s->SetStatus(!s->isOpen); });
    // No sound plays when no shutter was advanced.
    if (advanced)
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_ShutterToggle();
}

}  // namespace kelvorn
