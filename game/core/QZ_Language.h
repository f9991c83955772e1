#pragma once
// A language badge: a flag and a label, laid out by its scene. It does
// nothing on its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class QZ_Language : public ke::Component {
public:
    ke::Ref<ke::UIImage> _Flag;
    ke::Ref<ke::Text> _Text;

    static void Reflect(ke::TypeBuilder<QZ_Language>& t);
};

}  // namespace kelvorn
