/*
 * Gives screws their ice through the shared obstacle helpers and moves it on with each Break_Ice
 * call. AssignIce rebuilds iceList, which Break_Ice then works through.
 */
#include "game/board/QZ_IceManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/ObstacleRules.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_IceManager);

void QZ_IceManager::Reflect(ke::TypeBuilder<QZ_IceManager>& t) { t.Field("iceTemplate", &QZ_IceManager::iceTemplate); }

void QZ_IceManager::AssignIce(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    if (tempScrewList) screwsList = *tempScrewList;
    // Emptied first, so that a second AssignIce does not leave blocks of the previous set-up to be
    // advanced.
    iceList.clear();
    obstacles::Place<QZ_ScrewIce>(
        screwsList, 7, 0, iceTemplate, SCREW_COVER::ICE, iceList, [](QZ_ScrewController* s) { return s->transform(); },
        [](QZ_ScrewIce* item, QZ_ScrewController* s, const std::string& front) {
            if (!front.empty())
                for (const auto& r : item->_renderers)
                    if (ke::SpriteRenderer* p = r.Get()) p->SetSortingLayerName(front);
            s->_iceAssigned = item;
            item->_screwAssigned = s;
        });
}

void QZ_IceManager::Break_Ice() {
    bool advanced = obstacles::Advance(
        iceList, [](QZ_ScrewIce* i) { return i->hasBroken; }, [](QZ_ScrewIce* i) { i->BreakIce(); });
    // Plays once per call however many blocks advance, and not at all when none did.
    if (advanced)
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_iceBreak, nullptr, 0.5f);
}

}  // namespace kelvorn
