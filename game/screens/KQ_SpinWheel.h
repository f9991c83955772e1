#pragma once
// The daily spin wheel: one spin every 24 hours; the wheel turns in two eased
// stages so the drawn segment stops under the pointer, then pays it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/QZ_Timer.h"
#include "game/data/SpinWheelData.h"

namespace ke {
class AudioClip;
}

namespace kelvorn {

class KQ_SpinWheelItem;

class KQ_SpinWheel : public ke::Component {
public:
    static constexpr std::string_view kLastSpinKey = "DailySpinParent";
    static constexpr int kCooldownHours = 24;

    SpinWheelData _data;
    ke::Ref<QZ_Timer> _timer;
    ke::Ref<ke::RectTransform> wheel;
    ke::Ref<ke::Button> spinButton;
    float accelerationDuration = 1;
    float spinDuration = 4;
    float slowDownDuration = 2;
    const ke::AudioClip* sfx_startSpin = nullptr;
    const ke::AudioClip* sfx_SpinEnd = nullptr;
    ke::Ref<ke::ParticleSystem> spinParticles;
    ke::Ref<ke::ParticleSystem> winParticles;
    std::vector<ke::Ref<KQ_SpinWheelItem>> items;
    ke::Ref<KQ_SpinWheelItem> spinReward;
    ke::Ref<ke::GameObject> _indicator;
    // The full turns of the current spin (5 to 7), kept for the look and tests.
    int turns = 0;

    virtual void Show();
    void Hide();
    // The close control: refused while a spin runs, so a spin always ends on an open wheel.
    void Click_Close();
    void StartSpin();
    void TestSpin() { StartSpin(); }
    void DecideSpinReward();
    void PlayParticleEffect(ke::ParticleSystem* effect);
    void AnimateWheelScale();
    void GrantReward();
    void TimerComplete();
    bool Spinning() const { return spinning_; }

    static void Reflect(ke::TypeBuilder<KQ_SpinWheel>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    bool EveryViewBound() const;
    void SpinEnded();
    bool spinning_ = false;
    ke::Sequence spin_;
    ke::Sequence pulse_;
};

}  // namespace kelvorn
