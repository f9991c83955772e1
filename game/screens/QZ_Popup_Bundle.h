#pragma once
// The bundle offer popup (saver pack, starter pack, pro bundle). Stands in until its popup is built: opening it does nothing yet.
#include <string>

#include "engine/core/Registry.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_Popup_Bundle : public ke::Component {
public:
    virtual void ShowBundle(const ShopOffersItem& offer, const std::string& title, const std::string& multiplier, bool pro, bool starter);
};

}  // namespace kelvorn
