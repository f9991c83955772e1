/*
 * Runs one spin from setup to payout. Awake collects the segment views and the countdown, and Show
 * pairs each view with a reward and enables the button only when the cooldown allows it. StartSpin
 * draws the result before the wheel moves, so the animation merely turns to a segment already held
 * in spinReward. When the tween completes, SpinEnded plays the effects, pays through GrantReward
 * and releases the spinning_ flag, which until then blocks Show, Click_Close and another spin.
 */
#include "game/screens/KQ_SpinWheel.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/KQ_GiftCard.h"
#include "game/screens/KQ_SpinWheelItem.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_ResourseItem.h"
#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(KQ_SpinWheel);

void KQ_SpinWheel::Reflect(ke::TypeBuilder<KQ_SpinWheel>& t) {
    t.Field("accelerationDuration", &KQ_SpinWheel::accelerationDuration)
        .Field("spinDuration", &KQ_SpinWheel::spinDuration)
        .Field("slowDownDuration", &KQ_SpinWheel::slowDownDuration)
        .Method("Show", &KQ_SpinWheel::Show)
        .Method("Click_Close", &KQ_SpinWheel::Click_Close)
        .Method("StartSpin", &KQ_SpinWheel::StartSpin)
        .Method("TimerComplete", &KQ_SpinWheel::TimerComplete);
}

void KQ_SpinWheel::Awake() {
    _data = SpinWheelData::Load();
    if (ke::Transform* w = transform()->Find("Card/Wheel")) wheel = w->AsRect();
    spinButton = popup::Part<ke::Button>(this, "Card/Spin");
    // Segments are numbered from 1 and the search stops at the first missing one: with Seg1, Seg2
    // and Seg4, just two views are collected. Their order must match the reward list, since Show
    // pairs the two by index.
    for (int i = 1;; ++i) {
        auto* view = popup::Part<KQ_SpinWheelItem>(this, fmt::format("Card/Wheel/Seg{}", i));
        if (!view) break;
        items.emplace_back(view);
    }
    if (ke::Text* text = popup::Part<ke::Text>(this, "Card/Countdown/Time")) {
        QZ_Timer* timer = text->gameObject()->AddComponent<QZ_Timer>();
        timer->_timerText = text;
        timer->hasHours = true;
        _timer = timer;
        // The listener holds a Ref and checks it on firing, so a timer that outlives the wheel
        // calls nothing.
        ke::Ref<KQ_SpinWheel> self(this);
        timer->OnTimerComplete.AddListener([self] {
            if (KQ_SpinWheel* w = self.Get()) w->TimerComplete();
        });
    }
    popup::OnTap(this, "Card/Close", &KQ_SpinWheel::Click_Close);
}

void KQ_SpinWheel::Start() { popup::OnTap(this, "Card/Spin", &KQ_SpinWheel::StartSpin); }

// True only when there is at least one segment and every one is alive and holds reward data.
// StartSpin relies on this to draw from a non-empty list.
bool KQ_SpinWheel::EveryViewBound() const {
    if (items.empty()) return false;
    for (const auto& ref : items) {
        const KQ_SpinWheelItem* view = ref.Get();
        if (!view || !view->_data) return false;
    }
    return true;
}

void KQ_SpinWheel::Show() {
    // Reopening mid-spin would reset the wheel under the running spin.
    if (spinning_) return;
    // Spin targets are absolute angles measured from zero, so the rotation left by an earlier spin
    // is cleared here.
    if (ke::RectTransform* w = wheel.Get()) w->SetLocalEulerAngles({0, 0, 0});
    spinReward = nullptr;
    // Rewards are bound only if the counts match. With 8 rewards and 7 views none is bound,
    // EveryViewBound stays false and the spin button remains disabled.
    if (_data.rewardItems.size() == items.size())
        for (size_t i = 0; i < items.size(); ++i)
            if (KQ_SpinWheelItem* view = items[i].Get()) view->SetData(_data.rewardItems[i]);
    gameObject()->SetActive(true);
    QZ_Timer* timer = _timer.Get();
    if (timer) timer->StartTimer(QZ_TimeManager::Instance()->GetTimeRemaining(kLastSpinKey, kCooldownHours, 0));
    // Evaluated after the views are filled and the timer started, because it depends on both.
    if (ke::Button* b = spinButton.Get()) b->interactable = !(timer && timer->isActive) && EveryViewBound();
}

void KQ_SpinWheel::Hide() { gameObject()->SetActive(false); }

void KQ_SpinWheel::Click_Close() {
    if (spinning_) return;
    Hide();
    popup::Tap();
}

void KQ_SpinWheel::TimerComplete() {
    QZ_Timer* timer = _timer.Get();
    if (ke::Button* b = spinButton.Get()) b->interactable = !(timer && timer->isActive) && EveryViewBound();
}

// Range excludes its upper bound: with 8 views, Range(0, 7) gives an index from 0 to 6. The caller
// must make sure that items is not empty.
void KQ_SpinWheel::DecideSpinReward() {
    const int count = static_cast<int>(items.size());
    // The last view is the wheel's showpiece: the draw never reaches it.
    spinReward = items[ke::Random::Shared().Range(0, count - 1)];
}

void KQ_SpinWheel::PlayParticleEffect(ke::ParticleSystem* effect) {
    if (effect) effect->Play();
}

void KQ_SpinWheel::StartSpin() {
    // An unbound view has nothing to pay; a second tap would pay twice.
    if (spinning_ || !EveryViewBound()) return;
    // The button's state also carries the cooldown, so calls that do not come from a tap, such as
    // TestSpin, are refused here too.
    if (ke::Button* b = spinButton.Get())
        if (!b->interactable) return;
    DecideSpinReward();
    KQ_SpinWheelItem* chosen = spinReward.Get();
    ke::RectTransform* w = wheel.Get();
    // Must come before spinning_ is set: only SpinEnded clears that flag, so returning later would
    // leave the wheel unable to spin, reopen or close.
    if (!chosen || !w) return;
    const float a = chosen->angle;
    turns = ke::Random::Shared().Range(5, 8);
    spinning_ = true;
    if (ke::Button* b = spinButton.Get()) b->interactable = false;
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(sfx_startSpin, nullptr, 0.5f);
    PlayParticleEffect(spinParticles.Get());
    // Turning the wheel back by the segment's own angle brings that segment to zero, and whole
    // turns do not change where it stops. For an angle of 90 and 5 turns the total is 1890: the
    // first stage ends at -630 and the second at -1890, which is the same position as -90.
    const float total = a + 360.0f * static_cast<float>(turns);
    ke::Ref<KQ_SpinWheel> self(this);
    spin_ = ke::Tweens::Sequence();
    // FullAngle keeps the whole turns; a shortest-path rotation would drop them. Both stages take
    // absolute targets, so the second continues from where the first ended.
    spin_.Append(ke::DOLocalRotate(w, {0, 0, -total / 3}, accelerationDuration, ke::RotateMode::FullAngle).SetEase(ke::Ease::InQuad))
        .Append(ke::DOLocalRotate(w, {0, 0, -total}, spinDuration, ke::RotateMode::FullAngle).SetEase(ke::Ease::OutQuad))
        .OnComplete([self] {
            if (KQ_SpinWheel* wh = self.Get()) wh->SpinEnded();
        });
}

// The flag is cleared last, so the wheel still counts as spinning while the reward is paid.
void KQ_SpinWheel::SpinEnded() {
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(sfx_SpinEnd, nullptr, 0.5f);
    PlayParticleEffect(winParticles.Get());
    AnimateWheelScale();
    GrantReward();
    spinning_ = false;
}

// Pulses the won segment's icon up to 1.2 and back to 1.0, 0.2 seconds each way.
void KQ_SpinWheel::AnimateWheelScale() {
    KQ_SpinWheelItem* chosen = spinReward.Get();
    ke::UIImage* icon = chosen ? chosen->_icon.Get() : nullptr;
    if (!icon) return;
    pulse_ = ke::Tweens::Sequence();
    pulse_.Append(ke::DOScale(icon->transform(), 1.2f, 0.2f).SetEase(ke::Ease::OutQuad))
        .Append(ke::DOScale(icon->transform(), 1.0f, 0.2f).SetEase(ke::Ease::InQuad));
}

// Pays whatever spinReward points to and restarts the cooldown. Nothing here remembers an earlier
// payment, so it must run once per spin, as SpinEnded does.
void KQ_SpinWheel::GrantReward() {
    KQ_SpinWheelItem* chosen = spinReward.Get();
    if (!chosen || !chosen->_data) return;
    const SpinWheel_Item& item = *chosen->_data;
    auto toast = [](const std::string& text, TOAST_COLOR color) {
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast(text, color);
    };
    // Takes a pointer to a top bar member, so energy and coins share one routine. The value is
    // handed to the fly-by rather than added to a balance here.
    auto fly = [&](ke::Ref<QZ_ResourseItem> QZ_TopBar::*counter) {
        QZ_TopBar* bar = QZ_TopBar::instance.Get();
        QZ_ResourseItem* target = bar ? (bar->*counter).Get() : nullptr;
        ke::UIImage* to = target ? target->_icon.Get() : nullptr;
        ke::UIImage* from = chosen->_icon.Get();
        FlyByUI* flyBy = FlyByUI::instance.Get();
        if (flyBy && to && from) flyBy->AnimateCoins(item.value, item.type, from->transform()->AsRect(), to->transform()->AsRect(), to->sprite);
    };
    switch (item.type) {
        case RESOURCE_TYPE::ENERGY: fly(&QZ_TopBar::_energy); break;
        case RESOURCE_TYPE::COIN: fly(&QZ_TopBar::_coins); break;
        case RESOURCE_TYPE::SLOTS:
            // The inner call reads the stored count and the outer one writes the sum: 2 slots and
            // a reward of 3 store 5.
            QZ_StatsData::_ExtraSlot(QZ_StatsData::_ExtraSlot() + item.value);
            toast(fmt::format("Extra Slots +{0}", item.value), TOAST_COLOR::YELLOW);
            break;
        case RESOURCE_TYPE::HAMMER:
            QZ_StatsData::_HammerOnGlass(QZ_StatsData::_HammerOnGlass() + item.value);
            toast(fmt::format("Hammer +{0}", item.value), TOAST_COLOR::YELLOW);
            break;
        case RESOURCE_TYPE::TOOLBOX:
            QZ_StatsData::_ExtraToolBox(QZ_StatsData::_ExtraToolBox() + item.value);
            toast(fmt::format("Extra Toolbox +{0}", item.value), TOAST_COLOR::YELLOW);
            break;
        case RESOURCE_TYPE::GIFT:
            // Calls Hide directly because spinning_ is still set at this point and Click_Close
            // would refuse.
            Hide();
            if (QZ_Commons* hub = QZ_Commons::instance.Get())
                if (KQ_GiftCard* card = hub->popupGiftCard.Get()) card->Show();
            break;
        case RESOURCE_TYPE::MISS: toast("Better luck next time!", TOAST_COLOR::GREY); break;
        default: break;
    }
    QZ_TimeManager& time = *QZ_TimeManager::Instance();
    // The time must be saved first, since the remaining time is worked out from the same key. A
    // miss starts the cooldown as well.
    time.SaveTime(kLastSpinKey);
    if (QZ_Timer* timer = _timer.Get()) timer->StartTimer(time.GetTimeRemaining(kLastSpinKey, kCooldownHours, 0));
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_rewardClaim, nullptr, 0.5f);
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) q->UpdateProgress(QUEST_TYPE::COLLECT_LUCKY_SPIN, 1, false, COLOR_TYPE::Aqua);
}

}  // namespace kelvorn
