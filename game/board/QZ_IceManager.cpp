#include "game/board/QZ_IceManager.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_IceManager);

void QZ_IceManager::Reflect(ke::TypeBuilder<QZ_IceManager>& t) { t.Field("iceTemplate", &QZ_IceManager::iceTemplate); }

void QZ_IceManager::AssignIce(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    if (tempScrewList) screwsList = *tempScrewList;
    iceList.clear();
    int placed = 0;
    for (int i = static_cast<int>(screwsList.size()) - 1; i >= 0; --i) {
        if (0 > 0 && placed >= 0) break;
        QZ_ScrewController* screw = screwsList[static_cast<size_t>(i)].Get();
        if (!screw || screw->_cover != SCREW_COVER::NONE || i % 7 != 0) continue;
        ke::Transform* parent = screw->transform();
        if (!parent) continue;
        ke::GameObject* go = ke::Instantiate(iceTemplate, parent, screw->transform()->position());
        if (!go) continue;
        auto* item = go->GetComponent<QZ_ScrewIce>();
        if (!item) {
            ke::Destroy(go);
            continue;
        }
        go->SetLayer(screw->gameObject()->layer());
        // Drawn in the front layer of the hole's mask, like the screw itself.
        std::string front;
        if (QZ_Slot* hole = screw->slot.Get())
            if (ke::SpriteMask* m = hole->_spriteMask.Get()) front = m->frontSortingLayerName;
        if (!front.empty()) {
            for (const auto& r : item->_renderers)
                if (ke::SpriteRenderer* p = r.Get()) p->SetSortingLayerName(front);
        }
        screw->_iceAssigned = item;
        item->_screwAssigned = screw;
        screw->_cover = SCREW_COVER::ICE;
        iceList.push_back(item);
        ++placed;
    }
}

void QZ_IceManager::Break_Ice() {
    bool advanced = false;
    for (const auto& ref : iceList) {
        QZ_ScrewIce* item = ref.Get();
        if (!item) continue;
        QZ_ScrewController* screw = item->_screwAssigned.Get();
        if (screw && screw->_overlap) continue;
        if (item->hasBroken) {
            item->Hide();
            continue;
        }
        item->BreakIce();
        advanced = true;
    }
    if (!advanced) return;
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_iceBreak, nullptr, 0.5f);
}

}  // namespace kelvorn
