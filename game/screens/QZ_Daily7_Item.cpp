/*
 * Paints one day's reward card and pays it out. SetData stores the reward and reads the saved
 * claim flag, then SetUI picks the look by comparing the card's day with QZ_Global::_today. SetUI
 * also works out _missed, which Click_Action relies on, so it has to run before a tap can lead to
 * an ad. A plain claim and a completed ad both end in GrantReward, which saves the claim and
 * repaints the card.
 */
#include "game/screens/QZ_Daily7_Item.h"

#include <fmt/format.h>

#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Daily7_Item);

void QZ_Daily7_Item::Reflect(ke::TypeBuilder<QZ_Daily7_Item>& t) {
    t.Field("color_claimed", &QZ_Daily7_Item::color_claimed)
        .Field("color_active", &QZ_Daily7_Item::color_active)
        .Field("color_unclaimed", &QZ_Daily7_Item::color_unclaimed)
        .Method("Click_Action", &QZ_Daily7_Item::Click_Action);
}

namespace {
using popup::Show;
using popup::Tint;
}  // namespace

void QZ_Daily7_Item::Awake() {
    // The names here must match the card's child objects; renaming a child in the layout breaks
    // its lookup.
    _cardBg = popup::Part<ke::UIImage>(this, "Bg");
    _topGlow = popup::Object(this, "TopGlow");
    _glow = popup::Object(this, "Glow");
    _focus = popup::Object(this, "Focus");
    _imageEffects = popup::Object(this, "Effects");
    _itemIcon = popup::Part<ke::UIImage>(this, "Icon");
    _textValue = popup::Part<ke::Text>(this, "Value");
    _textDay = popup::Part<ke::Text>(this, "Day");
    _giftWrap = popup::Object(this, "Gift");
    _check = popup::Object(this, "Check");
    // The child named Missed is held in _unclaimed; SetUI shows it for a past day that was not
    // claimed.
    _unclaimed = popup::Object(this, "Missed");
    popup::OnTap(this, "", &QZ_Daily7_Item::Click_Action);
}

bool QZ_Daily7_Item::CooldownRunning() const { return QZ_Popup_Daily7::CooldownRunning(); }

// Called without a reward it keeps the one it has and only refreshes the card, including the claim
// flag. A card that never got a reward is left untouched.
void QZ_Daily7_Item::SetData(std::optional<DailyRewardItem> tempData) {
    if (tempData) dataSet = std::move(tempData);
    if (!dataSet) return;
    if (ke::UIImage* icon = _itemIcon.Get()) icon->sprite = dataSet->sprite;
    if (ke::Text* t = _textValue.Get()) t->text = fmt::format("{}", dataSet->value);
    if (ke::Text* t = _textDay.Get()) t->text = fmt::format("Day {0}", dataSet->day);
    // Read before SetUI, which branches on it.
    _claimed = QZ_StatsData::GetDailyRewardStatus(dataSet->day);
    SetUI();
}

void QZ_Daily7_Item::ShowClaimed() {
    // SetUI does not turn the check off again. Only ResetUI does, so a card reused for an
    // unclaimed day needs ResetUI first.
    Show(_check, true);
    Tint(_cardBg, color_claimed);
    Tint(_itemIcon, color_claimed);
    Tint(_textValue, color_claimed);
    Tint(_textDay, color_claimed);
}

void QZ_Daily7_Item::SetUI() {
    if (!dataSet) return;
    // The highlights start switched off and come back only for today's claimable card.
    for (auto* g : {&_topGlow, &_glow, &_focus, &_imageEffects}) Show(*g, false);
    _missed = false;
    const int day = dataSet->day;
    const int today = QZ_Global::_today;
    // With today at 3, an unclaimed day 2 is missed, day 3 is active or waits for the cooldown,
    // and day 4 is painted like a day still to come.
    if (day < today) {
        if (_claimed) {
            ShowClaimed();
        } else {
            Tint(_cardBg, color_unclaimed);
            _missed = true;
        }
    } else if (day == today) {
        if (_claimed) {
            ShowClaimed();
        } else if (CooldownRunning()) {
            Tint(_cardBg, color_unclaimed);
        } else {
            Tint(_cardBg, color_active);
            for (auto* g : {&_topGlow, &_glow, &_focus, &_imageEffects}) Show(*g, true);
        }
    } else {
        Tint(_cardBg, color_unclaimed);
    }
    // The gift hides the contents: icon and value appear only once the card is claimed.
    Show(_giftWrap, !_claimed);
    if (ke::UIImage* icon = _itemIcon.Get()) icon->gameObject()->SetActive(_claimed);
    if (ke::Text* t = _textValue.Get()) t->gameObject()->SetActive(_claimed);
    Show(_unclaimed, _missed);
}

// Takes off the claimed look but leaves the reward and _claimed as they are, so SetData has to
// follow to show the true state.
void QZ_Daily7_Item::ResetUI() {
    Show(_check, false);
    Show(_unclaimed, false);
    Tint(_cardBg, ke::Color::White());
    Tint(_itemIcon, ke::Color::White());
    Tint(_textValue, ke::Color::White());
    Tint(_textDay, ke::Color::White());
    _missed = false;
}

void QZ_Daily7_Item::Click_Action() {
    // A card the data never reached has nothing to pay.
    if (dataSet) {
        if (dataSet->day == QZ_Global::_today && !CooldownRunning() && !_claimed) {
            GrantReward();
            // The popup is told only about a normal claim; a missed day paid through an ad does
            // not report to it.
            if (QZ_Popup_Daily7* p = _parent.Get()) p->RewardClaimed();
        } else if (_missed) {
            QZ_AdsManager* manager = QZ_AdsManager::instance.Get();
            Ads_Rewarded* ads = manager ? manager->_rewarded.Get() : nullptr;
            if (ads && ads->CheckLoaded()) {
                // The outcome can arrive after the card is gone, so the callback holds a reference
                // it can test instead of a bare this.
                ke::Ref<QZ_Daily7_Item> self(this);
                ads->ShowRewarded([self](AD_STATUS status) {
                    if (QZ_Daily7_Item* card = self.Get()) card->AdOutcome(static_cast<int>(status));
                });
            }
        }
    }
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_buttonTap, nullptr, 0.2f);
}

void QZ_Daily7_Item::AdOutcome(int status) {
    // A second outcome for the same card (or one after a normal claim) pays nothing.
    if (static_cast<AD_STATUS>(status) == AD_STATUS::COMPLETED && !_claimed) GrantReward();
}

void QZ_Daily7_Item::GrantReward() {
    if (!dataSet) return;
    const int v = dataSet->value;
    // Counted resources are read, raised and written back, so 100 coins and a reward of 50 give
    // 150. Energy is different: the value goes to the infinite-energy call and is not added to the
    // energy count.
    switch (dataSet->type) {
        case RESOURCE_TYPE::ENERGY: QZ_StatsData::_InfinityEnergy(v); break;
        case RESOURCE_TYPE::COIN: QZ_StatsData::_Coins(QZ_StatsData::_Coins() + v); break;
        case RESOURCE_TYPE::GEMS: QZ_StatsData::_Gems(QZ_StatsData::_Gems() + v); break;
        case RESOURCE_TYPE::SLOTS: QZ_StatsData::_ExtraSlot(QZ_StatsData::_ExtraSlot() + v); break;
        case RESOURCE_TYPE::HAMMER: QZ_StatsData::_HammerOnGlass(QZ_StatsData::_HammerOnGlass() + v); break;
        case RESOURCE_TYPE::TOOLBOX: QZ_StatsData::_ExtraToolBox(QZ_StatsData::_ExtraToolBox() + v); break;
        default: break;
    }
    // Set before SetUI, which then paints the card claimed and clears _missed, so the next tap
    // finds nothing left to pay.
    _claimed = true;
    QZ_StatsData::SetDailyRewardStatus(dataSet->day, true);
    SetUI();
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) q->UpdateProgress(QUEST_TYPE::COLLECT_DAILY, 1, false, COLOR_TYPE::Aqua);
}

}  // namespace kelvorn
