/*
 * Shows the reward for a won level and then closes that level's books. Show resets the card,
 * slides it in and counts the win; the player then either continues with the base reward or stops
 * the gauge and watches an ad for a multiplied one. Both ways end in NextLevel, which banks
 * rewardValue, moves on the counter of the level's kind, unloads the scenes and opens home.
 * _hasClicked keeps the two ways apart, since NextLevel itself does not check whether it has
 * already run.
 */
#include "game/screens/QZ_Popup_Victory.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RateUsManager.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Victory);

void QZ_Popup_Victory::Reflect(ke::TypeBuilder<QZ_Popup_Victory>& t) {
    t.Field("_txtCoins", &QZ_Popup_Victory::_txtCoins)
        .Field("rewardValue", &QZ_Popup_Victory::rewardValue)
        .Field("_hasClicked", &QZ_Popup_Victory::_hasClicked)
        .Field("animationTime", &QZ_Popup_Victory::animationTime)
        .Field("_btnContinue", &QZ_Popup_Victory::_btnContinue)
        .Field("_btnMultiply", &QZ_Popup_Victory::_btnMultiply)
        .Field("_txtCompletedIn", &QZ_Popup_Victory::_txtCompletedIn)
        .Field("_specialBadge", &QZ_Popup_Victory::_specialBadge)
        .Method("Click_Continue", &QZ_Popup_Victory::Click_Continue)
        .Method("NextLevel", &QZ_Popup_Victory::NextLevel);
}

namespace {
// Null when the ads manager or its rewarded ads are missing; both callers treat that like an ad
// that is not loaded.
Ads_Rewarded* Rewarded() {
    QZ_AdsManager* manager = QZ_AdsManager::instance.Get();
    return manager ? manager->_rewarded.Get() : nullptr;
}
// Without a game manager the level counts as an ordinary one, for the reward as well as for the
// badge.
bool SpecialLevel() {
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    return gm && gm->isSpecialLevel;
}
}  // namespace

void QZ_Popup_Victory::Awake() {
    _txtCoins = popup::Part<ke::Text>(this, "Card/Reward/Value");
    _txtCompletedIn = popup::Part<ke::Text>(this, "Card/CompletedIn");
    _btnContinue = popup::Part<ke::Button>(this, "Card/Continue");
    _specialBadge = popup::Object(this, "Card/Special");
    rewardGuage = popup::Part<QZ_RewardGuage>(this, "Card/Gauge");
    featureProgress = popup::Part<QZ_FeatureProgress>(this, "FeatureProgress");
    _btnMultiply = popup::Part<ke::Button>(this, "Card/Multiply");
    popup::OnTap(this, "Card/Continue", &QZ_Popup_Victory::Click_Continue);
}

// The multiplier is applied to this value and not to rewardValue, so it cannot build on an amount
// that was already multiplied.
int QZ_Popup_Victory::BaseReward() const {
    return SpecialLevel() ? QZ_Global::_COIN_Special_Victory : QZ_Global::_COIN_Victory;
}

// Undoes what the last win left behind: _hasClicked stays set after a leave, and a completed ad
// leaves both buttons disabled. Without this a second win could not be continued.
void QZ_Popup_Victory::Reset() {
    _hasClicked = false;
    rewardValue = 0;
    if (ke::Button* b = _btnContinue.Get()) b->interactable = true;
    if (ke::Button* b = _btnMultiply.Get()) b->interactable = true;
    if (QZ_RewardGuage* g = rewardGuage.Get()) g->Hide();
}

void QZ_Popup_Victory::Show() {
    ++shownCount;
    Reset();
    gameObject()->SetActive(true);
    // Counted on the level just won: the counter moves on only when the popup is left.
    if (QZ_FeatureProgress* bar = featureProgress.Get()) bar->SetFeatureProgress();
    ke::Ref<QZ_Popup_Victory> self(this);
    slide_ = ke::PopupSlide::Show(
        transform(), animationTime,
        [self] {
            if (QZ_Popup_Victory* p = self.Get()) p->SetRewards();
        },
        [self] {
            QZ_Popup_Victory* p = self.Get();
            if (!p) return;
            // Asking also starts loading an ad when none is ready.
            Ads_Rewarded* ads = Rewarded();
            // The gauge appears only when an ad is ready, because stopping its needle is what asks
            // for the ad.
            if (ads && ads->CheckLoaded())
                if (QZ_RewardGuage* g = p->rewardGuage.Get()) {
                    g->Show();
                    g->StartAnimation();
                }
            // Without a timer the text reads 0.00. A stopwatch at 75.5 gives "Completed in 75.50
            // seconds"; minutes are not split off.
            const float seconds = QZ_InGameTimer::instance ? QZ_InGameTimer::instance->stopwatchElapsedTime : 0.0f;
            if (ke::Text* t = p->_txtCompletedIn.Get()) t->text = fmt::format("Completed in {:.2f} seconds", seconds);
        });
    if (QZ_RateUsManager* rateUs = QZ_RateUsManager::instance.Get()) rateUs->IncrementLevelsCompleted();
    // Raised when the card opens, not when it is left. The defeat card and a confirmed restart set
    // the streak back to 0.
    QZ_StatsData::_Win_Streak(QZ_StatsData::_Win_Streak() + 1);
}

void QZ_Popup_Victory::SetRewards() {
    // NextLevel banks this field and Reset has just set it to 0, so the reward must be filled in
    // here before the player leaves.
    rewardValue = BaseReward();
    if (ke::Text* t = _txtCoins.Get()) t->text = fmt::format("{}", rewardValue);
    if (ke::GameObject* badge = _specialBadge.Get()) badge->SetActive(SpecialLevel());
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_victoryPopup, nullptr, 0.5f);
}

void QZ_Popup_Victory::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_Victory::Click_Continue() {
    if (_hasClicked) return;
    // Set before NextLevel, since a second call would bank the reward and advance the counter
    // again.
    _hasClicked = true;
    NextLevel();
    popup::Tap();
}

void QZ_Popup_Victory::SetMultiplier(float multiplier) {
    if (_hasClicked) return;
    Ads_Rewarded* ads = Rewarded();
    if (ads && ads->CheckLoaded()) {
        // Taken before the ad starts, so Continue is blocked while it plays. MultiplierOutcome
        // gives it back if the ad is not completed.
        _hasClicked = true;
        ke::Ref<QZ_Popup_Victory> self(this);
        ads->ShowRewarded([self, multiplier](AD_STATUS status) {
            if (QZ_Popup_Victory* p = self.Get()) p->MultiplierOutcome(static_cast<int>(status), multiplier);
        });
    } else {
        // Without an ad the base reward stays, the gauge goes away and Continue still works.
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Video Ad, Not available", TOAST_COLOR::RED);
        if (QZ_RewardGuage* g = rewardGuage.Get()) g->Hide();
        _hasClicked = false;
    }
    popup::Tap();
}

void QZ_Popup_Victory::MultiplierOutcome(int status, float multiplier) {
    // Disabled whatever the outcome, and enabled again by the next Reset.
    if (ke::Button* b = _btnMultiply.Get()) b->interactable = false;
    if (static_cast<AD_STATUS>(status) != AD_STATUS::COMPLETED) {
        // Failed or closed early: the base reward stays and Continue works again.
        _hasClicked = false;
        return;
    }
    if (ke::Button* b = _btnContinue.Get()) b->interactable = false;
    // The cast drops the fraction: a base of 25 with a multiplier of 1.5 gives 37.5 and banks 37.
    // The result is shown on the gauge, while _txtCoins keeps the base reward.
    rewardValue = static_cast<int>(multiplier * static_cast<float>(BaseReward()));
    if (QZ_RewardGuage* g = rewardGuage.Get())
        if (ke::Text* t = g->_txtReward.Get()) t->text = fmt::format("{}", rewardValue);
    ke::Ref<QZ_Popup_Victory> self(this);
    // A pause in which the new amount can be read. _hasClicked is still set, so Continue cannot
    // bank the reward before the callback does.
    nextLevel_ = ke::Tweens::Sequence();
    nextLevel_.AppendInterval(1.5f).AppendCallback([self] {
        if (QZ_Popup_Victory* p = self.Get()) p->NextLevel();
    });
}

void QZ_Popup_Victory::NextLevel() {
    // Drops a delayed call that is still waiting, so leaving directly is not followed by a second
    // NextLevel.
    nextLevel_.Kill();
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_coinsCollected, nullptr, 0.5f);
    // Added to what is already held there: 10 held and a reward of 25 leave 35.
    QZ_StatsData::_CoinsTemp(QZ_StatsData::_CoinsTemp() + rewardValue);
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    // Special is tested before wooden, so a level marked as both advances only the special
    // counter.
    if (gm && gm->isSpecialLevel) {
        // Looked at before the increment, so 0 means that no special level had been counted yet.
        // Clearing isSpecialLevel does not change the branch already taken: the counter still goes
        // from 0 to 1.
        if (QZ_StatsData::_SplLevelOn() == 0) {
            gm->isSpecialLevel = false;
            if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Task Complete!", TOAST_COLOR::QUEST);
        }
        QZ_StatsData::_SplLevelOn(QZ_StatsData::_SplLevelOn() + 1);
    } else if (gm && gm->isWooden) {
        QZ_StatsData::_WoodenLevelOn(QZ_StatsData::_WoodenLevelOn() + 1);
    } else {
        // Raised before the quest report, because UpdateProgress compares this counter with
        // QUEST_UNLOCK_LEVEL; the win that reaches that level therefore counts already. The colour
        // in the report is a filler, as it is compared only for SCREW_COLOR quests.
        QZ_StatsData::_LevelOn(QZ_StatsData::_LevelOn() + 1);
        if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) q->UpdateProgress(QUEST_TYPE::REACH_LEVEL, 1, false, COLOR_TYPE::Aqua);
    }
    if (QZ_SceneManager* sm = QZ_SceneManager::instance.Get()) sm->UnloadAllScenes();
    // Comes after the coins and counters are stored, so whatever home reads is up to date.
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->ShowHome();
    Hide();
}

}  // namespace kelvorn
