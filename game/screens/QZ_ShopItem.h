#pragma once
// One single-offer card of the shop: the reward with its amount and info
// line, the price (free, coins, gems or a money label) and the best-value
// badge, coloured by the card's kind.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QZ_DataManager.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_ShopItem : public ke::Component {
public:
    std::optional<ShopItem> dataSet;
    SHOP_TYPE _type = SHOP_TYPE::NONE;
    ke::Ref<ke::UIImage> _bg;
    ke::Ref<ke::UIImage> _bgInner;
    ke::Ref<ke::UIImage> _iconReward;
    ke::Ref<ke::Text> _textRewardValue;
    ke::Ref<ke::Text> _textRewardInfo;
    ke::Ref<ke::GameObject> _textFree;
    ke::Ref<ke::GameObject> _groupCost;
    ke::Ref<ke::UIImage> _iconCost;
    ke::Ref<ke::Text> _textCost;
    ke::Ref<ke::GameObject> _bestBadge;

    // Binds and draws the card; none keeps the card's record.
    void SetData(std::optional<ShopItem> data = std::nullopt);
    // The buy button.
    void Click_Action();
    // Credits the offer (also run 0.5 s after the tap on a money offer).
    void Grant_Reward();

    // How long a money offer takes to be granted after its tap.
    static constexpr float kMoneyGrantDelay = 0.5f;

    static void Reflect(ke::TypeBuilder<QZ_ShopItem>& t);

protected:
    // Parts the template leaves unset are found by name.
    void Awake() override;
};

}  // namespace kelvorn
