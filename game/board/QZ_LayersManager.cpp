/*
 * Sets up a level's board from Start. SetUpLayers numbers the layers, then sets each one up with
 * its own sorting names and depth, and after that runs the steps that need the whole board:
 * feature check, screws, covers, HUD and the level's checks. The sorting names and next-layer id
 * are shared fields, rewritten before each layer's set-up.
 */
#include "game/board/QZ_LayersManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_Camera.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_LayersManager);

void QZ_LayersManager::Reflect(ke::TypeBuilder<QZ_LayersManager>& t) {
    t.Field("layersList", &QZ_LayersManager::layersList)
        .Field("isHardLevel", &QZ_LayersManager::isHardLevel)
        .Field("hasTimer", &QZ_LayersManager::hasTimer)
        .Field("timerTime", &QZ_LayersManager::timerTime)
        .Field("isSuperHardLevel", &QZ_LayersManager::isSuperHardLevel)
        .Field("hasHint_toolBox", &QZ_LayersManager::hasHint_toolBox)
        .Field("hasHint_hammer", &QZ_LayersManager::hasHint_hammer)
        .Field("hasHint_slot", &QZ_LayersManager::hasHint_slot)
        .Field("cover1", &QZ_LayersManager::cover1)
        .Field("cover2", &QZ_LayersManager::cover2);
}

void QZ_LayersManager::AddToLayerZ(ke::Transform* t, float z) {
    // The offset belongs in local space: the same result under an identity
    // root, right under any other.
    ke::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, p.z + z});
}

void QZ_LayersManager::Start() {
    if (layersList.empty())
        for (QZ_Layer* l : GetComponentsInChildren<QZ_Layer>()) layersList.push_back(l);
    // In the level editor the layers are gathered but not set up.
    if (ke::Engine::Current().ActiveSceneName() == "LevelEditor") return;
    // The board's camera goes first: the level checks inside the set-up may
    // start the tutorial, whose hand aims at screen points seen through it.
    if (QZ_Camera* cam = QZ_Camera::instance.Get()) cam->SetScrew();
    SetUpLayers();
}

void QZ_LayersManager::SetUpLayers() {
    for (size_t i = 0; i < layersList.size(); ++i) {
        QZ_Layer* layer = layersList[i].Get();
        if (!layer) continue;
        layer->gameObject()->SetName(std::to_string(i));
        // Ids follow the list position from 6 up: the first layer gets 6, and the last of a full
        // 15 gets 20.
        layer->_ID = static_cast<LAYER_ID>(static_cast<int>(i) + 6);
    }
    // A second pass, because each layer needs the id of the one above it, which the first pass has
    // by now assigned.
    for (size_t i = 0; i < layersList.size(); ++i) {
        QZ_Layer* layer = layersList[i].Get();
        if (!layer) continue;
        QZ_Layer* above = i + 1 < layersList.size() ? layersList[i + 1].Get() : nullptr;
        lAYER_ID_Next = above ? above->_ID : LAYER_ID::NONE;
        // Layer i puts its screws on the sorting layer that the panels above it use: for i = 2 the
        // panels get "L3" and the screws "L4", which is also the panel name of layer 3.
        SL_Name_Panel = fmt::format("L{}", i + 1);
        SL_Name_Screw = fmt::format("L{}", i + 2);
        layer->SetUpLayer();
        // Later layers go to lower z, so layer 3 moves by -3. The shift is added to the present
        // depth, so a second run would move the layers again.
        AddToLayerZ(layer->transform(), OVERLAP_Z * static_cast<float>(i));
    }
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm) gm->CheckFeatureUnlocked();
    QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
    // Has to follow the loop, in which the panels generate their screws. Covers come after that
    // and are left out on special levels.
    if (sm) sm->ScrewsAdded();
    if (sm && !(gm && gm->isSpecialLevel)) sm->SetScrewCovers();
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->SetPowerVisibility(true);
    if (gm && !gm->_glassOver.empty()) ke::Instantiate(gm->_glassOver, transform());
    QZ_Commons* hub = QZ_Commons::instance.Get();
    // The checks are held back while the hub reports that the home screen is showing.
    if (gm && !(hub && hub->onHome)) gm->Checks_Part1();
}

}  // namespace kelvorn
