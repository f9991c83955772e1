/*
 * Draws one quest row and carries its quest from earning to earned to claimed. SetData binds a
 * quest and reads its progress and status from the store under the active set's id. SetProgress
 * and Grant_Reward write a change to the store first and the row is then redrawn through SetData,
 * so a redraw picks up what was just saved. A claimed reward either flies to a top bar counter or
 * is credited directly.
 */
#include "game/screens/QZ_Quest_Item.h"

#include <fmt/format.h>

#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/RewardCredit.h"
#include "game/screens/PopupParts.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Quest_Item);

void QZ_Quest_Item::Reflect(ke::TypeBuilder<QZ_Quest_Item>& t) {
    t.Field("_bgEarned", &QZ_Quest_Item::_bgEarned)
        .Field("_fgClaimed", &QZ_Quest_Item::_fgClaimed)
        .Field("_btn_Claim", &QZ_Quest_Item::_btn_Claim)
        .Field("_btn_Go", &QZ_Quest_Item::_btn_Go)
        .Field("_tick", &QZ_Quest_Item::_tick)
        .Field("_icon", &QZ_Quest_Item::_icon)
        .Field("_txtReward", &QZ_Quest_Item::_txtReward)
        .Field("_txtQuest", &QZ_Quest_Item::_txtQuest)
        .Field("_slider", &QZ_Quest_Item::_slider)
        .Field("_txtSlider", &QZ_Quest_Item::_txtSlider)
        .Method("Click_Claim", &QZ_Quest_Item::Click_Claim)
        .Method("Click_Go", &QZ_Quest_Item::Click_Go)
        .Method("Click_Info", &QZ_Quest_Item::Click_Info);
}

namespace {
using popup::Show;
using popup::Tap;
void Toast(const std::string& text, TOAST_COLOR color) {
    if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast(text, color);
}
}  // namespace

// Falls back to 0 when no set is active, so the store keys can still be formed.
int QZ_Quest_Item::SetId() { return QZ_QuestManager::_dataSet ? QZ_QuestManager::_dataSet->id : 0; }

// Only the quest's definition is taken from the argument; the progress and status it carries are
// replaced by the stored ones.
void QZ_Quest_Item::SetData(const Quest_Item& itemData) {
    _itemData = itemData;
    Quest_Item& q = *_itemData;
    q.task._progress = QZ_QuestManager::GetQuestsProgress(SetId(), q.id);
    q.status = static_cast<QUEST_STATUS>(QZ_QuestManager::GetQuest_Status(SetId(), q.id));
    // All status parts are hidden first, so a row bound again keeps nothing from its former
    // status. A quest still earning then shows none of them.
    for (auto* g : {&_bgEarned, &_fgClaimed, &_btn_Claim, &_btn_Go, &_tick}) Show(*g, false);
    switch (q.status) {
        case QUEST_STATUS::CLAIMED:
            Show(_fgClaimed, true);
            Show(_tick, true);
            break;
        case QUEST_STATUS::EARNED:
            Show(_bgEarned, true);
            Show(_btn_Claim, true);
            break;
        default: break;
    }
    if (ke::UIImage* icon = _icon.Get()) icon->sprite = q.reward._icon;
    if (ke::Text* t = _txtReward.Get()) t->text = fmt::format("{}", q.reward._value);
    if (ke::Text* t = _txtQuest.Get()) t->text = q.task._title;
    if (ke::Slider* s = _slider.Get()) {
        // The range first, so the value is not clamped by the old one.
        s->SetMaxValue(static_cast<float>(q.task._target));
        s->SetValueWithoutNotify(static_cast<float>(q.task._progress));
    }
    if (ke::Text* t = _txtSlider.Get()) t->text = fmt::format("{0}/{1}", q.task._progress, q.task._target);
}

void QZ_Quest_Item::ClearItem() {
    _itemData.reset();
    gameObject()->SetActive(false);
}

// With a target of 5 and 3 done, a value of 2 gives 5 and earns the quest; with overRide the same
// value sets progress to 2 and it goes on earning. Once the quest is earned or claimed, further
// events are ignored.
void QZ_Quest_Item::SetProgress(int _value, bool overRide) {
    if (!_itemData || _itemData->status != QUEST_STATUS::EARNING) return;
    Quest_Item& q = *_itemData;
    q.task._progress = overRide ? _value : q.task._progress + _value;
    QZ_QuestManager::SetQuestsProgress(SetId(), q.id, q.task._progress);
    if (q.task._progress >= q.task._target) {
        q.status = QUEST_STATUS::EARNED;
        // Must be stored before the SetData call below, which reads the status back and would
        // otherwise return the row to earning.
        QZ_QuestManager::SetQuest_Status(SetId(), q.id, QUEST_STATUS::EARNED);
        if (QZ_QuestManager* m = QZ_QuestManager::instance.Get())
            if (ke::GameObject* dot = m->_indicator.Get()) dot->SetActive(true);
        Toast(q.task._title, TOAST_COLOR::QUEST);
    }
    // Passes a copy because SetData assigns its argument to _itemData, the very object q refers
    // to.
    SetData(Quest_Item(q));
}

// Only an earned quest gets past the first check, so a second tap on the claim button does nothing
// here. The reference to the reward stays valid because only the status of _itemData changes
// below.
void QZ_Quest_Item::Grant_Reward() {
    if (!_itemData || _itemData->status != QUEST_STATUS::EARNED) return;
    const Quest_Reward& reward = _itemData->reward;
    // The claim is stored before anything flies, so a claim is never paid twice.
    _itemData->status = QUEST_STATUS::CLAIMED;
    QZ_QuestManager::SetQuest_Status(SetId(), _itemData->id, QUEST_STATUS::CLAIMED);
    const bool flies = reward._type == RESOURCE_TYPE::ENERGY || reward._type == RESOURCE_TYPE::COIN;
    // The flight needs a counter icon to aim at, the row's own icon to start from and an amount
    // above zero. If one is missing, control falls through to the direct credit.
    if (flies) {
        QZ_TopBar* bar = QZ_TopBar::instance.Get();
        QZ_ResourseItem* counter = bar ? (reward._type == RESOURCE_TYPE::ENERGY ? bar->_energy : bar->_coins).Get() : nullptr;
        ke::UIImage* to = counter ? counter->_icon.Get() : nullptr;
        ke::UIImage* from = _icon.Get();
        FlyByUI* flyBy = FlyByUI::instance.Get();
        if (flyBy && to && from && reward._value > 0) {
            // Credited when the last icon lands.
            flyBy->AnimateCoins(reward._value, reward._type, from->rectTransform(), to->rectTransform(), to->sprite);
            return;
        }
    }
    // Nothing to fly (or nowhere to fly to): the reward must not be lost.
    CreditReward(reward._type, reward._value, "quest");
}

void QZ_Quest_Item::Click_Claim() {
    Grant_Reward();
    // Grant_Reward changes the status without drawing, so the row is redrawn here to show the tick
    // instead of the claim button.
    if (_itemData) SetData(Quest_Item(*_itemData));
    if (QZ_QuestManager* m = QZ_QuestManager::instance.Get()) m->SetClaimedCounter();
    Tap();
}

void QZ_Quest_Item::Click_Go() {}

void QZ_Quest_Item::Click_Info() {
    if (_itemData) Toast(_itemData->task._title + " to Claim", TOAST_COLOR::GREY);
    Tap();
}

}  // namespace kelvorn
