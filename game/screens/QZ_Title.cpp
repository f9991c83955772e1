/*
 * Passes through the title scene a tenth of a second after Start, storing the first-run settings
 * on the way to the home scene.
 */
#include "game/screens/QZ_Title.h"

#include "game/core/InfoMaster.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Title);

void QZ_Title::Start() { KE_INVOKE(Click_Home, 0.1f); }

void QZ_Title::Click_Home() {
    // The stored flag lets this block run once, so later starts leave the player's own haptics and
    // notification choices alone.
    if (!QZ_StatsData::_WelcomeUser()) {
        QZ_StatsData::_WelcomeUser(true);
        QZ_StatsData::_Haptics(true);
        QZ_StatsData::_Notifications(true);
        // The first day of the seven-day reward cycle.
        QZ_TimeManager::instance->SaveTime(QZ_Global::KEY_DAILY);
    }
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    sm->StartRoutine(sm->LoadSceneAsync(InfoMaster::Instance()->scene_home));
}

}  // namespace kelvorn
