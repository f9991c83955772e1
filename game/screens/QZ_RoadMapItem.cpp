/*
 * Draws one roadmap row from its step, the player's level and the stored paid flag, and pays the
 * step when the level equals its end. The roadmap fills _data and then calls SetUI, which takes
 * its colours and sprites from the roadmap instance. On the end level SetUI schedules GrantReward,
 * which pays, stores the flag and calls SetUI again to show the claimed look. That second redraw
 * schedules one more grant, which ends at the claimed check.
 */
#include "game/screens/QZ_RoadMapItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/RewardCredit.h"
#include "game/screens/PopupParts.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/QZ_ResourseItem.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RoadMapItem);

void QZ_RoadMapItem::Reflect(ke::TypeBuilder<QZ_RoadMapItem>& t) {
    // _claimed and _data are not registered: the roadmap sets _data, and SetUI reads _claimed from
    // the store.
    t.Field("_hexa", &QZ_RoadMapItem::_hexa)
        .Field("_bg", &QZ_RoadMapItem::_bg)
        .Field("_bgArrow", &QZ_RoadMapItem::_bgArrow)
        .Field("_bgShadow", &QZ_RoadMapItem::_bgShadow)
        .Field("_icon", &QZ_RoadMapItem::_icon)
        .Field("_giftWrap", &QZ_RoadMapItem::_giftWrap)
        .Field("_focusGlow", &QZ_RoadMapItem::_focusGlow)
        .Field("_focusBorder", &QZ_RoadMapItem::_focusBorder)
        .Field("_nextLabel", &QZ_RoadMapItem::_nextLabel)
        .Field("_checkBox", &QZ_RoadMapItem::_checkBox)
        .Field("_rewardText", &QZ_RoadMapItem::_rewardText)
        .Field("_stageText", &QZ_RoadMapItem::_stageText)
        .Field("_stageValueText", &QZ_RoadMapItem::_stageValueText)
        .Field("_slider", &QZ_RoadMapItem::_slider)
        .Field("_slider_indicator", &QZ_RoadMapItem::_slider_indicator)
        .Method("SetUI", &QZ_RoadMapItem::SetUI)
        .Method("GrantReward", &QZ_RoadMapItem::GrantReward)
        .Method("Slider_ValueChange", &QZ_RoadMapItem::Slider_ValueChange);
}

namespace {
using popup::Show;
using popup::Tint;
template <class G>
void ShowPart(const ke::Ref<G>& g, bool on) {
    if (G* p = g.Get()) p->gameObject()->SetActive(on);
}
// Shown from nothing with a little overshoot.
ke::Tween PopIn(const ke::Ref<ke::GameObject>& go) {
    ke::GameObject* g = go.Get();
    if (!g) return {};
    // The scale goes to zero before the object is activated, so it does not flash at full size
    // first.
    g->transform()->SetLocalScale({0, 0, 0});
    g->SetActive(true);
    return ke::DOScale(g->transform(), 1.0f, 0.5f).SetEase(ke::Ease::OutBack);
}
}  // namespace

// Can be called any number of times: the whole look is rebuilt on each call. Without a step or a
// roadmap instance the row is left untouched.
void QZ_RoadMapItem::SetUI() {
    if (!_data) return;
    QZ_RewardRoadmap* map = QZ_RewardRoadmap::instance.Get();
    if (!map) return;
    const RoadMap_Item& step = *_data;
    // The paid flag is stored under the pair of start and end level, so changing a step's range
    // makes it count as another step.
    _claimed = QZ_StatsData::GetRoadMapStatus(step.startLevel, step.endLevel);

    const ke::Color white = ke::Color::White();
    // Tints and markers of the previous state are cleared first, because the branches below set
    // just what their own state needs.
    Tint(_icon, white);
    Tint(_rewardText, white);
    Tint(_stageText, white);
    Tint(_stageValueText, white);
    Tint(_giftWrap, white);
    for (auto* g : {&_focusBorder, &_focusGlow, &_checkBox, &_nextLabel}) Show(*g, false);
    if (ke::UIImage* icon = _icon.Get()) icon->sprite = step.sprite;
    if (ke::Text* t = _rewardText.Get()) t->text = fmt::format("{}", step.value);
    ke::Slider* bar = _slider.Get();
    if (bar) {
        bar->SetMaxValue(static_cast<float>(step.endLevel));
        bar->SetMinValue(static_cast<float>(step.startLevel));
    }

    const int level = QZ_StatsData::_LevelOn();
    // White background and blue hexagon are the defaults; a step still to come keeps both.
    ke::Color back = map->bg_white;
    ke::SpriteRef hexa = map->hexaBlue;
    auto stageTexts = [&](ke::Color c) {
        Tint(_stageText, c);
        Tint(_stageValueText, c);
    };
    // For a step from 10 to 20, level 25 is passed, 10 to 19 is current, exactly 20 is reached and
    // 9 is to come. Where one step ends at 20 and the next starts there, level 20 marks the first
    // as reached and the second as current.
    if (step.endLevel < level) {  // passed
        back = map->bg_blue;
        Tint(_icon, map->bg_dim);
        Tint(_rewardText, map->bg_dim);
        Tint(_giftWrap, map->bg_dim);
        stageTexts(map->bg_dim);
        Tint(_slider_indicator, map->slider_blue);
    } else if (step.startLevel <= level && level < step.endLevel) {  // current
        hexa = map->hexaGreen;
        Show(_focusBorder, true);
        Show(_focusGlow, true);
        stageTexts(map->text_blue);
        Tint(_slider_indicator, map->slider_yellow);
        nextPop_.Kill();
        nextPop_ = PopIn(_nextLabel);
    } else if (level == step.endLevel) {  // reached
        back = map->bg_yellow;
        hexa = map->hexaYellow;
        stageTexts(map->text_dark);
        Tint(_slider_indicator, map->text_blue);
        // Each redraw on the end level schedules a grant one second ahead; GrantReward itself
        // turns down the repeats.
        KE_INVOKE(GrantReward, 1.0f);
    } else {  // to come
        stageTexts(map->text_blue);
        Tint(_slider_indicator, map->slider_grey);
    }
    if (ke::UIImage* h = _hexa.Get()) h->sprite = hexa;
    Tint(_bg, back);
    Tint(_bgArrow, back);
    // The shadow is the background with 0.4 taken from each colour channel and stopped at zero:
    // 0.9 becomes 0.5, 0.3 becomes 0. Alpha is kept.
    Tint(_bgShadow, ke::Color{std::max(0.0f, back.r - 0.4f), std::max(0.0f, back.g - 0.4f), std::max(0.0f, back.b - 0.4f), back.a});
    if (ke::Text* t = _stageValueText.Get()) t->text = fmt::format("{}", step.endLevel);

    if (bar) {
        bar_.Kill();
        // A bar whose end lies below the level is filled at once; otherwise it runs to the level
        // in one second. For a step from 10 to 20, level 25 sets 20 directly, while level 14 is
        // reached by the tween.
        if (bar->maxValue() < static_cast<float>(level)) {
            bar->SetValue(bar->maxValue());
        } else {
            bar_ = ke::Tweens::To<float>(
                ke::Ref<ke::Object>(bar), [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); },
                static_cast<float>(level), 1.0f);
        }
    }
    if (_claimed) {
        checkPop_.Kill();
        checkPop_ = PopIn(_checkBox);
    }
    // The gift wrap covers for the icon and the amount until the step is claimed; then they change
    // places.
    ShowPart(_giftWrap, !_claimed);
    ShowPart(_icon, _claimed);
    ShowPart(_rewardText, _claimed);
}

// Reads _data without a check, so the caller must have made sure it is set. All parts are tested
// before the flight starts, so false means that nothing was started and the caller may credit the
// coins itself.
bool QZ_RoadMapItem::FlyCoins() {
    QZ_TopBar* topBar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* coins = topBar ? topBar->_coins.Get() : nullptr;
    ke::UIImage* to = coins ? coins->_icon.Get() : nullptr;
    ke::UIImage* from = _icon.Get();
    FlyByUI* fly = FlyByUI::instance.Get();
    if (!fly || !to || !from) return false;
    fly->AnimateCoins(_data->value, RESOURCE_TYPE::COIN, from->transform()->AsRect(), to->transform()->AsRect(), to->sprite);
    return true;
}

void QZ_RoadMapItem::GrantReward() {
    if (!_data) return;
    const RoadMap_Item& step = *_data;
    // The stored flag is read again as well as _claimed, since the call comes a second after the
    // redraw that scheduled it.
    if (_claimed || QZ_StatsData::GetRoadMapStatus(step.startLevel, step.endLevel)) return;
    if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get())
        tm->ShowToast(fmt::format("Earned {0} {1}", step.value, step.type), TOAST_COLOR::YELLOW);
    // Without a fly-by to carry them the coins are credited at once, not lost.
    if (step.type != RESOURCE_TYPE::COIN || !FlyCoins()) CreditReward(step.type, step.value, "roadmap");
    _claimed = true;
    // Must come before SetUI, which reloads _claimed from the store and would otherwise draw the
    // step as unpaid and schedule another grant.
    QZ_StatsData::SetRoadMapStatus(step.startLevel, step.endLevel, true);
    SetUI();
}

}  // namespace kelvorn
