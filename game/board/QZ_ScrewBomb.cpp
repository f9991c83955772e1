#include "game/board/QZ_ScrewBomb.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewBomb);

void QZ_ScrewBomb::Reflect(ke::TypeBuilder<QZ_ScrewBomb>& t) {
    t.Field("_counterText", &QZ_ScrewBomb::_counterText)
        .Field("_wickSparks", &QZ_ScrewBomb::_wickSparks)
        .Field("_renderers", &QZ_ScrewBomb::_renderers)
        .Field("_meshText", &QZ_ScrewBomb::_meshText)
        .Field("_particleRenderer", &QZ_ScrewBomb::_particleRenderer);
}

void QZ_ScrewBomb::ShowCounter() {
    if (auto* label = dynamic_cast<ke::TextMesh*>(_counterText.Get())) label->SetText(std::to_string(blastCounter));
    if (counterChanged) counterChanged(blastCounter);
}

void QZ_ScrewBomb::Bomb_Tick() {
    if (hasFused) return;
    --blastCounter;
    ShowCounter();
    if (blastCounter <= 0) {
        Bombo_Blast();
        return;
    }
    if (blastCounter == 1) {
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_timer, nullptr, 0.5f);
        _currentState = BOMB_FINAL;
    } else {
        _currentState = BOMB_COUNTER;
    }
    if (ke::Animator* a = _animator.Get()) a->Play(_currentState);
    if (ke::ParticleSystem* sparks = _wickSparks.Get()) sparks->Play();
}

void QZ_ScrewBomb::Bombo_Blast() {
    if (QZ_BombManager* m = QZ_BombManager::instance.Get()) m->BlastScrew(transform()->position());
    if (QZ_ScrewController* screw = _screwAssigned.Get()) screw->gameObject()->SetActive(false);
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (!gm || gm->isGameOver) return;
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.AppendInterval(1.0f);
    seq.AppendCallback([] {
        if (QZ_GameManager* g = QZ_GameManager::instance.Get()) g->GameOver_Loss(true, GAMEOVER_REASON::BombExploded);
    });
}

void QZ_ScrewBomb::Hide() {
    if (ke::Animator* a = _animator.Get()) a->SetBool(BOMB_IDLE, true);
    gameObject()->SetActive(false);
}

void QZ_ScrewBomb::ShowStatus(bool isActive) {
    if (ke::ParticleSystem* sparks = _wickSparks.Get()) sparks->gameObject()->SetActive(isActive);
    ShowCounter();
}

}  // namespace kelvorn
