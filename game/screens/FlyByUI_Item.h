#pragma once
// One reward icon of a fly-by: where its run starts and where it lands.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Math.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class FlyByUI_Item : public ke::Component {
public:
    ke::Ref<ke::UIImage> _icon;
    ke::Vec3 source{};
    ke::Vec3 destination{};

    static void Reflect(ke::TypeBuilder<FlyByUI_Item>& t);
};

}  // namespace kelvorn
