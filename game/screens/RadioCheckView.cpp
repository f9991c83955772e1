/*
 * Selects one button of the strip by running through the whole list, skipping entries whose
 * reference is empty.
 */
#include "game/screens/RadioCheckView.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(RadioCheckView);

void RadioCheckView::Reflect(ke::TypeBuilder<RadioCheckView>& t) {
    t.Field("radioButtons", &RadioCheckView::radioButtons)
        .Method("RadioItemClicked", static_cast<void (RadioCheckView::*)(int)>(&RadioCheckView::RadioItemClicked));
}

// With three buttons, index 1 switches 0 and 2 off; an index outside the list, such as -1, leaves
// none selected.
void RadioCheckView::RadioItemClicked(int clickedItem) {
    for (size_t i = 0; i < radioButtons.size(); ++i) {
        RadioCheckItem* item = radioButtons[i].Get();
        if (!item) continue;
        if (static_cast<int>(i) == clickedItem) item->Select();
        else item->UnSelect();
    }
}

void RadioCheckView::RadioItemClicked(RadioCheckItem* clickedItem) {
    for (auto& ref : radioButtons)
        if (RadioCheckItem* item = ref.Get()) item->UnSelect();
    // Comes after the loop, which has switched this button off too if it is in the list.
    if (clickedItem) clickedItem->Select();
}

}  // namespace kelvorn
