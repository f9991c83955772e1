#pragma once
// Counts launches and wins and asks for a rating once either count is high
// enough, on the home screen; a submitted rating ends the asking for good.
// The counters live in the preference store under their own keys.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class Popup_Feedback;

class QZ_RateUsManager : public Singleton<QZ_RateUsManager> {
public:
    static constexpr std::string_view LevelsCompletedKey = "LevelsCompleted";
    static constexpr std::string_view LaunchCountKey = "LaunchCount";
    static constexpr std::string_view ShowRateUsKey = "ShowRateUs";
    static constexpr int RequiredLevelsCompleted = 10;
    static constexpr int RequiredLaunchCount = 5;

    ke::Ref<Popup_Feedback> _popup;

    void IncrementLaunchCount();
    void IncrementLevelsCompleted();
    void CheckAndShowRateUsPopup();
    void OnLater();
    void OnRated();
    static bool IsRated();

    static void Reflect(ke::TypeBuilder<QZ_RateUsManager>& t);

protected:
    // Once per launch: the manager outlives every scene load.
    void Start() override { IncrementLaunchCount(); }
};

}  // namespace kelvorn
