#pragma once
// A panel's body: its renderer and its mask.
#include "engine/core/Registry.h"

namespace ke {
class SpriteRenderer;
class SpriteMask;
}  // namespace ke

namespace kelvorn {

class QZ_PanelBody : public ke::Component {
public:
    ke::Ref<ke::SpriteRenderer> _renderer;
    ke::Ref<ke::SpriteMask> _mask;

    void SetSortingID();

    static void Reflect(ke::TypeBuilder<QZ_PanelBody>& t);
};

}  // namespace kelvorn
