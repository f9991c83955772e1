#include "game/screens/QZ_UnlockAt.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Config.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/services/ConnectionChecker.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_UnlockAt);

void QZ_UnlockAt::Reflect(ke::TypeBuilder<QZ_UnlockAt>& t) {
    t.Field("_type", &QZ_UnlockAt::_type)
        .Field("unlockLevel", &QZ_UnlockAt::unlockLevel)
        .Field("_levelText", &QZ_UnlockAt::_levelText)
        .Method("Click_Capture", &QZ_UnlockAt::Click_Capture);
}

void QZ_UnlockAt::Awake() {
    // Each gate's level is tuned in one configuration file per resource,
    // whichever button the padlock sits on.
    if (_type != RESOURCE_TYPE::FREE) ke::ApplyConfig(this, fmt::format("QZ_UnlockAt_{0}", _type));
}

void QZ_UnlockAt::Start() {
    // The quests open at one level the whole game agrees on, whatever the scene says.
    if (_type == RESOURCE_TYPE::QUEST) unlockLevel = QZ_Global::QUEST_UNLOCK_LEVEL;
    if (ke::Text* t = _levelText.Get()) t->text = fmt::format("LVL {0}", unlockLevel);
}

void QZ_UnlockAt::Update() {
    ConnectionChecker* net = ConnectionChecker::instance.Get();
    if (!net || !net->isConnected) return;
    const bool powerUp = _type == RESOURCE_TYPE::SLOTS || _type == RESOURCE_TYPE::HAMMER || _type == RESOURCE_TYPE::TOOLBOX;
    // No unlock message over the level-end popups, nor in the moment before a won level's popup opens.
    if (powerUp)
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get())
            if (gm->isGameOver || gm->IsLevelEnding()) return;
    if (QZ_StatsData::_LevelOn() < unlockLevel) return;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->UnlockedResource(_type);
    SetEnabled(false);
    ke::Destroy(gameObject());
}

void QZ_UnlockAt::Click_Capture() {
    if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get())
        toasts->ShowToast(fmt::format("Unlocks at level {0}", unlockLevel), TOAST_COLOR::GREY);
}

}  // namespace kelvorn
