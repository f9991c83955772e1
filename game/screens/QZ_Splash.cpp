/*
 * Waits a tenth of a second after Start, then loads the title scene.
 */
#include "game/screens/QZ_Splash.h"

#include "game/core/InfoMaster.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Splash);

void QZ_Splash::Start() { KE_INVOKE(Click_Title, 0.1f); }

void QZ_Splash::Click_Title() {
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    // The load runs as the scene manager's routine, not this component's.
    sm->StartRoutine(sm->LoadSceneAsync(InfoMaster::Instance()->scene_title));
}

}  // namespace kelvorn
