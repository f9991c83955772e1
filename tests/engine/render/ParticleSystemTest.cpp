// Particle bursts on scaled time, frame by frame.
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ObjectTemplate.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace ke {
namespace {

using test::kFrame;
using test::StepFrames;

class ParticleSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::UseTestSortingLayers();
    }
    // Creates an effect at (3, 2) that destroys its object when done. The fields can be set after
    // AddComponent because the burst waits for the first step. Equal ends of the lifetime range
    // make all particles die together.
    ParticleSystem* MakeBurst(int count, float lifetime) {
        GameObject* go = GameObject::Create("Effect");
        go->transform()->SetPosition({3, 2, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->burstCount = count;
        ps->startLifetime = {lifetime, lifetime};
        ps->stopAction = ParticleStopAction::Destroy;
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstEmitsAtTheFirstStepAndRemovesItselfAfterItsLifetime) {
    ParticleSystem* ps = MakeBurst(12, 0.5f);
    // The Ref turns false once the object is destroyed. The raw ps dangles from then on, so the
    // end of the effect is checked through the Ref.
    Ref<GameObject> object = ps->gameObject();
    // The game tints an effect copy right after placing it: the burst takes that colour.
    ps->startColor = Color(1, 0.2f, 0.1f, 1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    StepFrames(1);
    ASSERT_EQ(ps->particleCount(), 12);
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.color, Color(1, 0.2f, 0.1f, 1));
        // One step has already moved the particles, so the bound is the spawn radius plus one
        // frame of travel at speed 5.
        EXPECT_LE(Vec2::Distance(p.position, {3, 2}), ps->radius + 5.0f * kFrame + 1e-4f);
    }
    // 0.5 s of life: alive just before, all gone and the object with them just after.
    StepFrames(28);
    // 29 frames are 0.483 s; the three that follow make 0.533 s.
    EXPECT_EQ(ps->particleCount(), 12);
    StepFrames(3);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, RunsOnScaledTime) {
    ParticleSystem* ps = MakeBurst(5, 0.5f);
    Ref<GameObject> object = ps->gameObject();
    Engine::Current().SetTimeScale(0.5f);
    StepFrames(50);  // 0.83 s of real time, 0.42 s of game time
    EXPECT_TRUE(object);
    EXPECT_EQ(ps->particleCount(), 5);
    // 62 frames at half speed are 0.517 s of game time, past the 0.5 s life.
    StepFrames(12);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, GravityAndConeDirectionShapeTheFlight) {
    ParticleSystem* ps = MakeBurst(30, 2.0f);
    ps->shape = ParticleShape::Cone;
    ps->angle = 10;
    ps->radius = 0;
    ps->startSpeed = {4, 4};
    ps->gravity = {0, -20};
    StepFrames(1);
    // At 10 degrees the upward speed is at least 4 * cos 10 = 3.94, and one frame of gravity takes
    // off 0.33.
    for (const Particle& p : ps->particles()) EXPECT_GT(p.velocity.y, 3.0f);  // within 10 degrees of up
    StepFrames(30);
    for (const Particle& p : ps->particles()) {
        // After 31 frames gravity has taken 10.3 from at most 4, leaving about -6.3. Sideways, 4 *
        // sin 10 = 0.69 per second gives at most 0.36 in that time.
        EXPECT_LT(p.velocity.y, -5.0f);  // falling by now
        EXPECT_NEAR(p.position.x, 3.0f, 0.5f);
    }
}

TEST_F(ParticleSystemTest, LoopingBurstsEveryCycleAndStopLetsParticlesPlayOut) {
    ParticleSystem* ps = MakeBurst(4, 0.3f);
    ps->looping = true;
    ps->duration = 0.5f;
    ps->stopAction = ParticleStopAction::Disable;
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 4);
    StepFrames(25);  // past 0.3 s of life, before the next cycle
    EXPECT_EQ(ps->particleCount(), 0);
    // A looping system still plays in the gap between bursts, so having no particles must not
    // trigger the stop action.
    EXPECT_TRUE(ps->isPlaying());
    StepFrames(6);  // the second cycle's burst
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Stop();
    // This runs past 1 s, where a third burst would have come, and past the life of the last
    // particles. Only when those are gone does the stop action disable the object.
    StepFrames(30);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, CapAndManualEmit) {
    GameObject* go = GameObject::Create("Manual");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->Stop();
    ps->maxParticles = 10;
    // Emit works on a stopped system and takes effect without a step, but maxParticles cuts the 25
    // down to 10.
    ps->Emit(25);
    EXPECT_EQ(ps->particleCount(), 10);
    StepFrames(120);
    EXPECT_EQ(ps->particleCount(), 0);
    // No stop action was chosen, so the object stays active after its last particle.
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ParticleSystemTest, TemplateSetsTheEffect) {
    std::string error;
    // Enums are given by name, and the two numbers of startLifetime are the ends of its range.
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "Shatter", "components": [
        {"type": "ParticleSystem", "fields": {"burstCount": 7, "startLifetime": [0.2, 0.2], "shape": "Cone",
          "gravity": [0, -9.81], "sprite": "star", "stopAction": "Destroy", "sortingLayerName": "Top"}}]}})"),
                                     "shatter", error);
    ASSERT_NE(tpl, nullptr) << error;
    Ref<GameObject> fx = Instantiate(*tpl);
    ASSERT_TRUE(fx);
    auto* ps = fx->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->shape, ParticleShape::Cone);
    EXPECT_EQ(ps->sortingLayerID(), 4);
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 7);
    // 16 frames in all are 0.267 s, past the 0.2 s life, so "Destroy" has taken the object away.
    StepFrames(15);
    EXPECT_FALSE(fx);
}

}  // namespace
}  // namespace ke
