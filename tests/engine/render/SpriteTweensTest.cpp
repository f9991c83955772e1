// Colour and fade tweens of sprite renderers.
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace ke {
namespace {

using test::StepFrames;

class SpriteTweensTest : public test::EngineTest {};

TEST_F(SpriteTweensTest, FadeKeepsTheHueAndColourReachesItsEnd) {
    auto* r = GameObject::Create("R")->AddComponent<SpriteRenderer>();
    r->color = Color(1, 0.5f, 0, 1);
    DOFade(r, 0, 0.5f).SetEase(Ease::Linear);
    StepFrames(16);  // a little past halfway
    EXPECT_NEAR(r->color.a, 0.5f, 0.05f);
    EXPECT_EQ(r->color.g, 0.5f);
    StepFrames(20);
    EXPECT_EQ(r->color, Color(1, 0.5f, 0, 0));
    DOColor(r, Color(0, 0, 1, 1), 0.25f);
    StepFrames(20);
    EXPECT_EQ(r->color, Color(0, 0, 1, 1));
}

TEST_F(SpriteTweensTest, TweenGoesWithItsRenderer) {
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<SpriteRenderer>();
    DOFade(r, 0, 1.0f);
    StepFrames(2);
    Destroy(go);
    // Dropped without a write into the freed renderer (the sanitizer build would tell).
    StepFrames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace ke
