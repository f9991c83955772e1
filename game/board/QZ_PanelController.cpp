/*
 * Prepares one panel: finds its body renderer and mask, colours and sorts them together with the
 * shadow, sets the collider's layer masks and makes a screw for each hole. SetBodyColor stores
 * layer_ID, which SetLayerOverRides turns into a physics mask, so the colour has to be set first.
 * GenerateScrews needs a screws manager with a template; it links screw, hole and panel to one
 * another and enters the screw in the lists of the panel, the manager and the parent layer.
 */
#include "game/board/QZ_PanelController.h"

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelShadow.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/Util_CircleCollisionChecker.h"
#include "game/core/Util_ObjectFinder.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PanelController);

void QZ_PanelController::Reflect(ke::TypeBuilder<QZ_PanelController>& t) {
    t.Field("screwParent", &QZ_PanelController::screwParent)
        .Field("slotsList", &QZ_PanelController::slotsList)
        .Field("rendrer_body", &QZ_PanelController::rendrer_body)
        .Field("renderer_mask", &QZ_PanelController::renderer_mask)
        .Field("assignedColor", &QZ_PanelController::assignedColor)
        .Field("material_ID", &QZ_PanelController::material_ID)
        .Field("_Color_Override", &QZ_PanelController::_Color_Override)
        .Field("_Texture_Override", &QZ_PanelController::_Texture_Override);
}

void QZ_PanelController::Awake() {
    // A kinematic body is not moved by gravity or contact forces, so the panel stays where it is
    // until its body type is changed.
    if (auto* rb = GetComponent<ke::Rigidbody2D>()) rb->SetBodyType(ke::RigidbodyType2D::Kinematic);
    polygonCollider = GetComponent<ke::PolygonCollider2D>();
    panelShadow = GetComponentInChildren<QZ_PanelShadow>(true);
}

// Fills only the references that are still empty, so assigned ones win and repeated calls do no
// harm. The renderer is looked up first because a mask found here copies its sprite; a mask that
// was assigned beforehand keeps its own.
void QZ_PanelController::FindBody() {
    ke::Transform* body = transform()->Find("Body");
    if (!rendrer_body && body) {
        if (auto* r = body->GetComponent<ke::SpriteRenderer>()) {
            r->SetEnabled(true);
            rendrer_body = r;
        }
    }
    if (!renderer_mask && body) {
        if (auto* m = body->GetComponent<ke::SpriteMask>()) {
            m->SetEnabled(true);
            if (ke::SpriteRenderer* r = rendrer_body.Get()) m->sprite = r->sprite;
            renderer_mask = m;
        }
    }
}

void QZ_PanelController::SetBodyColor(LAYER_ID _ID) {
    FindBody();
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    std::string panelLayer = lm ? lm->SL_Name_Panel : std::string("L1");
    ke::SpriteRenderer* body = rendrer_body.Get();
    ke::SpriteMask* mask = renderer_mask.Get();
    QZ_PanelShadow* shadow = panelShadow.Get();
    // Shared by both paths below. The shadow's order 998 lies between the mask's 997 and 999,
    // while the body at 1000 lies outside that range and above the shadow; changing one of these
    // numbers means checking the others.
    auto placeBody = [&] {
        if (body) {
            body->SetSortingLayerName(panelLayer);
            body->SetSortingOrder(1000);
        }
        layer_ID = _ID;
        if (mask) {
            mask->frontSortingOrder = 999;
            mask->backSortingOrder = 997;
        }
        if (shadow) shadow->assignedTo = gameObject();
    };
    // A textured panel keeps its own colour and hides its shadow, but still needs the sorting and
    // layer_ID from placeBody.
    if (_Texture_Override) {
        placeBody();
        if (shadow) shadow->gameObject()->SetActive(false);
        return;
    }
    // With _Color_Override the red, green and blue already in assignedColor stay; without an
    // assets manager they stay too. The alpha becomes 0.7 in each case.
    if (!_Color_Override)
        if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) assignedColor = am->GetPanelColor(_ID);
    assignedColor.a = 0.7f;
    if (body) body->color = assignedColor;
    placeBody();
    if (shadow) {
        if (ke::SpriteRenderer* sr = shadow->GetComponent<ke::SpriteRenderer>()) {
            sr->SetSortingLayerName(panelLayer);
            sr->SetSortingOrder(998);
            sr->material().SetColor("_GlassColor", assignedColor);
            sr->material().SetColor("_BorderColor", ke::Color{0.5f, 0.5f, 0.5f, 0.4f});
        }
    }
}

void QZ_PanelController::SetLayerOverRides() {
    ke::PolygonCollider2D* c = polygonCollider.Get();
    if (!c) return;
    ke::LayerMask nothing = ke::Layers::GetMask({"Nothing"});
    // The mask is built from the name of layer_ID, so forces are exchanged only with that one
    // physics layer.
    ke::LayerMask own = ke::Layers::GetMask({ToString(layer_ID)});
    c->SetIncludeLayers(nothing);
    c->SetExcludeLayers(nothing);
    c->SetForceReceiveLayers(own);
    c->SetForceSendLayers(own);
    c->SetContactCaptureLayers(ke::Layers::GetMask({"Default"}));
    c->SetCallbackLayers(nothing);
}

void QZ_PanelController::GenerateScrews() {
    QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
    if (!sm || sm->screwTemplate.empty()) {
        ke::Log::Error("The screw template or the screws' parent is not assigned; panel '{}' gets no screws", name());
        return;
    }
    // Without an assigned parent the screws become siblings of the panel rather than its children.
    if (!screwParent) screwParent = transform()->parent();
    if (slotsList.empty())
        for (ke::GameObject* g : Util_ObjectFinder::FindObjectsByName("Slot", transform())) slotsList.push_back(g);
    screwList.clear();
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    QZ_Layer* layer = parentLayer.Get();
    for (const auto& holeRef : slotsList) {
        ke::GameObject* hole = holeRef.Get();
        if (!hole) continue;
        ke::GameObject* screwObj = ke::Instantiate(sm->screwTemplate, nullptr, hole->transform()->position());
        if (!screwObj) return;  // the template failed to copy; its error is logged
        screwObj->transform()->SetParent(screwParent.Get(), true);
        // The screw takes on the panel's scale here; QZ_ScrewController::MoveIt brings it back to
        // 1 when it leaves the panel.
        screwObj->transform()->SetLocalScale(transform()->localScale());
        auto* screw = screwObj->GetComponent<QZ_ScrewController>();
        if (!screw) {
            ke::Log::Error("The screw template has no QZ_ScrewController");
            // The unusable copy is removed before giving up; screws made for earlier holes stay
            // registered.
            ke::Destroy(screwObj);
            return;
        }
        sm->screwsList.push_back(screw);
        screwList.push_back(screw);
        if (layer) layer->screwControllers.push_back(screw);
        if (lm && lm->lAYER_ID_Next != LAYER_ID::NONE)
            if (auto* checker = screwObj->GetComponent<Util_CircleCollisionChecker>()) checker->SetLayerID(lm->lAYER_ID_Next);
        screw->_panelController = this;
        // The ID is the counter's value before the increment: at 12 the screw gets 12, its hole is
        // named Slot_12 and the counter moves to 13. The screw's CheckValid later compares this
        // counter with the number of screws taken out.
        screw->screwID = sm->totalScrewsCounter++;
        screw->SetSortingLayers();
        if (auto* s = hole->GetComponent<QZ_Slot>()) {
            hole->SetName(fmt::format("Slot_{}", screw->screwID));
            s->SetSortingLayer();
            s->screwAssigned = screw;
            // The screw already sits in this hole, so both flags are set at once; in flight a slot
            // is booked at take-off and occupied on arrival.
            s->isBooked = true;
            s->isOccupied = true;
            s->_panelController = this;
            if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) {
                if (ke::SpriteRenderer* r = s->_spriteRenderer.Get()) r->sprite = am->slot_hole;
                if (ke::SpriteMask* m = s->_spriteMask.Get()) m->sprite = am->slot_mask;
            }
            screw->slot = s;
        }
    }
}

}  // namespace kelvorn
