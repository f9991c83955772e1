/*
 * Flies reward items across the canvas and credits coins or energy when the last item of a batch
 * has landed. Each call makes its own run, holding the kind, the value and the items, so
 * overlapping fly-bys are counted apart. A run stays in the list from its burst until its items
 * are gone, and the callbacks share ownership of it meanwhile.
 */
#include "game/screens/FlyByUI.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/RewardCredit.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(FlyByUI);

void FlyByUI::Reflect(ke::TypeBuilder<FlyByUI>& t) {
    t.Field("template_item", &FlyByUI::template_item)
        .Field("sourceTransform", &FlyByUI::sourceTransform)
        .Field("destinationTransform", &FlyByUI::destinationTransform)
        .Field("maxCoinSpawns", &FlyByUI::maxCoinSpawns)
        .Field("animationDuration", &FlyByUI::animationDuration)
        .Field("initialDisplayDuration", &FlyByUI::initialDisplayDuration)
        .Field("spawnRadius", &FlyByUI::spawnRadius)
        .Field("burstDuration", &FlyByUI::burstDuration)
        .Field("parentCanvas", &FlyByUI::parentCanvas);
}

// Remembers the authored end points, because each fly-by overwrites the two fields. The authored
// radius is replaced by a quarter of the screen width in whole pixels: a width of 1082 gives 270.
void FlyByUI::Start() {
    default_soruce = sourceTransform;
    default_destination = destinationTransform;
    spawnRadius = static_cast<float>(static_cast<int>(ke::Application::ScreenSize().x) / 4);
}

ke::Vec3 FlyByUI::GetWorldPosition(ke::RectTransform* r) const {
    // Both are screen-space canvases: canvas pixels are world units on the
    // same plane, so the rectangle's position is the point under it.
    return r ? r->position() : ke::Vec3{};
}

int FlyByUI::ActiveItems() const {
    int n = 0;
    for (const auto& run : runs_) n += static_cast<int>(run->items.size());
    return n;
}

void FlyByUI::AnimateCoins(int value, RESOURCE_TYPE type, ke::RectTransform* source, ke::RectTransform* destination,
                           ke::SpriteRef sprite) {
    // A null end point means the default one, not the one of the previous call.
    sourceTransform = source ? ke::Ref<ke::RectTransform>(source) : default_soruce;
    destinationTransform = destination ? ke::Ref<ke::RectTransform>(destination) : default_destination;
    auto run = std::make_shared<Run>();
    run->type = type;
    run->value = value;
    // The cap limits only what is seen: a value of 200 with a cap of 50 flies 50 items, while the
    // run still carries 200 to credit.
    const int count = std::min(value, maxCoinSpawns);
    const ke::Vec3 s = GetWorldPosition(sourceTransform.Get());
    const ke::Vec3 d = GetWorldPosition(destinationTransform.Get());
    ke::Transform* parent = parentCanvas ? parentCanvas->transform() : transform();
    for (int i = 0; i < count; ++i) {
        ke::Vec2 u = ke::Random::Shared().InsideUnitCircle();
        ke::GameObject* go = ke::Instantiate(template_item, parent);
        auto* item = go ? go->GetComponent<FlyByUI_Item>() : nullptr;
        if (!item) break;
        go->transform()->SetPosition(s);
        // Each item keeps its own end points, as a later call may change the shared fields before
        // this run takes off.
        item->source = s;
        item->destination = d;
        // Coins keep the template's picture even when a sprite is passed.
        if (type != RESOURCE_TYPE::COIN && sprite)
            if (auto* img = go->GetComponent<ke::UIImage>()) img->sprite = sprite;
        run->items.emplace_back(item);
        go->transform()->SetLocalScale({0, 0, 0});
        ke::DOScale(go->transform(), 1.0f, burstDuration).SetEase(ke::Ease::OutBack).SetTarget(ke::Ref<ke::Object>(go));
        // The spread is half as high as it is wide: with a radius of 270, up to 270 sideways and
        // 135 up or down.
        ke::DOMove(go->transform(), {s.x + u.x * spawnRadius, s.y + u.y * spawnRadius * 0.5f, s.z}, burstDuration)
            .SetEase(ke::Ease::OutBack)
            .SetTarget(ke::Ref<ke::Object>(go));
    }
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_coinsAppear, nullptr, 1.0f);
    runs_.push_back(run);
    ke::Ref<FlyByUI> self(this);
    run->wait = ke::Tweens::Sequence();
    run->wait.AppendInterval(initialDisplayDuration).AppendCallback([self, run] {
        if (FlyByUI* f = self.Get()) f->Fly(run);
    });
    run->wait.SetTarget(ke::Ref<ke::Object>(this));
}

void FlyByUI::Fly(const std::shared_ptr<Run>& run) {
    const size_t n = run->items.size();
    if (n == 0) {
        // Nothing flew (a value of 0): nothing to credit.
        std::erase(runs_, run);
        return;
    }
    ke::Ref<FlyByUI> self(this);
    // Items leave at equal steps within one duration: 10 items with a duration of 1 start 0.1
    // seconds apart, and the last lands after 1.9. An item that has vanished is skipped but keeps
    // its slot, leaving a gap.
    for (size_t i = 0; i < n; ++i) {
        FlyByUI_Item* item = run->items[i].Get();
        if (!item) continue;
        ke::Ref<FlyByUI_Item> ref(item);
        ke::DOMove(item->transform(), item->destination, animationDuration)
            .SetEase(ke::Ease::InOutQuad)
            .SetDelay(animationDuration / static_cast<float>(n) * static_cast<float>(i))
            .SetTarget(ke::Ref<ke::Object>(item->gameObject()))
            .OnComplete([self, run, ref] {
                if (FlyByUI* f = self.Get()) f->DestroyCoin(run, ref.Get());
            });
    }
}

void FlyByUI::DestroyCoin(const std::shared_ptr<Run>& run, FlyByUI_Item* item) {
    // Vanished items are cleared along with the landed one; left in, they would keep the run from
    // ever becoming empty and its reward from being credited.
    std::erase_if(run->items, [&](const ke::Ref<FlyByUI_Item>& r) { return !r.Get() || r.Get() == item; });
    if (item) ke::Destroy(item->gameObject());
    if (run->items.empty()) {
        // Only coins and energy fly; other kinds are credited by their source.
        if (run->type == RESOURCE_TYPE::ENERGY || run->type == RESOURCE_TYPE::COIN) {
            // Credits the whole value at once: for 200 shown as 50 items, nothing is added for the
            // first 49 landings.
            CreditReward(run->type, run->value, "FlyByUI");
        }
        // The landing callback holds its own pointer to the run, so the reference stays valid
        // after the list lets go of it.
        std::erase(runs_, run);
    }
    // Outside the block above, so it is played for each landing and not just the last.
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_coinsFly, nullptr, 0.5f);
}

}  // namespace kelvorn
