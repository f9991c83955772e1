/*
 * Builds a layer in two stages. SetUpLayer holds the panels still, dresses them, has them make
 * their screws and hides the layer; SetupComplete shows it 0.1 s later and hands the panels to the
 * physics. _ID must be set beforehand, since panel colours and names come from it.
 */
#include "game/board/QZ_Layer.h"

#include <fmt/format.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/Util_LayerOverride.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Layer);

void QZ_Layer::Reflect(ke::TypeBuilder<QZ_Layer>& t) {
    t.Field("_ID", &QZ_Layer::_ID).Field("panelControllers", &QZ_Layer::panelControllers);
}

// May run repeatedly, from Start and SetupComplete: an existing override or a filled panel list is
// kept.
void QZ_Layer::EnsureReady() {
    if (!GetComponent<Util_LayerOverride>()) gameObject()->AddComponent<Util_LayerOverride>();
    if (panelControllers.empty())
        for (QZ_PanelController* p : GetComponentsInChildren<QZ_PanelController>()) panelControllers.push_back(p);
}

void QZ_Layer::Start() { EnsureReady(); }

void QZ_Layer::SetUpLayer() {
    if (panelControllers.empty())
        for (QZ_PanelController* p : GetComponentsInChildren<QZ_PanelController>()) panelControllers.push_back(p);
    for (const auto& ref : panelControllers) {
        QZ_PanelController* panel = ref.Get();
        if (!panel) continue;
        ke::Vec3 lp = panel->transform()->localPosition();
        panel->transform()->SetLocalPosition({lp.x, lp.y, 0});
        panel->parentLayer = this;
        // A kinematic body ignores gravity, so no panel drops before SetupComplete makes it
        // dynamic.
        if (auto* rb = panel->GetComponent<ke::Rigidbody2D>()) rb->SetBodyType(ke::RigidbodyType2D::Kinematic);
        panel->SetBodyColor(_ID);
        panel->SetLayerOverRides();
        panel->gameObject()->SetName(fmt::format("Panel_{}", ToString(_ID)));
        panel->GenerateScrews();
    }
    // Off until complete; the layer's screws hang below it, so they wait too.
    gameObject()->SetActive(false);
    KE_INVOKE(SetupComplete, 0.1f);
}

void QZ_Layer::SetupComplete() {
    gameObject()->SetActive(true);
    // Guarantees the Util_LayerOverride that the next line uses without a null check.
    EnsureReady();
    GetComponent<Util_LayerOverride>()->SetLayer(static_cast<int>(_ID));
    for (const auto& ref : panelControllers)
        if (QZ_PanelController* panel = ref.Get())
            if (auto* rb = panel->GetComponent<ke::Rigidbody2D>()) rb->SetBodyType(ke::RigidbodyType2D::Dynamic);
}

}  // namespace kelvorn
