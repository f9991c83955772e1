/*
 * Goes through the given screw list from its end in steps of five and ties two screws five places
 * apart with a rope when neither has a cover. Each rope made is kept in ropesList and counted in
 * the screws manager.
 */
#include "game/board/QZ_RopeManager.h"

#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RopeManager);

void QZ_RopeManager::Reflect(ke::TypeBuilder<QZ_RopeManager>& t) { t.Field("ropeTemplate", &QZ_RopeManager::ropeTemplate); }

void QZ_RopeManager::AssignRopes(const std::vector<ke::Ref<QZ_ScrewController>>& screwsList) {
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    if (!lm) return;
    // With 12 screws, index 11 is paired with 6, then 6 with 1 if 6 is still uncovered, and index
    // 1 is skipped. Lists of six or fewer get no rope.
    for (int i = static_cast<int>(screwsList.size()) - 1; i >= 0; i -= 5) {
        if (i < 6) continue;
        QZ_ScrewController* a = screwsList[static_cast<size_t>(i)].Get();
        QZ_ScrewController* b = screwsList[static_cast<size_t>(i - 5)].Get();
        if (!a || !b || a->_cover != SCREW_COVER::NONE || b->_cover != SCREW_COVER::NONE) continue;
        ke::GameObject* go = ke::Instantiate(ropeTemplate, lm->transform());
        if (!go) continue;
        auto* rope = go->GetComponent<QZ_ScrewRope>();
        if (!rope) {
            ke::Destroy(go);
            continue;
        }
        rope->Attach_Screws(a, b);
        ropesList.push_back(rope);
        if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get()) ++sm->total_ropes;
    }
}

}  // namespace kelvorn
