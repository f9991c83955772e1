/*
 * Checks delayed and repeating calls, scaled and fixed time, coroutine routines, and scene loading
 * by stepping the engine with chosen frame lengths. Small components record what ran and when,
 * either in their own counters or in the file-level lists g_calls and g_log, which the fixtures
 * clear. The lists matter where a component may be gone by the time of the check. Since time moves
 * only through StepFrames here, the expected counts follow from frames multiplied by step length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

// Every call fired, by the firing component's name: outlives the components.
std::vector<std::string> g_calls;

class Caller : public Component {
public:
    int fired = 0;
    int repeats = 0;
    std::vector<double> times;
    void Fire() {
        ++fired;
        // Scaled time is what delayed calls are measured against, so this is the moment of firing
        // on that clock.
        times.push_back(Engine::Current().ScaledTime());
        g_calls.push_back(gameObject()->name());
    }
    void Tick() { ++repeats; }
    // The macro registers the call under the name "Fire", which is the name CancelInvoke and
    // IsInvoking are given further down.
    void ScheduleFire(float d) { KE_INVOKE(Fire, d); }
};

// Touches none of its own memory when called, so a call after its destruction
// shows in the log instead of as a crash.
class Witness : public Component {
public:
    void Fire() { g_calls.push_back("destroyed"); }
    void ScheduleFire(float d) { KE_INVOKE(Fire, d); }
};

class TimeAndCallsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(TimeAndCallsTest, DelayedCallFiresOnInactiveObjectButNotAfterDestroy) {
    auto* go = GameObject::Create("a");
    auto* c = go->AddComponent<Caller>();
    c->ScheduleFire(0.1f);
    go->SetActive(false);
    // Five steps of 0.02f add up to slightly less than 0.1f, yet the call is expected on the fifth
    // frame.
    test::StepFrames(5, 0.02f);  // 0.1 s
    EXPECT_EQ(c->fired, 1);

    auto* go2 = GameObject::Create("b");
    go2->AddComponent<Witness>()->ScheduleFire(0.1f);
    // Destroyed while its call is pending; ten frames pass the due time, and a surviving call
    // would add "destroyed" to the list.
    Destroy(go2);
    test::StepFrames(10, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
}

// Names the calls it makes, so their firing order shows.
class Orderer : public Component {
public:
    void Earliest() { g_calls.push_back("earliest"); }
    void Early() { g_calls.push_back("early"); }
    void Late() { g_calls.push_back("late"); }
    void LateToo() { g_calls.push_back("late too"); }
    void Chained() { g_calls.push_back("chained"); }
    void Chain() {
        g_calls.push_back("chain");
        // A delay of zero is due as soon as it is scheduled, which makes it the hardest case for
        // keeping new calls out of the pass that is running.
        KE_INVOKE(Chained, 0.0f);
    }
};

TEST_F(TimeAndCallsTest, CallsDueInOneFrameFireByDueTimeThenBySchedulingOrder) {
    auto* o = GameObject::Create("a")->AddComponent<Orderer>();
    // Scheduled out of due order on purpose, with two calls tied at 0.05, so due time and
    // scheduling order can be told apart.
    o->Invoke("Late", &Orderer::Late, 0.05f);
    o->Invoke("Early", &Orderer::Early, 0.01f);
    o->Invoke("LateToo", &Orderer::LateToo, 0.05f);
    o->Invoke("Earliest", &Orderer::Earliest, 0.0f);
    // One frame of 0.1 s passes the four due times together, so the order comes from the engine's
    // sorting and not from separate frames.
    test::StepFrames(1, 0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"earliest", "early", "late", "late too"}));
}

TEST_F(TimeAndCallsTest, CallScheduledWhileCallsFireWaitsForTheNextFrame) {
    auto* o = GameObject::Create("a")->AddComponent<Orderer>();
    o->Invoke("Chain", &Orderer::Chain, 0.0f);
    test::StepFrames(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"chain"}));
    test::StepFrames(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"chain", "chained"}));
}

TEST_F(TimeAndCallsTest, RepeatShorterThanAFrameFiresOncePerFrame) {
    auto* c = GameObject::Create("a")->AddComponent<Caller>();
    // The period fits four times into a 0.02 s frame, but missed repeats are not made up: four
    // frames give 4 ticks, not 16.
    c->InvokeRepeating("Tick", &Caller::Tick, 0.0f, 0.005f);
    test::StepFrames(4, 0.02f);
    EXPECT_EQ(c->repeats, 4);
}

TEST_F(TimeAndCallsTest, CancellingAndReschedulingOftenKeepsOnlyTheLastCall) {
    auto* c = GameObject::Create("a")->AddComponent<Caller>();
    // The calls are replaced every millisecond for half a second. The last one is scheduled at
    // about 0.499 s and due near 0.999 s, which the 30 frames of 0.02 s after the loop pass.
    for (int i = 0; i < 500; ++i) {
        c->CancelInvoke("Fire");
        c->ScheduleFire(0.5f);
        test::StepFrames(1, 0.001f);
    }
    test::StepFrames(30, 0.02f);
    EXPECT_EQ(c->fired, 1);
    // A call that has fired no longer counts as pending.
    EXPECT_FALSE(c->IsInvoking("Fire"));
}

TEST_F(TimeAndCallsTest, CancelByNameAndSeveralPendingCallsOfOneName) {
    auto* c = GameObject::Create("a")->AddComponent<Caller>();
    c->ScheduleFire(0.05f);
    c->ScheduleFire(0.1f);
    EXPECT_TRUE(c->IsInvoking("Fire"));
    // Two calls of one name stay separate: 0.06 s passes the first at 0.05, and three more frames
    // reach 0.12 s and pass the second at 0.1.
    test::StepFrames(3, 0.02f);
    EXPECT_EQ(c->fired, 1);
    test::StepFrames(3, 0.02f);
    EXPECT_EQ(c->fired, 2);
    c->ScheduleFire(0.1f);
    c->CancelInvoke("Fire");
    EXPECT_FALSE(c->IsInvoking("Fire"));
    test::StepFrames(10, 0.02f);
    EXPECT_EQ(c->fired, 2);
}

TEST_F(TimeAndCallsTest, RepeatingCallsAndCancelAll) {
    auto* c = GameObject::Create("a")->AddComponent<Caller>();
    c->InvokeRepeating("Tick", &Caller::Tick, 0.1f, 0.2f);
    test::StepFrames(25, 0.02f);  // 0.5 s: at 0.1, 0.3, 0.5
    EXPECT_EQ(c->repeats, 3);
    // Without a name it cancels the component's pending calls, repeating ones included, so another
    // half second adds no tick.
    c->CancelInvoke();
    test::StepFrames(25, 0.02f);
    EXPECT_EQ(c->repeats, 3);
}

TEST_F(TimeAndCallsTest, TimeScaleZeroStopsScaledTimeButNotUnscaled) {
    auto* c = GameObject::Create("a")->AddComponent<Caller>();
    c->ScheduleFire(0.1f);
    // At scale 0 the scaled clock stands still and the call due at 0.1 never comes closer, while
    // 30 frames of 0.02 s still add 0.6 s of unscaled time.
    engine->SetTimeScale(0);
    test::StepFrames(30, 0.02f);
    EXPECT_EQ(c->fired, 0);
    EXPECT_NEAR(engine->UnscaledTime(), 0.6, 1e-6);
    EXPECT_EQ(engine->ScaledTime(), 0.0);
    engine->SetTimeScale(1);
    // The call still needs its full delay, since none of it ran down during the pause.
    test::StepFrames(5, 0.02f);
    EXPECT_EQ(c->fired, 1);
}

class FixedCounter : public Component {
public:
    int fixed = 0;

protected:
    void FixedUpdate() override { ++fixed; }
};

TEST_F(TimeAndCallsTest, FixedStepsFromAccumulatorAtMostFivePerFrame) {
    auto* f = GameObject::Create("a")->AddComponent<FixedCounter>();
    // A frame of zero length brings the component up without adding time that would later be spent
    // on fixed steps.
    test::StepFrames(1, 0.0f);  // start
    test::StepFrames(60, 1.0f / 60.0f);  // one second: 50 steps
    EXPECT_EQ(f->fixed, 50);
    f->fixed = 0;
    // One second would hold 50 fixed steps; at most five run in a frame, so a slow frame cannot
    // cause ever more work.
    test::StepFrames(1, 1.0f);  // a long frame is capped
    EXPECT_EQ(f->fixed, 5);
}

// ---- routines ----

std::vector<std::string> g_log;

// Routines for the tests to start. A routine runs in the caller until its first co_await, and the
// engine resumes it during later frames. Its body uses this, so the Runner has to outlive the
// coroutine, which is why stopping with the owner matters.
class Runner : public Component {
public:
    Routine Counting() {
        g_log.push_back("start");
        co_await NextFrame{};
        g_log.push_back("frame");
        co_await WaitSeconds{0.1f};
        g_log.push_back("waited");
        // The child runs up to its own wait in the same step that ended the 0.1 s wait, so
        // "waited" and "child" appear in one frame.
        Routine child = Child();
        co_await child;
        g_log.push_back("after child");
    }
    Routine Child() {
        g_log.push_back("child");
        co_await NextFrame{};
        g_log.push_back("child end");
    }
    Routine Forever() {
        for (;;) {
            // Counted before the wait, so after n frames ticks is n + 1: one from the start itself
            // and one per resume.
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Takes the name by value, so the coroutine frame owns its copy and does not depend on the
    // caller's string.
    Routine AwaitLoad(std::string name) {
        AsyncOperation op = Engine::Current().LoadSceneAsync(name, LoadSceneMode::Additive);
        co_await op;
        loadedAt = Engine::Current().FrameCount();
    }
    // The routine is both created on and started by the other runner, so its life is tied to that
    // object and not to the one asking.
    void AskToRunForever(Runner* other) { other->StartRoutine(other->Forever()); }
    int ticks = 0;
    int64_t loadedAt = -1;
};

class RoutineTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToFirstWaitThenStepsWithFramesTimeAndChildren) {
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    r->StartRoutine(r->Counting());
    EXPECT_EQ(g_log, (std::vector<std::string>{"start"}));
    test::StepFrames(1, 0.02f);
    EXPECT_EQ(g_log.back(), "frame");
    // The wait began during the first frame, so four more frames make 0.08 s, still short of 0.1;
    // the fifth completes it.
    test::StepFrames(4, 0.02f);
    EXPECT_EQ(g_log.back(), "frame");
    test::StepFrames(1, 0.02f);  // 0.1 s after the wait began
    EXPECT_EQ(g_log.back(), "child");
    test::StepFrames(1, 0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"start", "frame", "waited", "child", "child end", "after child"}));
}

TEST_F(RoutineTest, StopsWhenOwnerDeactivatedAndDoesNotResumeOnReactivation) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Forever());
    test::StepFrames(3);
    EXPECT_EQ(r->ticks, 4);
    go->SetActive(false);
    // Switched off and on with no frame between, which shows that the routine is dropped at
    // deactivation itself and not at the next frame.
    go->SetActive(true);
    test::StepFrames(3);
    EXPECT_EQ(r->ticks, 4);
}

TEST_F(RoutineTest, StopsWhenOwnerIsDestroyed) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    test::StepFrames(2);
    EXPECT_TRUE(engine->IsRoutineRunning(h));
    Destroy(go);
    // The handle reads as stopped directly after Destroy, before a frame has run.
    EXPECT_FALSE(engine->IsRoutineRunning(h));
    test::StepFrames(3);
    EXPECT_FALSE(engine->IsRoutineRunning(h));
}

TEST_F(RoutineTest, StopsWhenAParentIsDeactivated) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* r = child->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    test::StepFrames(2);
    EXPECT_EQ(r->ticks, 3);
    // The child's own active flag never changes; becoming inactive through its parent is enough to
    // end the routine.
    parent->SetActive(false);
    EXPECT_FALSE(engine->IsRoutineRunning(h));
    parent->SetActive(true);
    test::StepFrames(3);
    EXPECT_EQ(r->ticks, 3);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* r = child->AddComponent<Runner>();
    parent->SetActive(false);
    LogCapture cap;
    RoutineHandle h = r->StartRoutine(r->Forever());
    // The refused start returns an empty handle and logs a warning, and reactivating the parent
    // does not start the routine later.
    EXPECT_FALSE(h);
    EXPECT_EQ(r->ticks, 0);  // not even run up to its first wait
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "inactive"));
    parent->SetActive(true);
    test::StepFrames(2);
    EXPECT_EQ(r->ticks, 0);
}

TEST_F(RoutineTest, RoutineOnAnotherObjectSurvivesStartersSceneBeingReplaced) {
    engine->RegisterScene("one", [](Scene&) { GameObject::Create("starter")->AddComponent<Runner>(); });
    engine->RegisterScene("two", [](Scene&) {});
    engine->LoadScene("one");
    // Created after the load and then marked as kept, so it outlives the load of "two" that
    // removes the starter.
    auto* keeper = GameObject::Create("keeper")->AddComponent<Runner>();
    DontDestroyOnLoad(keeper->gameObject());
    auto* starter = engine->FindLoadedScene("one")->GetRootGameObjects()[0]->GetComponent<Runner>();
    ASSERT_NE(starter, nullptr);
    // The starter asks the kept component to run its routine, as the splash does.
    starter->AskToRunForever(keeper);
    test::StepFrames(1);
    engine->LoadScene("two");
    test::StepFrames(2);
    // One tick at the start, one for the frame before the load and two after it.
    EXPECT_EQ(keeper->ticks, 4);
}

TEST_F(RoutineTest, AwaitingAnAsyncLoadResumesOnALaterFrame) {
    engine->RegisterScene("extra", [](Scene&) { GameObject::Create("x"); });
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    r->StartRoutine(r->AwaitLoad("extra"));
    EXPECT_EQ(r->loadedAt, -1);
    test::StepFrames(1);
    // The load is requested before the first frame, and the routine resumes during frame 1 with
    // the scene's object already there.
    EXPECT_EQ(r->loadedAt, 1);
    EXPECT_NE(engine->FindObjectByName("x"), nullptr);
    EXPECT_EQ(engine->LoadedSceneCount(), 2);
}

// ---- scenes ----

using SceneTest = test::EngineTest;

TEST_F(SceneTest, SingleLoadKeepsMarkedObjectsAndDestroysTheRest) {
    engine->RegisterScene("home", [](Scene&) { GameObject::Create("homeObj"); });
    engine->RegisterScene("level", [](Scene&) { GameObject::Create("levelObj"); });
    Ref<GameObject> loose = GameObject::Create("loose");
    Ref<GameObject> kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept.Get());
    engine->LoadScene("home");
    // LoadScene works at once: the unmarked object is gone without a frame being stepped.
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_EQ(engine->ActiveSceneName(), "home");
    engine->LoadScene("level", LoadSceneMode::Additive);
    // An additive load leaves the active scene as it was; the new one only joins the loaded
    // scenes.
    EXPECT_EQ(engine->ActiveSceneName(), "home");
    EXPECT_EQ(engine->LoadedSceneCount(), 2);
    Ref<GameObject> lv = engine->FindObjectByName("levelObj");
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->scene()->name(), "level");
    engine->UnloadSceneAsync("level");
    EXPECT_TRUE(lv);  // completes on a later frame
    test::StepFrames(1);
    EXPECT_FALSE(lv);
    EXPECT_EQ(engine->LoadedSceneCount(), 1);
    EXPECT_NE(engine->FindObjectByName("homeObj"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsAndCompletesWithoutLoading) {
    LogCapture cap;
    AsyncOperation op = engine->LoadSceneAsync("Nowhere");
    // The error is logged at the request, and the operation still completes a frame later, so code
    // that waits for it is not left hanging.
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Nowhere"));
    test::StepFrames(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(engine->ActiveSceneName(), "Untitled");
    EXPECT_EQ(engine->SceneCountInBuildList(), 0);
}

}  // namespace
}  // namespace ke
