#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

constexpr float kDt = 0.02f;

void Frames(int n) { test::StepFrames(n, kDt); }

class TweenTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        t = GameObject::Create("mover")->transform();
    }
    Transform* t = nullptr;
};

// Makes a tween from its Update in a chosen frame, as game code does.
class TweenOnFrame : public Component {
public:
    int64_t frame = 0;
    Tween made;

protected:
    void Update() override {
        if (Time::frameCount() == frame) made = DOMoveX(transform(), 1.0f, 0.1f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, AdvancesFromTheFrameAfterItWasMadeAndEndsExactlyOnTime) {
    auto* maker = t->gameObject()->AddComponent<TweenOnFrame>();
    maker->frame = 3;
    int completedAt = 0;
    Frames(3);
    ASSERT_TRUE(maker->made.IsActive());
    maker->made.OnComplete([&] { completedAt = static_cast<int>(Time::frameCount()); });
    EXPECT_EQ(t->position().x, 0.0f);  // made during frame 3: nothing moves yet
    Frames(1);
    EXPECT_NEAR(t->position().x, 0.2f, 1e-5f);
    Frames(4);  // 0.1 s after the frame it was made in, like a delayed call of 0.1 s
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(completedAt, 8);
    EXPECT_FALSE(maker->made.IsActive());
}

TEST_F(TweenTest, ReadsItsStartValueWhenItFirstPlays) {
    // Built first, then the start state is set: the grow-in still starts from 0.
    DOScaleX(t, 1.0f, 0.1f).SetEase(Ease::Linear);
    t->SetLocalScale({0, 1, 1});
    Frames(1);
    EXPECT_NEAR(t->localScale().x, 0.2f, 1e-5f);

    // After a delay: whatever the value is when the delay has passed.
    auto* other = GameObject::Create("delayed")->transform();
    bool started = false;
    DOMoveX(other, 10.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f).OnStart([&] { started = true; });
    Frames(2);
    other->SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_FALSE(started);
    EXPECT_EQ(other->position().x, 5.0f);
    Frames(1);  // 0.1 s: plays from 5
    EXPECT_TRUE(started);
    EXPECT_NEAR(other->position().x, 5.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(other->position().x, 6.0f, 1e-4f);
}

TEST_F(TweenTest, TheLaterStartedTweenWritesLastEveryFrame) {
    DOMoveX(t, 10.0f, 0.2f).SetEase(Ease::Linear);
    DOMoveX(t, -10.0f, 0.4f).SetEase(Ease::Linear);
    // The later one starts from what the earlier one wrote in its first frame.
    const float start = 10.0f * kDt / 0.2f;
    for (int k = 1; k <= 20; ++k) {
        Frames(1);
        EXPECT_NEAR(t->position().x, start + (-10.0f - start) * k * kDt / 0.4f, 1e-4f) << "frame " << k;
    }
    EXPECT_EQ(t->position().x, -10.0f);
    // A sequence counts from when it was made, not from when its step was added.
    auto* u = GameObject::Create("u")->transform();
    ke::Sequence early = Tweens::Sequence();
    DOMoveY(u, 5.0f, 0.2f).SetEase(Ease::Linear);
    early.Append(DOMoveY(u, -5.0f, 0.2f).SetEase(Ease::Linear));
    Frames(2);
    EXPECT_NEAR(u->position().y, -0.5f + 5.5f * 0.2f, 1e-4f);
}

TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesAlone) {
    DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear);
    DOMoveY(t, 2.0f, 0.1f).SetEase(Ease::Linear);
    DOScaleY(t, 3.0f, 0.1f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(t->position(), Vec3(1, 2, 0));
    EXPECT_EQ(t->localScale(), Vec3(1, 3, 1));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    t->SetParent(parent, false);
    DOMove(t, {20, 4, 0}, 0.1f);
    Frames(5);
    EXPECT_NEAR(t->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-4f);
    DOLocalMove(t, {1, 1, 0}, 0.1f);
    Frames(5);
    EXPECT_NEAR(t->position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(t->position().y, 2.0f, 1e-4f);
}

TEST_F(TweenTest, RunsOnInactiveObjects) {
    t->gameObject()->SetActive(false);
    DOLocalMoveZ(t, 3.0f, 0.1f);
    Frames(5);
    EXPECT_EQ(t->localPosition().z, 3.0f);
}

TEST_F(TweenTest, RestartYoyoAndEndlessLoops) {
    struct Case {
        LoopType type;
        float expected[10];
    };
    const Case cases[] = {
        {LoopType::Restart, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {LoopType::Yoyo, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        t->SetPosition({0, 0, 0});
        int completed = 0;
        Tween tw = DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        for (int k = 0; k < 10; ++k) {
            Frames(1);
            EXPECT_NEAR(t->position().x, c.expected[k], 1e-4f) << "frame " << k + 1;
            EXPECT_EQ(completed, k == 9 ? 1 : 0);
        }
        EXPECT_FALSE(tw.IsActive());
    }

    // The yoyo's way back is the way there played backwards, ease included.
    t->SetPosition({0, 0, 0});
    DOMoveX(t, 1.0f, 0.1f).SetLoops(2, LoopType::Yoyo);
    Frames(7);
    EXPECT_NEAR(t->position().x, EaseValue(Ease::OutQuad, 0.6f), 1e-4f);
    Frames(3);

    // Forever, until completed: then it ends at the end of the loop under way.
    t->SetPosition({0, 0, 0});
    bool done = false;
    Tween forever = DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { done = true; });
    Frames(52);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(forever.CompletedLoops(), 10);
    EXPECT_NEAR(t->position().x, 0.4f, 1e-4f);
    forever.Complete();
    EXPECT_TRUE(done);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    auto* u = GameObject::Create("unscaled")->transform();
    DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear);
    DOMoveX(u, 1.0f, 0.1f).SetEase(Ease::Linear).SetUnscaled();
    Frames(1);
    engine->SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(t->position().x, 0.2f, 1e-5f);
    EXPECT_EQ(u->position().x, 1.0f);
    engine->SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensWithoutAWrite) {
    bool completed = false, killed = false;
    Tween tw = DOMove(t, {5, 5, 0}, 0.2f).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto* shrink = GameObject::Create("shrink");
    Tween second = DOScale(shrink->transform(), 0.0f, 0.2f);
    Frames(2);
    Destroy(t->gameObject());
    Destroy(shrink);
    EXPECT_FALSE(tw.IsActive());  // reads dead at once, dropped at the next tween phase
    EXPECT_FALSE(killed);
    Frames(20);  // the memory is gone after this frame: any write would be caught by the sanitizer
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Destroyed after it has begun writing.
    auto* late = GameObject::Create("late");
    Tween third = DOMoveX(late->transform(), 1.0f, 0.1f);
    Frames(1);
    Destroy(late);
    Frames(1);
    EXPECT_FALSE(third.IsActive());
}

TEST_F(TweenTest, KillTweensOfATarget) {
    auto* other = GameObject::Create("other")->transform();
    Tween a = DOMoveX(t, 1.0f, 1.0f);
    Tween b = DOScale(t, 2.0f, 1.0f);
    Tween c = DOMoveX(other, 1.0f, 1.0f);
    ke::Sequence s = Tweens::Sequence().SetTarget(t);
    s.AppendInterval(1.0f);
    Frames(2);
    const float x = t->position().x;
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::KillTweensOf(t), 3);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(c.IsActive());
    Frames(5);
    EXPECT_EQ(t->position().x, x);  // stopped where it was

    // With complete: the end value is written and completion runs.
    bool completed = false;
    DOMoveX(t, 7.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(1);
    EXPECT_EQ(Tweens::KillTweensOf(t, true), 1);
    EXPECT_EQ(t->position().x, 7.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ShortestAndFullAngleRotations) {
    struct Case {
        float from, to;
        RotateMode mode;
        float atFrame2;  // of 5, linear
    };
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, 358},
        {10, 350, RotateMode::Shortest, 2},
        {0, 360, RotateMode::FullAngle, 144},
        {0, -720, RotateMode::FullAngle, -288},
        {90, 0, RotateMode::FullAngle, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        t->SetLocalEulerAngles({0, 0, c.from});
        DORotate(t, {0, 0, c.to}, 0.1f, c.mode).SetEase(Ease::Linear);
        Frames(2);
        EXPECT_NEAR(WrapAngle(t->localEulerAngles().z - c.atFrame2), 0.0f, 1e-3f);
        Frames(3);
        EXPECT_EQ(t->localEulerAngles().z, c.to);
    }

    // The wheel: two full-angle stages; the second starts from the first's end
    // with its turns kept, so the whole spin is five turns and 30 degrees.
    t->SetLocalEulerAngles({0, 0, 0});
    const float total = 30.0f + 360.0f * 5;
    ke::Sequence wheel = Tweens::Sequence();
    wheel.Append(DORotate(t, {0, 0, -total / 3}, 0.2f, RotateMode::FullAngle).SetEase(Ease::InQuad));
    wheel.Append(DORotate(t, {0, 0, -total}, 0.4f, RotateMode::FullAngle).SetEase(Ease::OutQuad));
    Frames(10);
    EXPECT_EQ(t->localEulerAngles().z, -total / 3);
    Frames(10);
    EXPECT_NEAR(t->localEulerAngles().z, -total / 3 - total * 2 / 3 * EaseValue(Ease::OutQuad, 0.5f), 1e-2f);
    Frames(10);
    EXPECT_EQ(t->localEulerAngles().z, -total);

    // A world rotation under a turned parent.
    auto* parent = GameObject::Create("turned")->transform();
    parent->SetLocalEulerAngles({0, 0, 30});
    auto* child = GameObject::Create("child", parent)->transform();
    DORotate(child, {0, 0, 90}, 0.1f);
    Frames(5);
    EXPECT_NEAR(child->localEulerAngles().z, 60.0f, 1e-3f);
}

TEST_F(TweenTest, EndlessSpinnerRestartsFromZeroWhenRebuilt) {
    // The spinner: kill what runs on the transform, zero it, turn a full turn forever.
    auto spin = [&] {
        Tweens::KillTweensOf(t);
        t->SetLocalEulerAngles({0, 0, 0});
        DORotate(t, {0, 0, 360}, 1.0f, RotateMode::FullAngle).SetEase(Ease::Linear).SetLoops(-1);
    };
    spin();
    Frames(75);  // 1.5 s
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-2f);
    spin();
    Frames(1);
    EXPECT_NEAR(t->localEulerAngles().z, 360.0f * kDt, 1e-3f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, HandlesReadDeadOnceKilledOrCompleteAndNeverReachALaterTween) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();  // harmless
    none.SetEase(Ease::InBack).SetLoops(3);

    Tween first = DOMoveX(t, 1.0f, kDt);
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    Tween second = DOMoveX(t, 2.0f, 1.0f);  // may reuse the first one's slot
    first.Kill();
    EXPECT_TRUE(second.IsActive());

    second.Pause();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(second.IsPlaying());
    const float x = t->position().x;
    Frames(5);
    EXPECT_EQ(t->position().x, x);
    second.Play();
    Frames(1);
    EXPECT_GT(t->position().x, x);
}

TEST(TweenEngineTest, AHandleOutlivingItsEngineReadsDead) {
    Tween kept;
    {
        Engine first;
        kept = DOMoveX(GameObject::Create("a")->transform(), 1.0f, 1.0f);
        EXPECT_TRUE(kept.IsActive());
    }
    Engine second;
    DOMoveX(GameObject::Create("b")->transform(), 1.0f, 1.0f);
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    // A tween started from a completion waits for the next frame like any other.
    Tween next;
    DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { next = DOMoveX(t, 0.0f, 0.1f).SetEase(Ease::Linear); });
    Frames(5);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_TRUE(next.IsActive());
    Frames(1);
    EXPECT_NEAR(t->position().x, 0.8f, 1e-5f);

    // Killing itself from its own update stops it at once.
    auto* u = GameObject::Create("u")->transform();
    Tween self;
    int updates = 0;
    self = DOMoveY(u, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Frames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());

    // Completing itself from its own update jumps to the end.
    auto* w = GameObject::Create("w")->transform();
    Tween jump;
    bool completed = false;
    jump = DOMoveY(w, 3.0f, 1.0f).OnUpdate([&] { jump.Complete(); }).OnComplete([&] { completed = true; });
    Frames(1);
    EXPECT_EQ(w->position().y, 3.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenTest, RectanglesValuesAndColours) {
    auto* canvas = GameObject::CreateUI("canvas")->transform()->AsRect();
    canvas->SetRootSize({1080, 1920});
    auto* panel = GameObject::CreateUI("panel", canvas)->transform()->AsRect();
    DOAnchorPosY(panel, 250.0f, 0.1f);
    DOSizeDelta(panel, {700, 150}, 0.2f);
    Frames(10);
    EXPECT_EQ(panel->anchoredPosition(), Vec2(0, 250));
    EXPECT_EQ(panel->sizeDelta(), Vec2(700, 150));

    // A value bound to a component: its setter never runs once the component is gone.
    struct Bar : Component {
        float value = 0;
        Color color = Color::White();
    };
    auto* bar = GameObject::Create("bar")->AddComponent<Bar>();
    int sets = 0;
    Tweens::To<float>(bar, [bar] { return bar->value; }, [bar, &sets](float v) { bar->value = v; ++sets; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear);
    // A colour change and a fade side by side: the fade keeps the colour's red, green and blue.
    Tweens::To<Color>(bar, [bar] { return bar->color; }, [bar](Color c) { bar->color = c; }, Color(1, 0, 0, 1), 0.1f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha(bar, [bar] { return bar->color; }, [bar](Color c) { bar->color = c; }, 0.0f, 0.1f)
        .SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(bar->color, Color(1, 0, 0, 0));
    EXPECT_NEAR(bar->value, 1.0f, 1e-4f);
    Destroy(bar);
    const int before = sets;
    Frames(10);
    EXPECT_EQ(sets, before);

    // Without a target, a plain value lives until it completes.
    float plain = 0;
    Tweens::To<float>([&] { return plain; }, [&](float v) { plain = v; }, 4.0f, 0.1f);
    Frames(5);
    EXPECT_EQ(plain, 4.0f);
}

}  // namespace
}  // namespace ke

namespace ke {
namespace {

// Stands in for the input module: a press handler makes the very first tween,
// which installs the tween system while the engine walks its systems.
struct PressSystem : EngineSystem {
    bool pressed = false;
    void OnInput() override {
        if (pressed) return;
        pressed = true;
        DOMoveX(GameObject::Create("pressed")->transform(), 1.0f, 0.1f);
    }
};
struct OtherSystem : EngineSystem {
    int inputs = 0;
    void OnInput() override { ++inputs; }
};

TEST(TweenEngineTest, TheFirstTweenMayBeMadeFromAnInputHandler) {
    Engine engine;
    engine.GetSystem<PressSystem>();
    auto& other = engine.GetSystem<OtherSystem>();
    engine.Step(0.02f);
    EXPECT_EQ(other.inputs, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
}  // namespace ke
