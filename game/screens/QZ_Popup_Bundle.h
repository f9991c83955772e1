#pragma once
// The bundle offer popup of the home screen, in one of three layouts: the pro
// bundle (two rewards above three), the starter pack (one above three) and
// the plain saver pack (one above two). Bundles bought here are one-time
// offers, owned under their identifier.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QZ_DataManager.h"
#include "game/data/ShopData.h"
#include "game/screens/OfferGrant.h"

namespace kelvorn {

class QZ_BundleRow;

class QZ_Popup_Bundle : public ke::Component {
public:
    std::optional<ShopOffersItem> dataSet;
    SHOP_TYPE _type = SHOP_TYPE::BUNDLE;
    ke::Ref<QZ_BundleRow> _row1;
    ke::Ref<QZ_BundleRow> _row2;
    ke::Ref<QZ_BundleRow> _row3;
    ke::Ref<ke::Text> _textCost;
    ke::Ref<ke::Text> _textInfo;
    ke::Ref<ke::Text> _title;
    ke::Ref<ke::Text> _xValue;
    bool _isProBundle = false;
    bool _isStarterBundle = false;

    virtual void ShowBundle(const ShopOffersItem& offer, const std::string& title, const std::string& multiplier, bool pro, bool starter);
    void Hide();
    void Click_Action();
    // Grants the oldest money purchase waiting for its delay, else the bundle shown.
    void Grant_Reward();
    // Takes `data` as the bundle shown (none: keeps the one it has) and draws it.
    void SetData(const ShopOffersItem* data = nullptr);

    static void Reflect(ke::TypeBuilder<QZ_Popup_Bundle>& t);

protected:
    void Awake() override;

private:
    void Click_Close();
    offers::PendingGrants pending_;
    // The currency beside a coin or gem price.
    ke::Ref<ke::UIImage> costIcon_;
};

}  // namespace kelvorn
