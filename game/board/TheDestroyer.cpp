#include "game/board/TheDestroyer.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/QZ_LevelProgress.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(TheDestroyer);

void TheDestroyer::OnCollisionEnter2D(const ke::Collision2D& collision) {
    if (collision.collider) TheDestroyerAction(collision.collider->gameObject());
}

void TheDestroyer::OnTriggerEnter2D(ke::Collider2D* other) {
    if (other) TheDestroyerAction(other->gameObject());
}

void TheDestroyer::TheDestroyerAction(ke::GameObject* object) {
    // A panel of many pieces, or one touching by collision and trigger in one
    // step, is removed (and counted) once.
    if (!object || object->IsDestroyed()) return;
    if (auto* panel = object->GetComponent<QZ_PanelController>()) {
        if (QZ_LevelProgress* progress = QZ_LevelProgress::instance.Get())
            if (ke::SpriteRenderer* body = panel->rendrer_body.Get()) progress->SetSprite(body->sprite);
    }
    ke::Destroy(object);
    if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get()) sm->ScrewActivation();
}

}  // namespace kelvorn
