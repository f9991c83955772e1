#pragma once
// One coloured glass plate of a layer: its colour, sorting, physics contacts
// and the screws made for its holes.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class SpriteRenderer;
class SpriteMask;
class PolygonCollider2D;
}  // namespace ke

namespace kelvorn {

class QZ_Layer;
class QZ_PanelShadow;
class QZ_ScrewController;

class QZ_PanelController : public ke::Component {
public:
    LAYER_ID layer_ID = LAYER_ID::NONE;
    ke::Ref<QZ_Layer> parentLayer;
    ke::Ref<ke::Transform> screwParent;
    std::vector<ke::Ref<ke::GameObject>> slotsList;
    ke::Ref<ke::SpriteRenderer> rendrer_body;
    ke::Ref<ke::SpriteMask> renderer_mask;
    std::vector<ke::Ref<QZ_ScrewController>> screwList;
    ke::Color assignedColor = ke::Color::White();
    ke::Ref<ke::PolygonCollider2D> polygonCollider;
    ke::Ref<QZ_PanelShadow> panelShadow;
    PANEL_MATERIAL material_ID = PANEL_MATERIAL::BASE;
    bool _Color_Override = false;
    bool _Texture_Override = false;

    void SetBodyColor(LAYER_ID _ID);
    void SetLayerOverRides();
    void GenerateScrews();

    static void Reflect(ke::TypeBuilder<QZ_PanelController>& t);

protected:
    void Awake() override;

private:
    void FindBody();
};

}  // namespace kelvorn
