#pragma once
// One bundle card of the shop: its rewards on resource cards, the info line,
// the price and the best-value and most-popular badges.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QZ_DataManager.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_ResourceCard;

class QZ_ShopBundle : public ke::Component {
public:
    std::optional<ShopOffersItem> dataSet;
    SHOP_TYPE _type = SHOP_TYPE::BUNDLE;
    std::vector<ke::Ref<QZ_ResourceCard>> _resouceList;
    ke::Ref<ke::Text> _textCost;
    ke::Ref<ke::Text> _textInfo;
    ke::Ref<ke::GameObject> _bestBadge;
    ke::Ref<ke::GameObject> _popularBadge;
    // The currency beside a coin or gem price; hidden for money and free.
    ke::Ref<ke::UIImage> _iconCost;

    void SetData(std::optional<ShopOffersItem> data = std::nullopt);
    void Click_Action();
    void Grant_Reward();

    static void Reflect(ke::TypeBuilder<QZ_ShopBundle>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
