/*
 * Prepares the level's screws and refreshes them during play. ScrewsAdded orders the list, colours
 * it by position and has the sorter build toolboxes from the result; SetScrewCovers lets each
 * enabled feature's manager place its obstacles on the same list. List positions carry meaning
 * throughout, so reordering after colouring would break the match between screws and toolbox sets.
 */
#include "game/board/QZ_ScrewsManager.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_RopeManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewSorter.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewsManager);

void QZ_ScrewsManager::Reflect(ke::TypeBuilder<QZ_ScrewsManager>& t) {
    t.Field("screwTemplate", &QZ_ScrewsManager::screwTemplate);
}

// Three neighbours share a colour: positions 0 to 2 give value 0, and 3 to 5 give 1. From 66 on
// the value wraps, so 66 / 3 = 22 becomes 1.
COLOR_TYPE QZ_ScrewsManager::AssignColor(int counter) {
    int c = counter / 3;
    if (counter >= 66) c %= 21;
    return static_cast<COLOR_TYPE>(c);
}

// Positions count from zero in the sorted list. Each falls in a different set of three (sets 1, 4,
// 6, 9 and 12), so a toolbox gets at most one star screw.
bool QZ_ScrewsManager::IsStarPosition(int i) { return i == 5 || i == 13 || i == 19 || i == 29 || i == 37; }

void QZ_ScrewsManager::ScrewsAdded() {
    totalUnscrewCounter = 0;
    QZ_ScrewSorter* sorter = QZ_ScrewSorter::Instance();
    int level = QZ_StatsData::_LevelOn();
    // Levels 15, 20, 25 and so on are hard; 5 and 10 are still too early and take the medium
    // order.
    if (level >= 11 && level % 5 == 0) {
        if (QZ_LayersManager* lm = QZ_LayersManager::instance.Get()) lm->isHardLevel = true;
        sorter->DifficultyHard(screwsList);
    } else {
        sorter->DifficultyMedium(screwsList);
    }
    // Must come after the sorting, since colour depends on position, and before CreateSets, which
    // reads colour and type.
    GiveScrewColors();
    sorter->CreateSets(screwsList);
}

void QZ_ScrewsManager::GiveScrewColors() {
    QZ_AssetsManager* am = QZ_AssetsManager::instance.Get();
    bool stars = QZ_StatsData::_Feature_Pattern();
    for (size_t i = 0; i < screwsList.size(); ++i) {
        QZ_ScrewController* s = screwsList[i].Get();
        // An empty entry still uses up its position, so the colours of later screws do not shift.
        if (!s) continue;
        int pos = static_cast<int>(i);
        s->SetColor(AssignColor(pos));
        s->gameObject()->SetName(fmt::format("Screw_{}", pos));
        s->_type = SCREW_TYPE::NORMAL;
        // Every screw gets the plus first, and a star position then replaces it.
        if (ke::SpriteRenderer* p = s->renderer_pattern.Get())
            if (am) p->sprite = am->screw_plus;
        if (stars && IsStarPosition(pos)) {
            s->_type = SCREW_TYPE::STAR;
            if (ke::SpriteRenderer* p = s->renderer_pattern.Get())
                if (am) p->sprite = am->screw_star;
        }
    }
}

void QZ_ScrewsManager::SetScrewCovers() {
    total_ropes = total_shutters = total_ice = 0;
    if (QZ_StatsData::_Feature_Shutter())
        if (QZ_ShutterManager* m = QZ_ShutterManager::instance.Get()) m->AssignShutters(&screwsList);
    if (QZ_StatsData::_Feature_Ice())
        if (QZ_IceManager* m = QZ_IceManager::instance.Get()) m->AssignIce(&screwsList);
    if (QZ_StatsData::_Feature_Bombo())
        if (QZ_BombManager* m = QZ_BombManager::instance.Get()) m->AssignBomb(&screwsList);
    if (QZ_StatsData::_Feature_Rope()) {
        if (QZ_RopeManager* m = QZ_RopeManager::instance.Get()) {
            // Emptied once here, because AssignRopes runs for each layer in turn. Working layer by
            // layer keeps both ends of a rope on one layer.
            m->ropesList.clear();
            if (QZ_LayersManager* lm = QZ_LayersManager::instance.Get())
                for (const auto& l : lm->layersList)
                    if (QZ_Layer* layer = l.Get()) m->AssignRopes(layer->screwControllers);
        }
    }
    if (QZ_StatsData::_Feature_LockKey())
        if (QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get()) m->AssignLocksKey(&screwsList);
    // Every third level is timed when the feature is on, with 3 units of time for each screw: 40
    // screws give 120.
    if (QZ_StatsData::_Feature_TIMED() && QZ_StatsData::_LevelOn() % 3 == 0) {
        if (QZ_LayersManager* lm = QZ_LayersManager::instance.Get()) {
            lm->hasTimer = true;
            lm->timerTime = 3.0f * static_cast<float>(screwsList.size());
        }
    }
}

void QZ_ScrewsManager::ScrewActivation() {
    for (const auto& ref : screwsList)
        if (QZ_ScrewController* s = ref.Get()) s->ActivateScrew();
}

}  // namespace kelvorn
