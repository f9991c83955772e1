#pragma once
// The seven-day reward: seven day cards, one claim a day with a 24-hour
// cool-down between normal claims; missed days are claimed through an ad.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "game/core/QZ_Timer.h"
#include "game/data/DailyBonus7.h"

namespace kelvorn {

class QZ_Daily7_Item;

class QZ_Popup_Daily7 : public ke::Component {
public:
    // Stamp of the last normal claim: the cool-down runs 24 hours from it.
    static constexpr std::string_view kLastClaimKey = "DailyRewardsParent";
    static constexpr int kCooldownHours = 24;

    std::vector<ke::Ref<QZ_Daily7_Item>> _list;
    DailyBonus7 dailyBonusData;
    float animationTime = 0.3f;
    ke::Ref<QZ_Timer> _timer;
    ke::Ref<ke::GameObject> _indicator;
    int shownCount = 0;

    virtual void Show();
    void Hide();
    void SetUI();
    void RewardClaimed();
    // The cool-down read from the saved stamp, so painting and tapping agree
    // even before the countdown has ticked.
    static bool CooldownRunning();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Daily7>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void RepaintCards();
    void ShowCountdownRow();
    ke::Ref<ke::GameObject> countdownRow_;
    ke::Sequence slide_;
};

}  // namespace kelvorn
