/*
 * Counts a screw's bomb down by one on each tick and, when the count runs out, takes the screw off
 * the board and schedules the loss of the level. hasFused and hasExploded both end the countdown:
 * a later tick just stops the animator. QZ_ScrewController sets hasFused before it has the bombs
 * ticked, so taking a screw out spares its own bomb that tick.
 */
#include "game/board/QZ_ScrewBomb.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ToolBoxManager.h"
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

// The label is held as a general component; if it is not a TextMesh, the text is skipped but
// counterChanged is still called.
void QZ_ScrewBomb::ShowCounter() {
    if (auto* label = dynamic_cast<ke::TextMesh*>(_counterText.Get())) label->SetText(std::to_string(blastCounter));
    if (counterChanged) counterChanged(blastCounter);
}

bool QZ_ScrewBomb::IsLive() const { return !hasFused && !hasExploded && gameObject()->activeInHierarchy(); }

void QZ_ScrewBomb::Bomb_Tick() {
    if (ke::Animator* a = _animator.Get()) a->Stop();
    if (!IsLive()) return;
    --blastCounter;
    ShowCounter();
    // From 7, the sixth tick leaves 1 and starts the final animation with its sound; the seventh
    // reaches 0 and blasts.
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
    if (hasExploded) return;
    // Set before anything else is called, so a call that leads back here stops at the check above.
    hasExploded = true;
    if (QZ_BombManager* m = QZ_BombManager::instance.Get()) m->BlastScrew(transform()->position());
    if (QZ_ScrewController* screw = _screwAssigned.Get()) screw->gameObject()->SetActive(false);
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (!gm) return;
    // Any other loss of this level in the coming second must not offer a
    // paid continue on a board whose bomb screw is gone.
    gm->lostByBomb = true;
    if (gm->isGameOver) return;
    // The loss belongs to this level: the sequence goes with the bomb when the
    // level scene is unloaded (restart, leaving), and a won level keeps its win.
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.AppendInterval(1.0f);
    // Nothing is captured: the managers are looked up when the second is over, and a victory
    // declared by then cancels the loss.
    seq.AppendCallback([] {
        if (QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get(); tbm && tbm->VictoryDeclared()) return;
        if (QZ_GameManager* g = QZ_GameManager::instance.Get()) g->GameOver_Loss(true, GAMEOVER_REASON::BombExploded);
    });
    seq.SetTarget(ke::Ref<ke::Object>(this));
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
