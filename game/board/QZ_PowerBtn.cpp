/*
 * Turns a tap on a power-up button into a shop offer or an activation, and later undoes that
 * activation. Start binds the click to a handler chosen by _type, and the handlers all lead to
 * Tap; with stock left, SetPower_ON starts the effect, takes one unit through Spend and refreshes
 * the counter. SetPower_OFF ends the effect without giving the unit back. Flags in QZ_Global mark
 * the hammer, the extra toolbox and the time freeze as running and keep a second tap from being
 * charged. The stock is kept in QZ_StatsData, not in the button.
 */
#include "game/board/QZ_PowerBtn.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_HammerController.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Timer.h"
#include "game/screens/QZ_QuestManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PowerBtn);

void QZ_PowerBtn::Reflect(ke::TypeBuilder<QZ_PowerBtn>& t) {
    t.Field("_type", &QZ_PowerBtn::_type)
        .Field("_textCounter", &QZ_PowerBtn::_textCounter)
        .Field("powerUpActive", &QZ_PowerBtn::powerUpActive)
        .Field("_iconImage", &QZ_PowerBtn::_iconImage)
        .Field("_timer", &QZ_PowerBtn::_timer)
        .Field("_button", &QZ_PowerBtn::_button)
        .Method("SetPower_OFF", &QZ_PowerBtn::SetPower_OFF)
        .Method("SetCounters", &QZ_PowerBtn::SetCounters);
}

namespace {

struct Kind {
    const char* title;
    const char* text;
    QUEST_TYPE quest;
};

// The default entry merely gives the function something to return for other types; Start binds no
// click to a NONE button.
Kind KindOf(POWER_TYPE type) {
    switch (type) {
        case POWER_TYPE::EXTRA_SLOT: return {"Out of Slots", "Get the slots deal from shop right now!", QUEST_TYPE::USE_EXTRA_SLOT};
        case POWER_TYPE::HAMMER_ON_GLASS: return {"No Hammer!", "Hammer Deal Available!", QUEST_TYPE::USE_HAMMER};
        case POWER_TYPE::EXTRA_TOOLBOX:
            return {"Need more ToolBox", "Stock is running low get many soon!!", QUEST_TYPE::USE_EXTRA_TOOLBOX};
        case POWER_TYPE::FREEZE_TIME: return {"Need more Freeze Time", "Buy Now?", QUEST_TYPE::USE_FREEZE_TIME};
        default: return {"", "", QUEST_TYPE::USE_EXTRA_SLOT};
    }
}

// Takes a unit without looking at the stock, since Tap has already found at least one: 3 becomes
// 2, and the matching quest advances by 1. SetPower_ON calls it after its guards, so a refused
// activation costs nothing.
void Spend(POWER_TYPE type) {
    switch (type) {
        case POWER_TYPE::EXTRA_SLOT: QZ_StatsData::_ExtraSlot(QZ_StatsData::_ExtraSlot() - 1); break;
        case POWER_TYPE::HAMMER_ON_GLASS: QZ_StatsData::_HammerOnGlass(QZ_StatsData::_HammerOnGlass() - 1); break;
        case POWER_TYPE::EXTRA_TOOLBOX: QZ_StatsData::_ExtraToolBox(QZ_StatsData::_ExtraToolBox() - 1); break;
        case POWER_TYPE::FREEZE_TIME: QZ_StatsData::_FreezeTime(QZ_StatsData::_FreezeTime() - 1); break;
        default: break;
    }
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) q->UpdateProgress(KindOf(type).quest, 1, false, COLOR_TYPE::Aqua);
}

}  // namespace

int QZ_PowerBtn::Stock(POWER_TYPE type) {
    switch (type) {
        case POWER_TYPE::EXTRA_SLOT: return QZ_StatsData::_ExtraSlot();
        case POWER_TYPE::HAMMER_ON_GLASS: return QZ_StatsData::_HammerOnGlass();
        case POWER_TYPE::EXTRA_TOOLBOX: return QZ_StatsData::_ExtraToolBox();
        case POWER_TYPE::FREEZE_TIME: return QZ_StatsData::_FreezeTime();
        default: return 0;
    }
}

void QZ_PowerBtn::Start() {
    if (!_button) _button = GetComponent<ke::Button>();
    if (!_button) _button = GetComponentInChildren<ke::Button>(true);
    if (_type != POWER_TYPE::NONE)
        if (ke::Button* b = _button.Get()) {
            // The listener holds a reference and looks it up on each click, so a click that
            // outlives the button does nothing. The type is fixed here: changing _type later does
            // not choose another handler.
            ke::Ref<QZ_PowerBtn> me = this;
            const POWER_TYPE type = _type;
            b->onClick.AddListener([me, type] {
                QZ_PowerBtn* btn = me.Get();
                if (!btn) return;
                switch (type) {
                    case POWER_TYPE::EXTRA_SLOT: btn->Click_Power_AddSlot(); break;
                    case POWER_TYPE::HAMMER_ON_GLASS: btn->Click_Power_Hammer(); break;
                    case POWER_TYPE::EXTRA_TOOLBOX: btn->Click_Power_ToolBox(); break;
                    case POWER_TYPE::FREEZE_TIME: btn->Click_Power_FreezeTime(); break;
                    default: break;
                }
            });
        }
    SetCounters();
}

void QZ_PowerBtn::SetCounters() {
    if (_type == POWER_TYPE::NONE) return;
    if (ke::Text* t = _textCounter.Get()) t->text = AbbrevationUtility::AbbreviateNumber(Stock(_type));
}

// The counter is redrawn on showing, because the stock may have changed while the button was
// hidden.
void QZ_PowerBtn::SetVisible(bool v) {
    visible = v;
    gameObject()->SetActive(v);
    if (v) SetCounters();
}

// The four handlers are interchangeable: what gets activated depends on _type, not on which of
// them is called.
void QZ_PowerBtn::Click_Power_AddSlot() { Tap(); }
void QZ_PowerBtn::Click_Power_Hammer() { Tap(); }
void QZ_PowerBtn::Click_Power_ToolBox() { Tap(); }
void QZ_PowerBtn::Click_Power_FreezeTime() { Tap(); }

// The tap effect at the end plays in both cases, also when SetPower_ON refuses because the
// power-up is already running.
void QZ_PowerBtn::Tap() {
    if (Stock(_type) < 1) {
        const Kind k = KindOf(_type);
        if (Popup_Message* box = Popup_Message::instance.Get()) box->ShowMessage(k.title, k.text, "Sure", MESSAGE_ACTIONS::SHOP);
    } else {
        SetPower_ON();
    }
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_buttonTap, nullptr, 0.2f);
}

void QZ_PowerBtn::Resize(ke::Vec2 size) {
    if (auto* rect = dynamic_cast<ke::RectTransform*>(transform())) ke::DOSizeDelta(rect, size, 0.2f);
}

// Each case first makes sure that the power-up can start and leaves the switch if not; the counter
// is redrawn either way.
void QZ_PowerBtn::SetPower_ON() {
    auto showActive = [this] {
        if (ke::GameObject* g = powerUpActive.Get()) g->SetActive(true);
    };
    switch (_type) {
        case POWER_TYPE::EXTRA_SLOT: {
            QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get();
            // The unit is taken only when the row reports that it added a slot. This kind sets no
            // running flag and shows no active marker, so SetPower_OFF has no effect of its own to
            // end for it.
            if (row && row->Click_AddSlot()) Spend(_type);
            break;
        }
        case POWER_TYPE::HAMMER_ON_GLASS: {
            QZ_HammerController* hammer = QZ_HammerController::instance.Get();
            // Armed, or a smash still running: a second arming would be
            // undone by that smash's end after its stock was spent.
            if (QZ_Global::_hammerActive || (hammer && hammer->isSmashing)) break;
            // While this flag is set, QZ_ScrewController::CheckValid turns screw taps away, so a
            // tap meant for the glass does not also move a screw.
            QZ_Global::_hammerActive = true;
            Spend(_type);
            showActive();
            if (ke::UIImage* icon = _iconImage.Get()) icon->gameObject()->SetActive(false);
            if (hammer) hammer->ActivateHammer();
            Resize(kArmedSize);
            break;
        }
        case POWER_TYPE::EXTRA_TOOLBOX: {
            if (QZ_Global::_extraToolBoxActive) break;
            QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
            // The manager has to accept the second toolbox before the flag is set and the unit
            // taken. With the flag set, an arriving screw also has the next active toolbox
            // checked.
            if (!tbm || !tbm->SetPowered()) break;
            QZ_Global::_extraToolBoxActive = true;
            Spend(_type);
            showActive();
            break;
        }
        case POWER_TYPE::FREEZE_TIME: {
            QZ_Timer* countdown = _timer.Get();
            // A freeze without a countdown would have nothing to end it, so it is refused before
            // the unit is taken.
            if (QZ_Global::_freezeTimeActive || !countdown) break;
            QZ_Global::_freezeTimeActive = true;
            Spend(_type);
            showActive();
            countdown->StartTimer(20.0f);
            // The level clock stands still while the countdown runs; SetPower_OFF resumes it.
            if (QZ_InGameTimer* level = QZ_InGameTimer::instance.Get()) level->timerRunning = false;
            break;
        }
        default: break;
    }
    SetCounters();
}

void QZ_PowerBtn::SetPower_OFF() {
    switch (_type) {
        case POWER_TYPE::FREEZE_TIME:
            // Without its completion event: that event ends here again.
            if (QZ_Timer* countdown = _timer.Get(); countdown && countdown->isActive) countdown->KillTimer();
            // The level clock is resumed only if a freeze was really on; otherwise switching off
            // an idle button would restart a clock stopped for another reason.
            if (QZ_Global::_freezeTimeActive) {
                QZ_Global::_freezeTimeActive = false;
                if (QZ_InGameTimer* level = QZ_InGameTimer::instance.Get()) level->ResumeTimer();
            }
            break;
        case POWER_TYPE::EXTRA_TOOLBOX:
            QZ_Global::_extraToolBoxActive = false;
            if (QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get()) tbm->SetNormalFlow();
            break;
        case POWER_TYPE::HAMMER_ON_GLASS:
            QZ_Global::_hammerActive = false;
            if (ke::UIImage* icon = _iconImage.Get()) icon->gameObject()->SetActive(true);
            if (QZ_HammerController* hammer = QZ_HammerController::instance.Get()) hammer->HideHammer();
            Resize(kNormalSize);
            break;
        default: break;
    }
    if (ke::GameObject* g = powerUpActive.Get()) g->SetActive(false);
}

}  // namespace kelvorn
