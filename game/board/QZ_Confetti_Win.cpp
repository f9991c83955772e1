#include "game/board/QZ_Confetti_Win.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Confetti_Win);

void QZ_Confetti_Win::Reflect(ke::TypeBuilder<QZ_Confetti_Win>& t) {
    t.Field("left_Confetti", &QZ_Confetti_Win::left_Confetti)
        .Field("right_Confetti", &QZ_Confetti_Win::right_Confetti)
        .Method("PlayConfetti", &QZ_Confetti_Win::PlayConfetti);
}

namespace {
// Each side is an effect of a few coloured streams; all of them go off.
void PlayEffect(ke::ParticleSystem* effect, ke::Vec3 corner) {
    if (!effect) return;
    effect->transform()->SetPosition(corner);
    for (ke::ParticleSystem* ps : effect->GetComponentsInChildren<ke::ParticleSystem>(true)) ps->Play();
}
}  // namespace

void QZ_Confetti_Win::PlayConfetti() {
    // Levels frame their own camera, so the corners are found at the win.
    ke::Vec3 left{-5.4f, -9.6f, 0}, right{5.4f, -9.6f, 0};
    if (ke::Camera* cam = ke::Camera::main()) {
        const ke::Vec3 c = cam->transform()->position();
        const float h = cam->orthographicSize, w = h * cam->aspect();
        left = {c.x - w, c.y - h, 0};
        right = {c.x + w, c.y - h, 0};
    }
    PlayEffect(left_Confetti.Get(), left);
    PlayEffect(right_Confetti.Get(), right);
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_ConfettiWin();
}

}  // namespace kelvorn
