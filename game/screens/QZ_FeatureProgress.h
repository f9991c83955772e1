#pragma once
// The bar on the victory popup that counts the levels towards the next
// feature, with that feature's small icon at its end.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class QZ_FeatureProgress : public ke::Component {
public:
    ke::Ref<ke::Text> _textBarValue;
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::UIImage> _barGreen;

    // Draws the progress from the last feature reached to the next one, or
    // hides the bar when there is no next feature to count towards.
    void SetFeatureProgress();
    void Show();
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_FeatureProgress>& t);

protected:
    void Awake() override;

private:
    void FindParts();
};

}  // namespace kelvorn
