#pragma once
// The level path of the home screen: a road of level buttons for the normal
// line, starting at the player's current level, scrolled to it.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/InstanceOF.h"
#include "game/screens/QZ_LvlBtn.h"

namespace kelvorn {

class QZ_StageSelect_Type2 : public InstanceOF<QZ_StageSelect_Type2> {
public:
    ke::SpriteRef img_Locked;
    ke::SpriteRef img_Active;
    ke::SpriteRef img_Passed;
    ke::SpriteRef img_Hard;
    std::vector<ke::Ref<QZ_LvlBtn>> items;
    ke::Ref<ke::ScrollRect> _scrollView;
    ke::Ref<ke::RectTransform> _contentRect;

    void SetList();
    void FixScroll(ke::Transform* target);

    static void Reflect(ke::TypeBuilder<QZ_StageSelect_Type2>& t);
};

// The scroll that brings target to the view: the content's anchored y moves
// by the content's and the target's heights seen from the scroll view, plus
// an extra lift (a quarter screen for the level path).
void ScrollContentTo(ke::ScrollRect* scrollView, ke::RectTransform* content, ke::Transform* target, float lift);

}  // namespace kelvorn
