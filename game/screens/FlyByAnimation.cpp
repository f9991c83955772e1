/*
 * Spawns coins at a source, spreads them in a burst where they bob for a while, then sends them to
 * the destination one after another and destroys each on arrival. All bursts share one coin list
 * and one wait timer. Every tween is tied to its coin, which lets the flight stop the earlier ones
 * together.
 */
#include "game/screens/FlyByAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(FlyByAnimation);

void FlyByAnimation::Reflect(ke::TypeBuilder<FlyByAnimation>& t) {
    t.Field("coinTemplate", &FlyByAnimation::coinTemplate)
        .Field("sourceTransform", &FlyByAnimation::sourceTransform)
        .Field("destinationTransform", &FlyByAnimation::destinationTransform)
        .Field("maxCoinSpawns", &FlyByAnimation::maxCoinSpawns)
        .Field("animationDuration", &FlyByAnimation::animationDuration)
        .Field("initialDisplayDuration", &FlyByAnimation::initialDisplayDuration)
        .Field("spawnRadius", &FlyByAnimation::spawnRadius)
        .Field("floatStrength", &FlyByAnimation::floatStrength)
        .Field("burstDuration", &FlyByAnimation::burstDuration);
}

// One random point of the unit circle drives all three axes. With a radius of 0.5 and the point
// (0.6, 0.8), the offset is 0.3 in x, 0.1 in y and 0.4 in z. Without a source the burst is centred
// on the origin.
ke::Vec3 FlyByAnimation::GetRandomBurstPosition() const {
    const ke::Vec2 u = ke::Random::Shared().InsideUnitCircle();
    const ke::Vec3 p = sourceTransform ? sourceTransform->position() : ke::Vec3{};
    // Flattened in height so the burst reads as a spray seen from above.
    return {p.x + u.x * spawnRadius, p.y + u.y * spawnRadius * 0.25f, p.z + u.y * spawnRadius};
}

void FlyByAnimation::AnimateCoins(int earnedCoins, ke::Transform* source, ke::Transform* destination) {
    sourceTransform = source;
    destinationTransform = destination;
    AnimateCoins(earnedCoins);
}

void FlyByAnimation::AnimateCoins(int earnedCoins) {
    // 120 earned coins with the default cap show 50; zero or a negative number spawns none.
    const int count = std::min(earnedCoins, maxCoinSpawns);
    const ke::Vec3 p = sourceTransform ? sourceTransform->position() : ke::Vec3{};
    ke::Random& rnd = ke::Random::Shared();
    for (int i = 0; i < count; ++i) {
        const ke::Vec3 b = GetRandomBurstPosition();
        ke::GameObject* coin = ke::Instantiate(coinTemplate);
        if (!coin) break;
        ke::Transform* t = coin->transform();
        t->SetPosition(p);
        activeCoins.emplace_back(coin);
        const ke::Ref<ke::Object> target(coin);
        t->SetLocalScale({0, 0, 0});
        ke::DOScale(t, 1.0f, burstDuration).SetEase(ke::Ease::OutBack).SetTarget(target);
        ke::DOMove(t, b, burstDuration).SetEase(ke::Ease::OutBack).SetTarget(target);
        // Random height and pace keep the coins from bobbing in step: with a duration of 1, one
        // swing takes between 0.4 and 0.6 seconds.
        const float f1 = rnd.Range(0.8f, 1.2f), f2 = rnd.Range(0.8f, 1.2f);
        ke::DOLocalMoveY(t, b.y + floatStrength * f1, animationDuration * f2 * 0.5f)
            .SetEase(ke::Ease::InOutQuad)
            .SetLoops(-1, ke::LoopType::Yoyo)
            .SetTarget(target);
    }
    ke::Ref<FlyByAnimation> self(this);
    // A second burst during the wait restarts it, and both bursts then leave together, since the
    // flight takes every coin in the list.
    wait_.Kill();
    wait_ = ke::Tweens::Sequence();
    wait_.AppendInterval(initialDisplayDuration).AppendCallback([self] {
        if (FlyByAnimation* f = self.Get()) f->Fly();
    });
    wait_.SetTarget(ke::Ref<ke::Object>(this));
}

void FlyByAnimation::Fly() {
    const size_t n = activeCoins.size();
    const ke::Vec3 d = destinationTransform ? destinationTransform->position() : ke::Vec3{};
    ke::Ref<FlyByAnimation> self(this);
    for (size_t i = 0; i < n; ++i) {
        ke::GameObject* coin = activeCoins[i].Get();
        if (!coin) continue;
        ke::Ref<ke::GameObject> ref(coin);
        // The float loop would fight the flight for the height.
        ke::Tweens::KillTweensOf(ke::Ref<ke::Object>(coin));
        // The kill above also stops the pop-in, so a wait shorter than the burst would otherwise
        // leave coins part-grown.
        coin->transform()->SetLocalScale({1, 1, 1});
        // Starts are spread over one duration: 4 coins with a duration of 1 leave at 0, 0.25, 0.5
        // and 0.75 seconds, and the last lands at 1.75.
        ke::DOMove(coin->transform(), d, animationDuration)
            .SetEase(ke::Ease::InOutQuad)
            .SetDelay(animationDuration / static_cast<float>(n) * static_cast<float>(i))
            .SetTarget(ke::Ref<ke::Object>(coin))
            .OnComplete([self, ref] {
                if (FlyByAnimation* f = self.Get()) f->DestroyCoin(ref.Get());
            });
    }
}

void FlyByAnimation::DestroyCoin(ke::GameObject* coin) {
    // Drops references to coins that are already gone as well, so a null coin still tidies the
    // list.
    std::erase_if(activeCoins, [&](const ke::Ref<ke::GameObject>& r) { return !r.Get() || r.Get() == coin; });
    if (coin) ke::Destroy(coin);
}

}  // namespace kelvorn
