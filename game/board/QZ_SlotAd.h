#pragma once
// The ad place of the temporary row: one extra place for watching an ad.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_GenericSlotsManager;

class QZ_SlotAd : public ke::Component {
public:
    ke::Ref<QZ_GenericSlotsManager> genericSlotsManager;

    void Click_Ad();
    void Show();
    void Hide();
    // The place is tapped on its collider.
    void OnMouseUp() override { Click_Ad(); }

    static void Reflect(ke::TypeBuilder<QZ_SlotAd>& t);
};

}  // namespace kelvorn
