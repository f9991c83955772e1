#pragma once
// The busy overlay: dims the whole screen under a short pulsing text.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class View_JustLoading : public InstanceOF<View_JustLoading> {
public:
    ke::Ref<ke::GameObject> _view;
    ke::Ref<ke::Text> _text;

    static constexpr float kCollapseSeconds = 0.5f;

    // Shows the overlay until Hide.
    void Show(const std::string& txt);
    // Shows it and hides it again after 0.5 s (a Show meanwhile does not keep it up).
    void ShowCollapsing(const std::string& txt);
    // Cancels a pending collapse and hides the overlay.
    void Hide();
    void Click_Action();

    static void Reflect(ke::TypeBuilder<View_JustLoading>& t);

private:
    void Open(const std::string& txt);
    ke::Tween pulse_;
};

}  // namespace kelvorn
