#pragma once
// The gift card a wheel's gift segment opens: one tap unwraps it, the next closes it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace kelvorn {

class KQ_GiftCard : public ke::Component {
public:
    ke::Ref<ke::GameObject> _giftCard;
    bool giftOpen = false;
    ke::Ref<ke::Transform> center;
    ke::Ref<ke::Transform> center_Ext;

    virtual void Show();
    void Hide();
    void Click_GiftCard();
    void ShowRewardCard() {}

    static void Reflect(ke::TypeBuilder<KQ_GiftCard>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
