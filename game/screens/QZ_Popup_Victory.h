#pragma once
// The win: the coin reward and the time taken; banks the reward, advances
// the level counter of the level's kind and returns home.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/QZ_FeatureProgress.h"
#include "game/screens/QZ_RewardGuage.h"

namespace kelvorn {

class QZ_Popup_Victory : public ke::Component {
public:
    ke::Ref<ke::Text> _txtCoins;
    ke::Ref<QZ_RewardGuage> rewardGuage;
    ke::Ref<QZ_FeatureProgress> featureProgress;
    int rewardValue = 0;
    // A leave or a multiplier ad is under way: further taps are ignored.
    bool _hasClicked = false;
    float animationTime = 0.3f;
    ke::Ref<ke::Button> _btnContinue;
    ke::Ref<ke::Button> _btnMultiply;
    ke::Ref<ke::Text> _txtCompletedIn;
    ke::Ref<ke::GameObject> _specialBadge;
    int shownCount = 0;

    virtual void Show();
    void Hide();
    void Click_Continue();
    // The gauge's needle stopped on `multiplier`: a rewarded ad multiplies the reward.
    void SetMultiplier(float multiplier);
    void Reset();
    void SetRewards();
    void NextLevel();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Victory>& t);

protected:
    void Awake() override;

private:
    void MultiplierOutcome(int status, float multiplier);
    int BaseReward() const;
    ke::Sequence slide_;
    ke::Sequence nextLevel_;
};

}  // namespace kelvorn
