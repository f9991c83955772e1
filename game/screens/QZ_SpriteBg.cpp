/*
 * Switches two background layers on and off, skipping one that is not set. The moving layer starts
 * hidden and appears only when Show is called with true, so the still layer can stand alone.
 */
#include "game/screens/QZ_SpriteBg.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SpriteBg);

void QZ_SpriteBg::Reflect(ke::TypeBuilder<QZ_SpriteBg>& t) {
    t.Field("_bg", &QZ_SpriteBg::_bg).Field("movingBg", &QZ_SpriteBg::movingBg);
}

namespace {
void SetActive(const ke::Ref<ke::GameObject>& go, bool active) {
    if (ke::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void QZ_SpriteBg::Start() { SetActive(movingBg, false); }

void QZ_SpriteBg::Show(bool withMoving) {
    SetActive(_bg, true);
    SetActive(movingBg, withMoving);
}

void QZ_SpriteBg::Hide(bool) {
    SetActive(_bg, false);
    SetActive(movingBg, false);
}

void QZ_SpriteBg::SetMode() {}

}  // namespace kelvorn
