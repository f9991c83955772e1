#pragma once
// The star-rating popup: opens on five stars, sends the chosen rating as an
// analytics event, takes a happy player (4 or 5 stars) to the app's store
// page on a phone and thanks the others; any submitted rating ends the
// rate-us prompts for good.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace kelvorn {

class Popup_Feedback : public ke::Component {
public:
    static constexpr int kStars = 5;

    float animationTime = 0.3f;
    // The five star buttons, in order; each shows its state on its own image.
    std::vector<ke::Ref<ke::Button>> buttons;
    ke::SpriteRef activeStar;
    ke::SpriteRef backStar;
    int starIndex = 0;

    virtual void Show();
    void Hide();
    void Click_Star(int index);
    void Click_Submit();
    void Click_Info();

    static void Reflect(ke::TypeBuilder<Popup_Feedback>& t);

protected:
    void Awake() override;

private:
    ke::Sequence slide_;
};

}  // namespace kelvorn
