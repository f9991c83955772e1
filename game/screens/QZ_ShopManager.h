#pragma once
// The shop of coin, gem, power-up and bundle offers, and the holder of the
// offer catalogue. Stands in until its screen is built: opening it does
// nothing yet, the catalogue is already read.
#include "engine/core/Registry.h"
#include "engine/resources/AssetRef.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_ShopManager : public ke::Component {
public:
    ke::AssetRef<ShopData> shopData;

    virtual void Show();
    // Leaves the catalogue's faulty offers out (each logged), so no screen
    // offers them; called once the catalogue is set.
    void CheckCatalogue();

    static void Reflect(ke::TypeBuilder<QZ_ShopManager>& t);
};

}  // namespace kelvorn
