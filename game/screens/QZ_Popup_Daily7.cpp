/*
 * Runs the seven-day reward popup: it finds the day cards, hands them their rewards and counts
 * down to the next claim. SetUI works out the current day, starts a new cycle when the last one is
 * over, then fills the cards and starts the countdown. RewardClaimed saves the claim stamp, and
 * the countdown, its row and CooldownRunning all work from that stamp.
 */
#include "game/screens/QZ_Popup_Daily7.h"

#include <fmt/format.h>

#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Daily7_Item.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Daily7);

void QZ_Popup_Daily7::Reflect(ke::TypeBuilder<QZ_Popup_Daily7>& t) {
    t.Field("animationTime", &QZ_Popup_Daily7::animationTime)
        .Field("_timer", &QZ_Popup_Daily7::_timer)
        .Field("_indicator", &QZ_Popup_Daily7::_indicator)
        .Method("Show", &QZ_Popup_Daily7::Show)
        .Method("Hide", &QZ_Popup_Daily7::Hide);
}

void QZ_Popup_Daily7::Awake() {
    dailyBonusData = DailyBonus7::Load();
    // Cards are collected in day order. A missing one is left out, which shifts the later ones
    // down and makes the list shorter than seven.
    for (int day = 1; day <= DailyBonus7::kDays; ++day)
        if (auto* card = popup::Part<QZ_Daily7_Item>(this, fmt::format("Card/Days/Day{}", day))) _list.emplace_back(card);
    if (!_timer) {
        if (ke::Text* text = popup::Part<ke::Text>(this, "Card/Countdown/Time")) {
            QZ_Timer* timer = text->gameObject()->AddComponent<QZ_Timer>();
            timer->_timerText = text;
            timer->hasHours = true;
            _timer = timer;
        }
    }
    // The countdown's end unblocks today's card: paint it claimable at once.
    if (QZ_Timer* timer = _timer.Get()) {
        ke::Ref<QZ_Popup_Daily7> self(this);
        timer->OnTimerComplete.AddListener([self] {
            if (QZ_Popup_Daily7* p = self.Get()) p->RepaintCards();
        });
    }
    countdownRow_ = popup::Object(this, "Card/Countdown");
    popup::OnTap(this, "Card/Close", &QZ_Popup_Daily7::Hide);
}

// The hub builds the popup closed, off screen, so starting only paints it;
// hiding here would undo the first Show, which is what wakes it.
void QZ_Popup_Daily7::Start() { SetUI(); }

void QZ_Popup_Daily7::Show() {
    ++shownCount;
    gameObject()->SetActive(true);
    ke::Ref<QZ_Popup_Daily7> self(this);
    slide_ = ke::PopupSlide::Show(transform(), animationTime, [self] {
        if (QZ_Popup_Daily7* p = self.Get()) p->SetUI();
    });
}

void QZ_Popup_Daily7::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

bool QZ_Popup_Daily7::CooldownRunning() {
    // A claim 20 hours old leaves 4 hours, so the cool-down is running; at 24 hours nothing is
    // left and it is over.
    return QZ_TimeManager::Instance()->GetTimeRemaining(kLastClaimKey, kCooldownHours, 0).Ticks() > 0;
}

void QZ_Popup_Daily7::SetUI() {
    QZ_TimeManager& time = *QZ_TimeManager::Instance();
    QZ_Global::_today = time.Days_GamePlayed(QZ_Global::KEY_DAILY);
    if (QZ_Timer* timer = _timer.Get()) timer->defaultText = "";
    // Day 7 still belongs to the cycle; day 8 starts the next one.
    if (QZ_Global::_today > DailyBonus7::kDays) {
        // A new cycle: it starts on day 1 at once, not after another day 0.
        QZ_StatsData::ResetDailyRewards();
        time.SaveTime(QZ_Global::KEY_DAILY, -1);
        // The day is read again because _today still holds the count from before the new stamp.
        QZ_Global::_today = time.Days_GamePlayed(QZ_Global::KEY_DAILY);
        for (auto& ref : _list)
            if (QZ_Daily7_Item* card = ref.Get()) card->ResetUI();
    }
    // Cards and rewards are paired by index, so unless the counts match no card gets data.
    if (_list.size() == dailyBonusData.rewardItems.size()) {
        for (size_t i = 0; i < _list.size(); ++i) {
            QZ_Daily7_Item* card = _list[i].Get();
            if (!card) continue;
            card->_parent = this;
            card->SetData(dailyBonusData.rewardItems[i]);
        }
    }
    if (QZ_Timer* timer = _timer.Get()) timer->StartTimer(time.GetTimeRemaining(kLastClaimKey, kCooldownHours, 0));
    ShowCountdownRow();
}

// Unlike SetUI, this hands out no data and does not restart the countdown, whose completion is
// what calls it.
void QZ_Popup_Daily7::RepaintCards() {
    for (auto& ref : _list)
        if (QZ_Daily7_Item* card = ref.Get()) card->SetUI();
    ShowCountdownRow();
}

// "Next gift in" means nothing without a time after it.
void QZ_Popup_Daily7::ShowCountdownRow() {
    if (ke::GameObject* row = countdownRow_.Get()) row->SetActive(CooldownRunning());
}

void QZ_Popup_Daily7::RewardClaimed() {
    QZ_TimeManager& time = *QZ_TimeManager::Instance();
    // The stamp must be saved first: the countdown and the row below both read it, and an old
    // stamp would show the cool-down as already over.
    time.SaveTime(kLastClaimKey);
    if (QZ_Timer* timer = _timer.Get()) timer->StartTimer(time.GetTimeRemaining(kLastClaimKey, kCooldownHours, 0));
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_rewardClaim, nullptr, 0.5f);
    ShowCountdownRow();
}

}  // namespace kelvorn
