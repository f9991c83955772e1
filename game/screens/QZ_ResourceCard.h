#pragma once
// One reward of a bundle: its icon and amount. Used by the shop's bundle
// cards and by the bundle popups' rows.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_ResourceCard : public ke::Component {
public:
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::Text> _text;
    RESOURCE_TYPE _type = RESOURCE_TYPE::COIN;

    // Draws the reward and shows the card.
    void SetData(const ke::SpriteRef& image, int value, RESOURCE_TYPE resType);

    static void Reflect(ke::TypeBuilder<QZ_ResourceCard>& t);

protected:
    // Parts the template leaves unset are found by name ("Icon", "Value").
    void Awake() override;
};

}  // namespace kelvorn
