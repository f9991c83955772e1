/*
 * Applies the layer recursively, parent before children.
 */
#include "game/board/Util_LayerOverride.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_LayerOverride);

void Util_LayerOverride::SetLayer(int layer) { Apply(gameObject(), layer); }

void Util_LayerOverride::Apply(ke::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (ke::Transform* child : go->transform()->children()) {
        int l = child->gameObject()->layer();
        // Only children are tested, so the starting object is changed even from layer 5 or 26.
        if (l == 5 || l == 26) continue;
        Apply(child->gameObject(), layer);
    }
}

}  // namespace kelvorn
