#include "game/board/QZ_BombManager.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_BombManager);

void QZ_BombManager::Reflect(ke::TypeBuilder<QZ_BombManager>& t) { t.Field("bombTemplate", &QZ_BombManager::bombTemplate).Field("particle_bombBlast", &QZ_BombManager::particle_bombBlast); }

void QZ_BombManager::AssignBomb(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    if (tempScrewList) screwsList = *tempScrewList;
    bombList.clear();
    int placed = 0;
    for (int i = static_cast<int>(screwsList.size()) - 1; i >= 0; --i) {
        if (3 > 0 && placed >= 3) break;
        QZ_ScrewController* screw = screwsList[static_cast<size_t>(i)].Get();
        if (!screw || screw->_cover != SCREW_COVER::NONE || i % 11 != 0) continue;
        ke::Transform* parent = screw->renderer_bounceIndication ? screw->renderer_bounceIndication->transform() : nullptr;
        if (!parent) continue;
        ke::GameObject* go = ke::Instantiate(bombTemplate, parent, screw->transform()->position());
        if (!go) continue;
        auto* item = go->GetComponent<QZ_ScrewBomb>();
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
            if (ke::Renderer* r = item->_meshText.Get()) r->SetSortingLayerName(front);
            for (const auto& r : item->_particleRenderer)
                if (ke::Renderer* p = r.Get()) p->SetSortingLayerName(front);
        }
        screw->_bombAssigned = item;
        item->_screwAssigned = screw;
        item->_animator = screw->_animator;
        screw->_cover = SCREW_COVER::BOMB;
        bombList.push_back(item);
        ++placed;
    }
}

void QZ_BombManager::Bomb_Tick() {
    bool advanced = false;
    for (const auto& ref : bombList) {
        QZ_ScrewBomb* item = ref.Get();
        if (!item) continue;
        QZ_ScrewController* screw = item->_screwAssigned.Get();
        if (screw && screw->_overlap) continue;
        if (item->hasFused) {
            item->Hide();
            continue;
        }
        item->Bomb_Tick();
        advanced = true;
    }
    if (!advanced) return;
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_bombTick, nullptr, 0.5f);
}

void QZ_BombManager::BlastScrew(ke::Vec3 pos) {
    ke::Instantiate(particle_bombBlast, nullptr, pos);
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_bombBlast, hm->hfx_failure, 1.0f);
}

}  // namespace kelvorn
