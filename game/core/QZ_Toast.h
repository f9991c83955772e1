#pragma once
// A short coloured message that grows in sideways, may close itself after
// 2.5 s of real time, and shrinks away when closed or tapped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Toast : public ke::Component {
public:
    TOAST_COLOR _color = TOAST_COLOR::RED;
    ke::Ref<ke::Text> _text;
    bool hasAutoHide = false;
    // Created toasts are destroyed when closed; a placed, reused one stays shrunk.
    bool _isTemp = false;

    static constexpr float kGrowTime = 0.3f;
    static constexpr float kShrinkTime = 0.1f;
    static constexpr float kShowSeconds = 2.5f;

    void ShowToast(const std::string& msg);
    void CloseToast();
    void Click_Hide();

    static void Reflect(ke::TypeBuilder<QZ_Toast>& t);
};

}  // namespace kelvorn
