#include "game/board/QZ_ShutterManager.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShutterManager);

void QZ_ShutterManager::Reflect(ke::TypeBuilder<QZ_ShutterManager>& t) { t.Field("shutterTemplate", &QZ_ShutterManager::shutterTemplate); }

void QZ_ShutterManager::AssignShutters(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    if (tempScrewList) screwsList = *tempScrewList;
    shutterList.clear();
    int placed = 0;
    for (int i = static_cast<int>(screwsList.size()) - 1; i >= 0; --i) {
        if (0 > 0 && placed >= 0) break;
        QZ_ScrewController* screw = screwsList[static_cast<size_t>(i)].Get();
        if (!screw || screw->_cover != SCREW_COVER::NONE || i % 9 != 0) continue;
        ke::Transform* parent = screw->slot ? screw->slot->transform() : nullptr;
        if (!parent) continue;
        ke::GameObject* go = ke::Instantiate(shutterTemplate, parent, screw->transform()->position());
        if (!go) continue;
        auto* item = go->GetComponent<QZ_ScrewShutter>();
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
            if (ke::SpriteRenderer* r = item->_renderer.Get()) r->SetSortingLayerName(front);
        }
        screw->_shutterAssigned = item;
        item->_screwAssigned = screw;
        screw->_cover = SCREW_COVER::SHUTTER;
        shutterList.push_back(item);
        ++placed;
    }
}

void QZ_ShutterManager::Toggle_Shutter() {
    bool advanced = false;
    for (const auto& ref : shutterList) {
        QZ_ScrewShutter* item = ref.Get();
        if (!item) continue;
        QZ_ScrewController* screw = item->_screwAssigned.Get();
        if (screw && screw->_overlap) continue;
        if (item->hasUsed) {
            item->Hide();
            continue;
        }
        item->SetStatus(!item->isOpen);
        advanced = true;
    }
    if (!advanced) return;
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_ShutterToggle();
}

}  // namespace kelvorn
