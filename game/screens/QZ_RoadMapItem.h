#pragma once
// One step of the reward roadmap: drawn passed, current, reached or to come
// by the player's level, with its progress bar, and paying its reward when
// the roadmap is shown on the step's last level.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/RoadMap_Data.h"

namespace kelvorn {

class QZ_RoadMapItem : public ke::Component {
public:
    bool _claimed = false;
    std::optional<RoadMap_Item> _data;
    ke::Ref<ke::UIImage> _hexa;
    ke::Ref<ke::UIImage> _bg;
    ke::Ref<ke::UIImage> _bgArrow;
    ke::Ref<ke::UIImage> _bgShadow;
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::UIImage> _giftWrap;
    ke::Ref<ke::GameObject> _focusGlow;
    ke::Ref<ke::GameObject> _focusBorder;
    ke::Ref<ke::GameObject> _nextLabel;
    ke::Ref<ke::GameObject> _checkBox;
    ke::Ref<ke::Text> _rewardText;
    ke::Ref<ke::Text> _stageText;
    ke::Ref<ke::Text> _stageValueText;
    ke::Ref<ke::Slider> _slider;
    ke::Ref<ke::UIImage> _slider_indicator;

    // Redraws the row from the player's level and the step's stored flag.
    void SetUI();
    // Pays the step once; its flag in the store says whether it was paid.
    void GrantReward();
    void Slider_ValueChange() {}

    static void Reflect(ke::TypeBuilder<QZ_RoadMapItem>& t);

private:
    // Coins fly from the row into the coin counter and count on landing;
    // false when there is no fly-by or counter to fly to.
    bool FlyCoins();
    ke::Tween bar_;
    ke::Tween nextPop_;
    ke::Tween checkPop_;
};

}  // namespace kelvorn
