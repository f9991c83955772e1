/*
 * Refits the rope sprite to its two handles every frame, and starts a one-time fall when either is
 * missing.
 */
#include "game/board/Util_RopeLine.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_ScrewRope.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_RopeLine);

void Util_RopeLine::Reflect(ke::TypeBuilder<Util_RopeLine>& t) { t.Field("width", &Util_RopeLine::width); }

void Util_RopeLine::LateUpdate() {
    QZ_ScrewRope* rope = GetComponent<QZ_ScrewRope>();
    if (!rope) return;
    ke::SpriteRenderer* line = rope->_renderer.Get();
    if (!line) return;
    ke::GameObject* h1 = rope->handle1.Get();
    ke::GameObject* h2 = rope->handle2.Get();
    if (!h1 || !h2) {
        // The tweens are started once; later frames leave the line to them.
        if (falling_) return;
        falling_ = true;
        ke::Transform* t = line->transform();
        ke::DOMoveY(t, t->position().y - 9.0f, 1.6f).SetEase(ke::Ease::InQuad);
        ke::DORotate(t, t->eulerAngles() + ke::Vec3{0, 0, 35.0f}, 1.6f).SetEase(ke::Ease::InQuad);
        // The delay of 0.4 plus 1.2 seconds ends the fade together with the 1.6-second fall.
        ke::DOFade(line, 0.0f, 1.2f).SetDelay(0.4f);
        return;
    }
    ke::Vec3 a = h1->transform()->position(), b = h2->transform()->position();
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    ke::Transform* t = line->transform();
    t->SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, a.z});
    // Converts radians to degrees and subtracts 90 because the sprite runs along y: a handle
    // straight above gives 90 - 90 = 0.
    t->SetEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f - 90.0f});
    ke::Vec3 s = t->lossyScale();
    // Size is divided by the world scale, so a width of 0.16 at scale 2 is set as 0.08. A scale
    // near zero counts as 1 to avoid dividing by it.
    float sx = std::fabs(s.x) > 1e-6f ? std::fabs(s.x) : 1.0f, sy = std::fabs(s.y) > 1e-6f ? std::fabs(s.y) : 1.0f;
    line->size = {width / sx, length / sy};
}

}  // namespace kelvorn
