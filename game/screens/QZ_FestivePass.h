#pragma once
// The festive pass offer. Stands in until its popup is built: opening it does nothing yet.
#include <string>

#include "engine/core/Registry.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_FestivePass : public ke::Component {
public:
    virtual void Show(const ShopOffersItem& offer);
};

}  // namespace kelvorn
