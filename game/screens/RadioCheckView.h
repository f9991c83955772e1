#pragma once
// A tab strip: exactly the clicked button is selected.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/screens/RadioCheckItem.h"

namespace kelvorn {

class RadioCheckView : public ke::Component {
public:
    std::vector<ke::Ref<RadioCheckItem>> radioButtons;

    void RadioItemClicked(int clickedItem);
    // For buttons bound in the scene data.
    void RadioItemClicked(RadioCheckItem* clickedItem);

    static void Reflect(ke::TypeBuilder<RadioCheckView>& t);
};

}  // namespace kelvorn
