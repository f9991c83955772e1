/*
 * Copies the sorting layer name of a panel's renderer to the front and back of its mask's range
 * and switches the mask on; if either reference is missing, nothing is changed.
 */
#include "game/board/QZ_PanelBody.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PanelBody);

void QZ_PanelBody::Reflect(ke::TypeBuilder<QZ_PanelBody>& t) {
    t.Field("_renderer", &QZ_PanelBody::_renderer).Field("_mask", &QZ_PanelBody::_mask);
}

void QZ_PanelBody::SetSortingID() {
    ke::SpriteRenderer* r = _renderer.Get();
    ke::SpriteMask* m = _mask.Get();
    if (!r || !m) return;
    m->frontSortingLayerName = r->sortingLayerName();
    m->backSortingLayerName = r->sortingLayerName();
    m->SetEnabled(true);
}

}  // namespace kelvorn
