/*
 * Looks up colours for screws and panels in two tables and plays the glass-break effect with its
 * sound. Both lookups shift the enum value to the table's numbering, which starts at 1 here, and
 * fall back to white.
 */
#include "game/board/QZ_AssetsManager.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_AssetsManager);

void QZ_AssetsManager::Reflect(ke::TypeBuilder<QZ_AssetsManager>& t) {
    t.Field("color_Screws", &QZ_AssetsManager::color_Screws)
        .Field("color_Panels", &QZ_AssetsManager::color_Panels)
        .Field("panel_shatter", &QZ_AssetsManager::panel_shatter)
        .Field("screw_plus", &QZ_AssetsManager::screw_plus)
        .Field("screw_star", &QZ_AssetsManager::screw_star)
        .Field("slot_hole", &QZ_AssetsManager::slot_hole)
        .Field("slot_mask", &QZ_AssetsManager::slot_mask)
        .Field("featureData", &QZ_AssetsManager::featureData);
}

ke::Color QZ_AssetsManager::GetScrewColor(COLOR_TYPE userColor) const {
    int c = static_cast<int>(userColor);
    // Values 0 to 21 read entries 1 to 22. Outside that range an error is logged, while a missing
    // table gives white without one.
    if (c < 0 || c > 21) {
        ke::Log::Error("Unhandled color enum: {}", c);
        return ke::Color::White();
    }
    return color_Screws ? color_Screws->Get(c + 1) : ke::Color::White();
}

ke::Color QZ_AssetsManager::GetPanelColor(LAYER_ID iD) const {
    int id = static_cast<int>(iD);
    // Layers 6 to 15 read entries 1 to 10; any other layer is white, with nothing logged.
    if (id < 6 || id > 15 || !color_Panels) return ke::Color::White();
    return color_Panels->Get(id - 5);
}

void QZ_AssetsManager::Show_PanelShatter(ke::Vec3 parentPos, ke::Color shatterColor) {
    // The colour goes on this copy of the effect, never on the shared template.
    ke::GameObject* fx = ke::Instantiate(panel_shatter, nullptr, ke::Vec3{parentPos.x, parentPos.y, -10.0f});
    if (fx)
        for (auto* ps : fx->GetComponentsInChildren<ke::ParticleSystem>(true)) ps->startColor = shatterColor;
    // Independent of the copy above: the sound still plays if no effect was made.
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get())
        hm->PlayEffect(hm->sfx_glassBreak, hm->hfx_glassBreak, 0.5f);
}

}  // namespace kelvorn
