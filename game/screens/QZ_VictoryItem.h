#pragma once
// One reward line of a win: its amount as text, shown while it pays.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_VictoryItem : public ke::Component {
public:
    RESOURCE_TYPE _type = RESOURCE_TYPE::COIN;
    ke::Ref<ke::Text> _text;

    // Writes `value` and shows the item.
    void SetReward(int value);
    void Show();
    // Back to "0", hidden.
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_VictoryItem>& t);
};

}  // namespace kelvorn
