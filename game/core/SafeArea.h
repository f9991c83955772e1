#pragma once
// Keeps a UI area clear of the top notch (iPhone) and of the banner ad at the
// bottom until ads are removed.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class SafeArea : public ke::Component {
public:
    ke::Ref<ke::RectTransform> targetRect;
    // The ads-removed state last applied.
    bool isAdFree_ = false;

    static constexpr float kNotchInset = 60;
    static constexpr float kBannerInset = 180;

    void SyncUI();
    // Insets from the anchors in canvas units.
    void SetRectValues(float left, float top, float right, float bottom);

    static void Reflect(ke::TypeBuilder<SafeArea>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace kelvorn
