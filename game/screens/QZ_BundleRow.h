#pragma once
// One row of up to three reward cards in an offer popup. The popup fills the
// cards its layout uses; the rest stay hidden when the row shows.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_ResourceCard;

class QZ_BundleRow : public ke::Component {
public:
    ke::Ref<QZ_ResourceCard> _card1;
    ke::Ref<QZ_ResourceCard> _card2;
    ke::Ref<QZ_ResourceCard> _card3;

    void Show();
    // Hides every present card, then the row.
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_BundleRow>& t);
};

}  // namespace kelvorn
