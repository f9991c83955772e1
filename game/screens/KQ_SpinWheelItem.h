#pragma once
// One segment view of the spin wheel; its rotation on the wheel is where it
// stops under the pointer.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/SpinWheel_Item.h"

namespace kelvorn {

class KQ_SpinWheelItem : public ke::Component {
public:
    std::optional<SpinWheel_Item> _data;
    float angle = 0;
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::Text> _text;

    void SetData(const SpinWheel_Item& item);

    static void Reflect(ke::TypeBuilder<KQ_SpinWheelItem>& t);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace kelvorn
