#pragma once
// The remove-ads offer: the catalogue's remove-ads item, sliding in with its
// price. Buying it drops banner and interstitial ads for good; rewarded ads
// stay, the player asks for those.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_Popup_RemoveAds : public ke::Component {
public:
    ShopItem _itemData;
    float animationTime = 0.3f;
    ke::Ref<ke::Text> _textPrice;

    virtual void Show();
    void Hide();
    void Click_Purchase();
    void GrantReward();
    // The price before the slide ends.
    void SetUI();

    static void Reflect(ke::TypeBuilder<QZ_Popup_RemoveAds>& t);

protected:
    void Awake() override;

private:
    void Click_Close();
    ke::Sequence slide_;
};

}  // namespace kelvorn
