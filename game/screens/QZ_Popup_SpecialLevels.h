#pragma once
// The special-levels list: buttons for special levels 1 to n, the wooden
// and special buttons' sprites.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/InstanceOF.h"
#include "game/screens/QZ_LvlBtn.h"

namespace kelvorn {

class QZ_Popup_SpecialLevels : public InstanceOF<QZ_Popup_SpecialLevels> {
public:
    ke::SpriteRef img_Locked;
    ke::SpriteRef img_Active;
    ke::SpriteRef img_Passed;
    ke::SpriteRef img_Hard;
    std::vector<ke::Ref<QZ_LvlBtn>> items;
    ke::Ref<ke::ScrollRect> _scrollView;
    ke::Ref<ke::RectTransform> _contentRect;

    void Show();
    void Hide();
    void SetList();
    void FixScroll(ke::Transform* target);

    static void Reflect(ke::TypeBuilder<QZ_Popup_SpecialLevels>& t);
};

}  // namespace kelvorn
