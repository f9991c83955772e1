#pragma once
// Coins fly between two points of the world: a burst of floating coins
// around the source, then staggered flights into the destination. Unlike the
// canvas fly-by it credits nothing and plays no sound.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class FlyByAnimation : public InstanceOF<FlyByAnimation> {
public:
    ke::TemplateRef coinTemplate;
    ke::Ref<ke::Transform> sourceTransform;
    ke::Ref<ke::Transform> destinationTransform;
    int maxCoinSpawns = 50;
    float animationDuration = 1;
    float initialDisplayDuration = 1;
    float spawnRadius = 0.5f;
    float floatStrength = 0.02f;
    float burstDuration = 0.2f;
    std::vector<ke::Ref<ke::GameObject>> activeCoins;

    void AnimateCoins(int earnedCoins);
    void AnimateCoins(int earnedCoins, ke::Transform* source, ke::Transform* destination);
    void DestroyCoin(ke::GameObject* coin);
    // A point of the burst around the source.
    ke::Vec3 GetRandomBurstPosition() const;

    static void Reflect(ke::TypeBuilder<FlyByAnimation>& t);

private:
    void Fly();
    ke::Sequence wait_;
};

}  // namespace kelvorn
