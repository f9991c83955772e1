#pragma once
// The festive pass: the seasonal bundle in one row of three rewards. It is a
// one-time offer like the home screen's other bundles; its price is only a
// label, the pass is granted whatever the cost says.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"
#include "game/data/ShopData.h"
#include "game/screens/OfferGrant.h"

namespace kelvorn {

class QZ_BundleRow;

class QZ_FestivePass : public ke::Component {
public:
    std::optional<ShopOffersItem> dataSet;
    SHOP_TYPE _type = SHOP_TYPE::OFFER;
    ke::Ref<QZ_BundleRow> _row3;
    ke::Ref<ke::Text> _textCost;

    virtual void Show(const ShopOffersItem& offer);
    void Hide();
    void Click_Action();
    void Grant_Reward();
    void SetData(const ShopOffersItem* data = nullptr);

    static void Reflect(ke::TypeBuilder<QZ_FestivePass>& t);

protected:
    void Awake() override;

private:
    void Click_Close();
    offers::PendingGrants pending_;
};

}  // namespace kelvorn
