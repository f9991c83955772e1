#pragma once
// One row of the quest board: a quest's title, progress bar and reward, and
// its claim button once earned. Everything it shows is read back from the
// store, so a row is always what the player has.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/QuestData.h"

namespace kelvorn {

class QZ_Quest_Item : public ke::Component {
public:
    std::optional<Quest_Item> _itemData;
    ke::Ref<ke::GameObject> _bgEarned;
    ke::Ref<ke::GameObject> _fgClaimed;
    ke::Ref<ke::GameObject> _btn_Claim;
    ke::Ref<ke::GameObject> _btn_Go;
    ke::Ref<ke::GameObject> _tick;
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::Text> _txtReward;
    ke::Ref<ke::Text> _txtQuest;
    ke::Ref<ke::Slider> _slider;
    ke::Ref<ke::Text> _txtSlider;

    // Binds the row to a quest of the active set and draws it from the store.
    void SetData(const Quest_Item& itemData);
    // Unbinds the row and hides it.
    void ClearItem();
    // Counts progress (sets it when overRide) while the quest is still earning.
    void SetProgress(int _value, bool overRide);
    // Pays an earned quest and marks it claimed.
    void Grant_Reward();
    void Click_Claim();
    void Click_Go();
    void Click_Info();

    static void Reflect(ke::TypeBuilder<QZ_Quest_Item>& t);

private:
    // The id of the set the row's keys belong to.
    static int SetId();
};

}  // namespace kelvorn
