/*
 * Places the shadow 0.15 units away from its parent's position, on Start and on each later call of
 * UpdateShadowPosition.
 */
#include "game/board/QZ_PanelShadow.h"

#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PanelShadow);

void QZ_PanelShadow::Reflect(ke::TypeBuilder<QZ_PanelShadow>& t) {
    t.Field("lightDirection", &QZ_PanelShadow::lightDirection).Field("_renderer", &QZ_PanelShadow::_renderer);
}

void QZ_PanelShadow::Start() { UpdateShadowPosition(); }

void QZ_PanelShadow::UpdateShadowPosition() {
    // A direction of almost no length becomes zero, as normalising it would divide by nearly
    // nothing; the length of lightDirection does not affect the offset.
    ke::Vec3 d = lightDirection.Length() > 1e-5f ? lightDirection.Normalized() : ke::Vec3{};
    ke::Quat r = ke::Quat::LookRotation(d, {0, 1, 0});
    ke::Transform* parent = transform()->parent();
    ke::Vec3 base = parent ? parent->position() : ke::Vec3{};
    transform()->SetPosition(base + (r * ke::Vec3{0, -1, 0}) * 0.15f);
}

}  // namespace kelvorn
