/*
 * Paints a level button by comparing its number with the level its line has reached, and on a tap
 * passes the start to the home screen. SetItem must come first, since it stores the number OnClick
 * checks. In both methods isWood wins over isSpecial, so painting and tapping follow the same
 * counter.
 */
#include "game/screens/QZ_LvlBtn.h"

#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_StageSelect_Type2.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_LvlBtn);

void QZ_LvlBtn::Reflect(ke::TypeBuilder<QZ_LvlBtn>& t) {
    t.Field("path", &QZ_LvlBtn::path)
        .Field("_levelNumber", &QZ_LvlBtn::_levelNumber)
        .Field("_bg", &QZ_LvlBtn::_bg)
        .Field("_glow", &QZ_LvlBtn::_glow)
        .Field("_hard", &QZ_LvlBtn::_hard)
        .Field("_lock", &QZ_LvlBtn::_lock)
        .Field("_check", &QZ_LvlBtn::_check)
        .Field("isWood", &QZ_LvlBtn::isWood)
        .Field("isSpecial", &QZ_LvlBtn::isSpecial)
        .Method("OnClick", &QZ_LvlBtn::OnClick)
        .Method("Show", &QZ_LvlBtn::Show)
        .Method("Hide", &QZ_LvlBtn::Hide);
}

namespace {
void SetActive(const ke::Ref<ke::GameObject>& go, bool active) {
    if (ke::GameObject* g = go.Get()) g->SetActive(active);
}

struct LineSprites {
    ke::SpriteRef locked, active, passed;
};

// Fits a list type with a static instance and the three img_ sprites; without an instance it gives
// default refs, and SetItem still assigns one to the background.
template <class List>
LineSprites SpritesOf() {
    List* list = List::instance.Get();
    if (!list) return {};
    return {list->img_Locked, list->img_Active, list->img_Passed};
}
}  // namespace

void QZ_LvlBtn::SetItem(int num) {
    levelNumber = num;
    // All four marks go off first, so a button given a new number keeps none from its old one.
    SetActive(_glow, false);
    SetActive(_hard, false);
    SetActive(_lock, false);
    SetActive(_check, false);
    int current;
    LineSprites sprites;
    if (isWood) {
        current = QZ_StatsData::_WoodenLevelOn();
        sprites = SpritesOf<QZ_Popup_SpecialLevels>();
    } else if (isSpecial) {
        current = QZ_StatsData::_SplLevelOn();
        sprites = SpritesOf<QZ_Popup_SpecialLevels>();
    } else {
        current = QZ_StatsData::_LevelOn();
        sprites = SpritesOf<QZ_StageSelect_Type2>();
    }
    ke::UIImage* bg = _bg.Get();
    // With level 12 current, 12 gets the active sprite and the glow, 11 the passed sprite, and 13
    // the locked sprite and the lock.
    if (num == current) {
        if (bg) bg->sprite = sprites.active;
        SetActive(_glow, true);
    } else if (num < current) {
        if (bg) bg->sprite = sprites.passed;
        if (isSpecial && !isWood) SetActive(_check, true);
    } else {
        if (bg) bg->sprite = sprites.locked;
        SetActive(_lock, true);
    }
    if (ke::Text* label = _levelNumber.Get()) {
        label->text = std::to_string(num);
        bool normalLine = !isWood && !isSpecial;
        // Only the normal line fades its other numbers, to 0.45 alpha.
        label->color = ke::Color{1, 1, 1, normalLine && num != QZ_StatsData::_LevelOn() ? 0.45f : 1.0f};
    }
}

// The counter is read again at the tap, so a button painted as current does nothing once its line
// has moved on.
void QZ_LvlBtn::OnClick() {
    QZ_Commons* hub = QZ_Commons::instance.Get();
    QZ_Home* home = hub ? hub->_menu_Home.Get() : nullptr;
    if (!home) return;
    if (isWood) {
        if (levelNumber == QZ_StatsData::_WoodenLevelOn()) home->Click_PlayWooden();
    } else if (isSpecial) {
        if (levelNumber != QZ_StatsData::_SplLevelOn()) return;
        home->Click_PlaySpcecial();
        if (QZ_Popup_SpecialLevels* list = QZ_Popup_SpecialLevels::instance.Get()) list->Hide();
    } else if (levelNumber == QZ_StatsData::_LevelOn()) {
        home->Click_Play();
    }
}

void QZ_LvlBtn::Show() { gameObject()->SetActive(true); }

void QZ_LvlBtn::Hide() { gameObject()->SetActive(false); }

}  // namespace kelvorn
