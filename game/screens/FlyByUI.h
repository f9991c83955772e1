#pragma once
// Rewards fly into the currency bar: a burst of icons around the giver,
// then staggered flights into the counter; the reward is credited when the
// run's last icon lands.
//
// Every run keeps its own reward and icons, so overlapping runs both credit
// and no icon flies twice. Until a run's last icon lands its reward lives only
// in memory (about three seconds).
#include <memory>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"
#include "game/screens/FlyByUI_Item.h"

namespace kelvorn {

class FlyByUI : public InstanceOF<FlyByUI> {
public:
    // One flying icon: a template whose root holds a FlyByUI_Item.
    ke::TemplateRef template_item;
    ke::Ref<ke::RectTransform> sourceTransform;
    ke::Ref<ke::RectTransform> destinationTransform;
    int maxCoinSpawns = 50;
    float animationDuration = 1;
    float initialDisplayDuration = 1;
    float spawnRadius = 50;
    float burstDuration = 0.2f;
    ke::Ref<ke::Canvas> parentCanvas;
    ke::Ref<ke::RectTransform> default_soruce;
    ke::Ref<ke::RectTransform> default_destination;

    void AnimateCoins(int value, RESOURCE_TYPE type, ke::RectTransform* source, ke::RectTransform* destination,
                      ke::SpriteRef sprite);
    // Icons of all runs still on screen.
    int ActiveItems() const;
    ke::Vec3 GetWorldPosition(ke::RectTransform* r) const;

    static void Reflect(ke::TypeBuilder<FlyByUI>& t);

protected:
    void Start() override;

private:
    struct Run {
        RESOURCE_TYPE type = RESOURCE_TYPE::FREE;
        int value = 0;
        std::vector<ke::Ref<FlyByUI_Item>> items;
        ke::Sequence wait;
    };
    void Fly(const std::shared_ptr<Run>& run);
    void DestroyCoin(const std::shared_ptr<Run>& run, FlyByUI_Item* item);
    std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace kelvorn
