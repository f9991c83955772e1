// The game's shared materials, by the names its templates give them.
#include "game/art/GameArt.h"

#include "engine/render/Material.h"

namespace kelvorn {

void RegisterGameMaterials() {
    // Under each glass panel: its colour darkened, outlined in grey.
    ke::Material shadow("PanelShadow", ke::ShapePainter::GlassShadow);
    shadow.SetColor("_GlassColor", ke::Color(1, 1, 1, 0.7f));
    shadow.SetColor("_BorderColor", ke::Color(0.5f, 0.5f, 0.5f, 0.4f));
    ke::Materials::Add(shadow);
    // A screw head draws in the colour its screw writes into _BaseColor.
    ke::Material top("ScrewTop");
    top.SetColor("_BaseColor", ke::Color::White());
    ke::Materials::Add(top);
    ke::Material tinted("Tinted");
    tinted.SetColor("_MainColor", ke::Color::White());
    ke::Materials::Add(tinted);
    // The wooden levels' planks.
    ke::Material wood("Wood", ke::ShapePainter::Wood);
    wood.SetColor("_GrainColor", ke::Color(0.36f, 0.2f, 0.09f, 0.55f));
    ke::Materials::Add(wood);
}

}  // namespace kelvorn
