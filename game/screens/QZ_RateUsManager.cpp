/*
 * Keeps the launch and win counts in the preference store and decides when to show the rating
 * popup. Once a rating is stored, counting, prompting and clearing all return early. Until then
 * each prompt clears both counts, so the next one has to be reached from zero.
 */
#include "game/screens/QZ_RateUsManager.h"

#include "engine/prefs/Prefs.h"
#include "game/screens/Popup_Feedback.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RateUsManager);

void QZ_RateUsManager::Reflect(ke::TypeBuilder<QZ_RateUsManager>& t) {
    t.Field("_popup", &QZ_RateUsManager::_popup)
        .Method("IncrementLaunchCount", &QZ_RateUsManager::IncrementLaunchCount)
        .Method("IncrementLevelsCompleted", &QZ_RateUsManager::IncrementLevelsCompleted)
        .Method("CheckAndShowRateUsPopup", &QZ_RateUsManager::CheckAndShowRateUsPopup)
        .Method("OnLater", &QZ_RateUsManager::OnLater)
        .Method("OnRated", &QZ_RateUsManager::OnRated);
}

// Only 1 is ever written; anything else is read as not rated.
bool QZ_RateUsManager::IsRated() {
    return ke::Prefs::HasKey(ShowRateUsKey) && ke::Prefs::GetInt(ShowRateUsKey) == 1;
}

void QZ_RateUsManager::IncrementLaunchCount() {
    if (IsRated()) return;
    ke::Prefs::SetInt(LaunchCountKey, ke::Prefs::GetInt(LaunchCountKey, 0) + 1);
}

void QZ_RateUsManager::IncrementLevelsCompleted() {
    if (IsRated()) return;
    ke::Prefs::SetInt(LevelsCompletedKey, ke::Prefs::GetInt(LevelsCompletedKey, 0) + 1);
}

// Either count is enough: 3 wins with 5 launches prompts, while 9 wins with 4 launches does not.
// The counts are cleared even when no popup is bound.
void QZ_RateUsManager::CheckAndShowRateUsPopup() {
    if (IsRated()) return;
    const int wins = ke::Prefs::GetInt(LevelsCompletedKey, 0);
    const int launches = ke::Prefs::GetInt(LaunchCountKey, 0);
    if (wins < RequiredLevelsCompleted && launches < RequiredLaunchCount) return;
    if (Popup_Feedback* popup = _popup.Get()) popup->Show();
    // The next prompt needs another round of wins or launches, answered or not.
    OnLater();
}

// Deleted keys read back as 0 through the default given to GetInt.
void QZ_RateUsManager::OnLater() {
    if (IsRated()) return;
    ke::Prefs::DeleteKey(LevelsCompletedKey);
    ke::Prefs::DeleteKey(LaunchCountKey);
}

void QZ_RateUsManager::OnRated() { ke::Prefs::SetInt(ShowRateUsKey, 1); }

}  // namespace kelvorn
