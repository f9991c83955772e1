/*
 * Sets bombs on screws, then counts them down move by move. AssignBomb fills bombList through the
 * shared placing rule, and Bomb_Tick walks that list, so it does nothing until bombs have been
 * assigned. BlastScrew depends on neither.
 */
#include "game/board/QZ_BombManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/ObstacleRules.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_BombManager);

void QZ_BombManager::Reflect(ke::TypeBuilder<QZ_BombManager>& t) {
    t.Field("bombTemplate", &QZ_BombManager::bombTemplate).Field("particle_bombBlast", &QZ_BombManager::particle_bombBlast);
}

// The list is rebuilt on each call, so ticks reach only the bombs placed last. With 40 uncovered
// screws, indices 33, 22 and 11 get one, and the limit of 3 stops the walk before index 0.
void QZ_BombManager::AssignBomb(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    if (tempScrewList) screwsList = *tempScrewList;
    bombList.clear();
    // A bomb rides on the screw's bounce indication, so it travels with the screw.
    obstacles::Place<QZ_ScrewBomb>(
        screwsList, 11, 3, bombTemplate, SCREW_COVER::BOMB, bombList,
        [](QZ_ScrewController* s) { return s->renderer_bounceIndication ? s->renderer_bounceIndication->transform() : nullptr; },
        [](QZ_ScrewBomb* item, QZ_ScrewController* s, const std::string& front) {
            // An empty name means no hole or mask to follow, so the bomb keeps the layers of its
            // template.
            if (!front.empty()) {
                for (const auto& r : item->_renderers)
                    if (ke::SpriteRenderer* p = r.Get()) p->SetSortingLayerName(front);
                if (ke::Renderer* r = item->_meshText.Get()) r->SetSortingLayerName(front);
                for (const auto& r : item->_particleRenderer)
                    if (ke::Renderer* p = r.Get()) p->SetSortingLayerName(front);
            }
            s->_bombAssigned = item;
            // Advance reads this link to pass over a bomb whose screw is overlapped.
            item->_screwAssigned = s;
            item->_animator = s->_animator;
        });
}

void QZ_BombManager::Bomb_Tick() {
    bool advanced = obstacles::Advance(
        bombList, [](QZ_ScrewBomb* b) { return !b->IsLive(); }, [](QZ_ScrewBomb* b) { b->Bomb_Tick(); });
    // One tick sound per move however many bombs advanced, and none when all were skipped or
    // spent.
    if (advanced)
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_bombTick, nullptr, 0.5f);
}

void QZ_BombManager::BlastScrew(ke::Vec3 pos) {
    ke::Instantiate(particle_bombBlast, nullptr, pos);
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_bombBlast, hm->hfx_failure, 1.0f);
}

}  // namespace kelvorn
