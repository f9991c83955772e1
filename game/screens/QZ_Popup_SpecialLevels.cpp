/*
 * Opens the list of special levels and numbers its buttons afresh each time. SetList also compares
 * the stored level counter with the number of level templates and says so in a toast when they are
 * equal. FixScroll moves the list to a given button.
 */
#include "game/screens/QZ_Popup_SpecialLevels.h"

#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/ResourceLoader.h"
#include "game/screens/QZ_StageSelect_Type2.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_SpecialLevels);

void QZ_Popup_SpecialLevels::Reflect(ke::TypeBuilder<QZ_Popup_SpecialLevels>& t) {
    t.Field("img_Locked", &QZ_Popup_SpecialLevels::img_Locked)
        .Field("img_Active", &QZ_Popup_SpecialLevels::img_Active)
        .Field("img_Passed", &QZ_Popup_SpecialLevels::img_Passed)
        .Field("img_Hard", &QZ_Popup_SpecialLevels::img_Hard)
        .Field("items", &QZ_Popup_SpecialLevels::items)
        .Field("_scrollView", &QZ_Popup_SpecialLevels::_scrollView)
        .Field("_contentRect", &QZ_Popup_SpecialLevels::_contentRect)
        .Method("Show", &QZ_Popup_SpecialLevels::Show)
        .Method("Hide", &QZ_Popup_SpecialLevels::Hide);
}

void QZ_Popup_SpecialLevels::Show() {
    gameObject()->SetActive(true);
    SetList();
}

void QZ_Popup_SpecialLevels::Hide() { gameObject()->SetActive(false); }

void QZ_Popup_SpecialLevels::SetList() {
    int played = QZ_StatsData::_SplLevelOn();
    // Counted from the templates under "SP/", so the toast depends on the levels there are and not
    // on the number of buttons.
    int templates = ResourceLoader::ResourceCount<ke::ObjectTemplate>("SP/");
    // Levels count from 1, so items[0] gets 1. An empty slot is skipped but keeps its number: with
    // items[1] empty the buttons get 1, 3, 4.
    for (size_t i = 0; i < items.size(); ++i)
        if (QZ_LvlBtn* b = items[i].Get()) b->SetItem(static_cast<int>(i) + 1);
    // Tested at each Show, so the toast returns on every opening while the two numbers match.
    if (played == templates)
        if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get())
            toasts->ShowToast("Levels Completed! Sending NEW Levels Soon.", TOAST_COLOR::BLACK);
}

void QZ_Popup_SpecialLevels::FixScroll(ke::Transform* target) { ScrollContentTo(_scrollView.Get(), _contentRect.Get(), target, 0); }

}  // namespace kelvorn
