#pragma once
// The reward roadmap keyed to the player's main level: a scrolling road of
// steps, each paying one reward on its last level. Reaching that level
// raises a message whose button opens the roadmap; opening it on that level
// pays the step, once.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/InstanceOF.h"
#include "game/data/RoadMap_Data.h"

namespace kelvorn {

class QZ_RoadMapItem;

class QZ_RewardRoadmap : public InstanceOF<QZ_RewardRoadmap> {
public:
    static constexpr std::string_view kTemplate = "UI/Popups/RoadMap";

    ke::Ref<ke::GameObject> _parent;
    RoadMap_Data _dataSet;
    std::vector<RoadMap_Data> _roadMapData;
    bool isCreated = false;
    std::vector<ke::Ref<QZ_RoadMapItem>> _roadMapList;
    ke::TemplateRef roadMapItem;
    ke::Ref<ke::Transform> _contentView;
    ke::Color bg_dim = ke::Color::White();
    ke::Color bg_blue = ke::Color::White();
    ke::Color bg_yellow = ke::Color::White();
    ke::Color bg_white = ke::Color::White();
    ke::SpriteRef hexaBlue;
    ke::SpriteRef hexaGreen;
    ke::SpriteRef hexaYellow;
    ke::Color slider_grey = ke::Color::White();
    ke::Color slider_yellow = ke::Color::White();
    ke::Color slider_blue = ke::Color::White();
    ke::Color text_blue = ke::Color::White();
    ke::Color text_dark = ke::Color::White();
    ke::Ref<ke::GameObject> _indicator;
    ke::Ref<ke::RectTransform> scrollViewRect;
    ke::Ref<ke::ScrollRect> scrollView;

    // Tells the player when a step ends exactly at the level just reached.
    virtual std::optional<RoadMap_Item> GetCurrentReward(int currentLevel);
    virtual void Show();
    void Hide();
    void Click_Info();
    void SetData();
    // Brings the last step already reached into view.
    void FixScroll();
    std::optional<RoadMap_Item> GetPreviousReward(int currentLevel) const;

    // Takes the screen's parts from its template copy: the root is the
    // screen, the rows go below "Card/Scroll/Viewport/Content".
    void BindScreen(ke::GameObject* screen);

    static void Reflect(ke::TypeBuilder<QZ_RewardRoadmap>& t);

private:
    ke::Tween scroll_;
};

}  // namespace kelvorn
