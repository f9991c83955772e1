/*
 * Shows one of two backdrops according to the stored night mode setting, first applied at Start.
 */
#include "game/screens/QZ_CanvasBg.h"

#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_CanvasBg);

void QZ_CanvasBg::Reflect(ke::TypeBuilder<QZ_CanvasBg>& t) {
    t.Field("lightModeBg", &QZ_CanvasBg::lightModeBg).Field("darkModeBg", &QZ_CanvasBg::darkModeBg);
}

void QZ_CanvasBg::Start() {
    parentCavas = gameObject()->GetComponent<ke::Canvas>();
    SetMode();
}

// Nothing here watches the setting, so this must be called again after it changes.
void QZ_CanvasBg::SetMode() {
    bool night = QZ_StatsData::_NightMode();
    if (ke::GameObject* light = lightModeBg.Get()) light->SetActive(!night);
    if (ke::GameObject* dark = darkModeBg.Get()) dark->SetActive(night);
}

}  // namespace kelvorn
