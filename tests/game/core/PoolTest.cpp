/*
 * Drives pools of template instances through both the pool object and the static registry that
 * pairs templates with pools. The fixture writes JSON templates into a temporary overlay folder,
 * so pools are built from template references just as the game would name them. An instance moves
 * between two lists: a spawn takes from the front of the inactive list or makes a new instance,
 * and a despawn appends to its end, which is why so many checks compare names in order. Engine
 * time moves only when a test steps it, and a log capture is opened just before the calls it
 * judges.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "game/core/Pool.h"
#include "game/core/PoolManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace kelvorn {

// Notes every message it hears, with its object's name and whether that
// object was active at the time.
class PoolTestListener : public ke::Component, public ke::IMessageReceiver {
public:
    // Shared by all instances because the engine builds these components from the template and the
    // tests hold no pointer to them. It outlives a single test, so SetUp has to clear it.
    static inline std::vector<std::string> heard;
    // The suffix lets one exact list comparison check timing as well as delivery: a message sent
    // before activation would read "Spark001:OnSpawn (off)" and fail the match.
    void OnMessage(std::string_view message) override {
        heard.push_back(name() + ":" + std::string(message) + (gameObject()->activeInHierarchy() ? "" : " (off)"));
    }
    static void Reflect(ke::TypeBuilder<PoolTestListener>&) {}
};
KE_REGISTER_COMPONENT(PoolTestListener);

namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// The path is relative to the overlay folder and has no extension; Write adds ".json" when it
// makes the file.
const ke::TemplateRef kSpark{"Fx/Spark"};

class PoolTest : public ke::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // From here on "Fx/Spark" resolves to the file written below, in a folder that belongs to
        // this test alone.
        ke::Resources::SetOverlayFolder(fixtures.path());
        PoolTestListener::heard.clear();
        // A spark with a glow below it; both listen for messages.
        Write("Fx/Spark", R"({"format": 1, "root": {"name": "Spark", "components": [{"type": "PoolTestListener"}],
                              "children": [{"name": "Glow", "components": [{"type": "PoolTestListener"}]}]}})");
    }
    // Takes a template path without its extension and creates the folders above it, so "Fx/Smoke"
    // works without any preparation.
    void Write(const std::string& path, const char* doc) {
        std::filesystem::path file = fixtures.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the cache is cleared and anything can load the file.
        std::ofstream(file) << doc;
        // Without this, a path that had been looked up earlier could still give its former
        // content.
        ke::Resources::ClearCache();
    }
    // A reference whose object has been destroyed tests false. It is listed as "<gone>" so that a
    // stale entry shows up as a readable mismatch instead of being dereferenced.
    static std::vector<std::string> Names(const std::vector<ke::Ref<ke::GameObject>>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r ? r->name() : "<gone>");
        return out;
    }
    // For tests that don't care about placement.
    static ke::GameObject* Spawn(Pool* pool) { return pool->Spawn({}, ke::Quat{}); }

    ke::test::TempDir fixtures;
};

using Names_ = std::vector<std::string>;

TEST_F(PoolTest, PreLoadMakesNumberedInactiveChildrenOfThePoolObject) {
    // After the template come the number to preload, whether the pool is limited, and the limit.
    // Here that means 3 instances and no limit, so the final 0 has no effect.
    Pool* pool = PoolManager::CreatePool(kSpark, 3, false, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), "Pool Spark");
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001", "Spark002", "Spark003"}));
    EXPECT_TRUE(pool->active.empty());
    EXPECT_EQ(pool->totalCount(), 3);
    for (const auto& r : pool->inactive) {
        EXPECT_FALSE(r->activeSelf());
        EXPECT_EQ(r->transform()->parent(), pool->transform());
    }
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    EXPECT_EQ(PoolManager::Pools[0].second.Get(), pool);
    EXPECT_TRUE(PoolTestListener::heard.empty());  // preloading hands nothing out
}

TEST_F(PoolTest, PoolInATemplateRegistersAndPreloadsWhenItWakes) {
    Write("Fx/SparkPool", R"({"format": 1, "root": {"name": "Sparks", "components": [
                                 {"type": "Pool", "fields": {"template": "Fx/Spark", "preLoad": 2}}]}})");
    // Nothing here calls PreLoad or Add: instantiating the template wakes the pool, and that alone
    // must fill and register it with the field values from the JSON.
    ke::GameObject* root = ke::Instantiate(ke::TemplateRef{"Fx/SparkPool"});
    ASSERT_NE(root, nullptr);
    Pool* pool = root->GetComponent<Pool>();
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001", "Spark002"}));
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    EXPECT_EQ(PoolManager::Pools[0].first, kSpark);
    // Getting the preloaded Spark001 shows that the manager found this pool by its template
    // instead of creating another one.
    EXPECT_EQ(PoolManager::Spawn(kSpark, {}, ke::Quat{})->name(), "Spark001");
}

TEST_F(PoolTest, PreLoadWithoutATemplateWarnsAndMakesNothing) {
    ke::GameObject* go = ke::GameObject::Create("Empty");
    Pool* pool = go->AddComponent<Pool>();
    // The count is set after the component was added, so the test calls PreLoad itself. The
    // template is still empty, which also keeps the pool out of the registry.
    pool->preLoad = 2;
    ke::LogCapture log;
    pool->PreLoad();
    EXPECT_TRUE(log.Contains(ke::LogLevel::Warning, "no template"));
    EXPECT_EQ(pool->totalCount(), 0);
    EXPECT_TRUE(PoolManager::Pools.empty());
}

TEST_F(PoolTest, PreLoadOfAMissingTemplateStopsAfterOneError) {
    ke::LogCapture log;
    Pool* pool = PoolManager::CreatePool(ke::TemplateRef{"Fx/Nothing"}, 5, false, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->totalCount(), 0);
    // Five instances were asked for, but the first failure ends the loop, so the log isn't filled
    // with five copies of the same error. The pool itself is still returned, empty.
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
}

TEST_F(PoolTest, SpawnFromInactiveTakesTheOldestAndPlacesIt) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    ke::Quat turn = ke::Quat::Euler({0, 0, 90});
    ke::GameObject* go = pool->Spawn({1, 2, 3}, turn);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Spark001");
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->transform()->parent(), pool->transform());
    EXPECT_NEAR(ke::Vec3::Distance(go->transform()->position(), {1, 2, 3}), 0, 1e-5f);
    // A quarter turn about z carries (1, 0, 0) to (0, 1, 0), so this shows that the rotation was
    // applied along with the position.
    ke::Vec3 right = go->transform()->TransformVector({1, 0, 0});
    EXPECT_NEAR(right.x, 0, 1e-5f);
    EXPECT_NEAR(right.y, 1, 1e-5f);
    EXPECT_EQ(Names(pool->active), (Names_{"Spark001"}));
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark002"}));
    // The object and its descendant hear it, once active.
    EXPECT_EQ(PoolTestListener::heard, (Names_{"Spark001:OnSpawn", "Glow:OnSpawn"}));
}

TEST_F(PoolTest, SpawnReusesTheOldestDespawnedFirst) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* a = Spawn(pool);
    ke::GameObject* b = Spawn(pool);
    // b goes back before a, so the inactive list reads b, a. Taking from the front gives b first;
    // a last-in, first-out pool would give a.
    pool->Despawn(b);
    pool->Despawn(a);
    EXPECT_EQ(Spawn(pool), b);
    EXPECT_EQ(Spawn(pool), a);
}

TEST_F(PoolTest, WithoutALimitThePoolGrowsAndNumbersEachNewInstance) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    for (int i = 0; i < 5; ++i) ASSERT_NE(Spawn(pool), nullptr);
    // Instances made on demand continue the same numbering that preloading uses, starting at 001.
    EXPECT_EQ(Names(pool->active), (Names_{"Spark001", "Spark002", "Spark003", "Spark004", "Spark005"}));
    EXPECT_EQ(pool->totalCount(), 5);
}

TEST_F(PoolTest, GrowsToTheLimitThenSpawnsNothingWithoutALogLine) {
    // One preloaded and a limit of 2: the first spawn takes the preloaded instance, the second
    // makes a new one, and the third would bring the total to 3, so it gets null.
    Pool* pool = PoolManager::CreatePool(kSpark, 1, true, 2);
    ke::GameObject* first = Spawn(pool);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Spawn(pool), nullptr);
    ke::LogCapture log;
    EXPECT_EQ(Spawn(pool), nullptr);
    // Running out is an ordinary result, not a fault, so the caller learns of it only through the
    // null pointer.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(pool->totalCount(), 2);
    pool->Despawn(first);
    EXPECT_EQ(Spawn(pool), first);  // room again once one is back
}

TEST_F(PoolTest, LimitOfZeroSpawnsNothingButStillHandsOutPreloaded) {
    Pool* empty = PoolManager::CreatePool(kSpark, 0, true, 0);
    EXPECT_EQ(Spawn(empty), nullptr);
    // A template can have only one registered pool, so the first must go before the next
    // CreatePool with the same template can succeed.
    PoolManager::DestroyAllPools();
    Pool* preloaded = PoolManager::CreatePool(kSpark, 1, true, 0);
    EXPECT_NE(Spawn(preloaded), nullptr);  // the limit only holds back new instances
    EXPECT_EQ(Spawn(preloaded), nullptr);
}

TEST_F(PoolTest, DespawnDeactivatesKeepsAndReturnsItUnderThePool) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = Spawn(pool);
    ke::GameObject* elsewhere = ke::GameObject::Create("Elsewhere");
    // Game code may attach a spawned instance to another object. Despawning has to bring it back,
    // or it would share the fate of that other parent.
    go->transform()->SetParent(elsewhere->transform());
    // Drops the OnSpawn entries, leaving only what the despawn sends.
    PoolTestListener::heard.clear();
    pool->Despawn(go);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), pool->transform());
    EXPECT_TRUE(pool->active.empty());
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001"}));
    // Heard while still active, by the object and its descendant.
    EXPECT_EQ(PoolTestListener::heard, (Names_{"Spark001:OnDespawn", "Glow:OnDespawn"}));
}

TEST_F(PoolTest, DespawnOfAnInstanceThePoolDoesNotHoldWarns) {
    Pool* pool = PoolManager::CreatePool(kSpark, 1, false, 0);
    ke::GameObject* stranger = ke::GameObject::Create("Stranger");
    // Preloaded but never handed out, so it is in the inactive list. Despawn accepts only
    // instances in the active list, which keeps one from being listed as inactive twice.
    ke::GameObject* kept = pool->inactive[0].Get();
    ke::LogCapture log;
    pool->Despawn(stranger);
    pool->Despawn(kept);  // already despawned
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, ke::LogLevel::Warning);
    // The doubled word is expected: the message says "in Pool" and then gives the pool object's
    // name, which is itself "Pool Spark".
    EXPECT_EQ(log.Lines()[0].text, "Can't despawn - Instance not found: Stranger in Pool Pool Spark");
    EXPECT_EQ(log.Lines()[1].text, "Can't despawn - Instance not found: Spark001 in Pool Pool Spark");
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001"}));
}

TEST_F(PoolTest, DelayedDespawnWaitsForScaledTime) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = Spawn(pool);
    engine->SetTimeScale(0.5f);
    PoolManager::Despawn(go, 1.0f);
    StepSeconds(1.8f);  // 0.9 s of game time
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(pool->active.size(), 1u);
    // Adds 0.2 s of game time at half speed, 1.1 s in all, which passes the 1 s delay.
    StepSeconds(0.4f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001"}));
}

TEST_F(PoolTest, DespawnWithNoDelayIsAtOnce) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = Spawn(pool);
    PoolManager::Despawn(go, 0);
    // No frame has been stepped since the call, so a zero delay cannot have been queued for later.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool->inactive.size(), 1u);
}

TEST_F(PoolTest, DelayedDespawnOfAnInstanceDespawnedMeanwhileDoesNothingMore) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = Spawn(pool);
    PoolManager::Despawn(go, 1.0f);
    StepSeconds(0.3f);
    pool->Despawn(go);
    ke::LogCapture log;
    // Runs to 1.3 s in total, past the moment the delayed despawn was due. Had it still gone to
    // the pool, the log would hold an "Instance not found" warning.
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001"}));
}

TEST_F(PoolTest, DelayedDespawnSparesAnInstanceDespawnedAndHandedOutAgainInItsDelay) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = Spawn(pool);
    // This request is tied to the present hand-out, not to the object. Comparing pointers when the
    // delay ends would not be enough, since the same object is active again by then.
    PoolManager::Despawn(go, 1.0f);
    pool->Despawn(go);
    ASSERT_EQ(Spawn(pool), go);  // the same object, handed out anew within the delay
    StepSeconds(1.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(Names(pool->active), (Names_{"Spark001"}));
    // A delay asked for the new hand-out still works.
    PoolManager::Despawn(go, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(PoolTest, DestroyUnusedKeepsThePreloadedCountOrNone) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    std::vector<ke::GameObject*> out;
    for (int i = 0; i < 4; ++i) out.push_back(Spawn(pool));
    for (ke::GameObject* go : out) pool->Despawn(go);
    // Taken before the destruction, because a raw pointer in the vector cannot tell whether its
    // object still exists.
    ke::Ref<ke::GameObject> third = out[2];
    pool->DestroyUnused(true);
    // The inactive list held Spark001 to Spark004 and preLoad is 2, so the front two stay and the
    // two behind them are destroyed.
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001", "Spark002"}));
    EXPECT_FALSE(third);
    pool->DestroyUnused(true);  // no more than preLoad left: nothing goes
    EXPECT_EQ(pool->inactive.size(), 2u);
    pool->DestroyUnused(false);
    EXPECT_TRUE(pool->inactive.empty());
    // The pool's list is emptied at once, while the children under its transform are counted only
    // after a frame has run.
    StepFrames(1);
    EXPECT_EQ(pool->transform()->childCount(), 0);
}

TEST_F(PoolTest, DestroyUnusedLeavesHandedOutInstances) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    ke::Ref<ke::GameObject> out = Spawn(pool);
    pool->DestroyUnused(false);
    EXPECT_TRUE(out);
    // Of the two preloaded, the inactive one is destroyed and the one handed out remains, so the
    // total falls to 1.
    EXPECT_EQ(pool->totalCount(), 1);
}

TEST_F(PoolTest, DestroyCountTakesTheLastInactive) {
    Pool* pool = PoolManager::CreatePool(kSpark, 4, false, 0);
    ke::LogCapture log;
    pool->DestroyCount(3);
    // Three of four are removed from the back, which leaves the instance that is next in line for
    // reuse.
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark001"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PoolTest, DestroyCountBeyondTheInactiveWarnsAndDestroysThemAll) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    ke::LogCapture log;
    pool->DestroyCount(5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, ke::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "Destroy Count value: 5 is greater than inactive Count: 2. Destroying all available inactive objects of "
              "type: Spark. Use DestroyUnused(false) instead to achieve the same.");
    EXPECT_TRUE(pool->inactive.empty());
}

TEST_F(PoolTest, InstanceDestroyedElsewhereIsDroppedNotHandedOut) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    // Goes round the pool, whose list keeps a dead reference at its front until the spawn below
    // drops it and moves on to Spark002.
    ke::Destroy(pool->inactive[0].Get());
    ke::GameObject* go = Spawn(pool);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Spark002");
    EXPECT_TRUE(pool->inactive.empty());
    EXPECT_EQ(pool->totalCount(), 1);
    // A handed-out instance destroyed elsewhere no longer counts against the limit.
    Write("Fx/Spark2", R"({"format": 1, "root": {"name": "Spark2"}})");
    // Needs a template of its own, as kSpark already has a pool. With a limit of 1, the second
    // spawn succeeds only if the destroyed instance has been taken off the count.
    Pool* limited = PoolManager::CreatePool(ke::TemplateRef{"Fx/Spark2"}, 0, true, 1);
    ke::GameObject* only = Spawn(limited);
    ASSERT_NE(only, nullptr);
    ke::Destroy(only);
    EXPECT_NE(Spawn(limited), nullptr);
    EXPECT_EQ(limited->active.size(), 1u);
}

TEST_F(PoolTest, PoolWhoseSceneWasUnloadedLeavesTheRegistry) {
    // The pool is created while the scene loads, so its object belongs to that scene and is
    // destroyed on unload.
    engine->RegisterScene("level", [](ke::Scene&) { PoolManager::CreatePool(kSpark, 1, false, 0); });
    engine->LoadScene("level", ke::LoadSceneMode::Additive);
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    engine->UnloadScene(engine->FindLoadedScene("level"));
    EXPECT_TRUE(PoolManager::Pools.empty());
    // The next load's pool registers without complaint.
    ke::LogCapture log;
    engine->LoadScene("level", ke::LoadSceneMode::Additive);
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0);
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    ke::GameObject* go = PoolManager::Spawn(kSpark, {}, ke::Quat{});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->scene(), engine->FindLoadedScene("level"));
}

TEST_F(PoolTest, ManagerSpawnCreatesThePoolOnFirstUse) {
    ke::GameObject* a = PoolManager::Spawn(kSpark, {2, 0, 0}, ke::Quat{});
    ke::GameObject* b = PoolManager::Spawn(kSpark, {}, ke::Quat{});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    // The manager made this pool itself, with nothing preloaded and no limit, and the second spawn
    // reused it.
    Pool* pool = PoolManager::Pools[0].second.Get();
    EXPECT_EQ(pool->name(), "Pool Spark");
    EXPECT_EQ(pool->preLoad, 0);
    EXPECT_FALSE(pool->limit);
    EXPECT_EQ(Names(pool->active), (Names_{"Spark001", "Spark002"}));
    EXPECT_EQ(PoolManager::GetPool(b), pool);
}

TEST_F(PoolTest, ManagerSpawnOfAnEmptyTemplateIsAnErrorAndMakesNothing) {
    ke::LogCapture log;
    // Comparing live objects before and after shows that neither a pool object nor an instance was
    // left behind.
    size_t objects = engine->LiveObjectCount();
    EXPECT_EQ(PoolManager::Spawn(ke::TemplateRef{}, {}, ke::Quat{}), nullptr);
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
    EXPECT_EQ(engine->LiveObjectCount(), objects);
}

TEST_F(PoolTest, ManagerMisuseIsLoggedAndSkipped) {
    // Gives the first case below an existing pool to collide with.
    PoolManager::CreatePool(kSpark, 1, false, 0);
    ke::GameObject* stranger = ke::GameObject::Create("Stranger");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* text;
    };
    const Case cases[] = {
        {"second pool", [] { EXPECT_EQ(PoolManager::CreatePool(kSpark, 1, false, 0), nullptr); },
         "already holds a pool for template Fx/Spark"},
        {"unpooled despawn", [&] { PoolManager::Despawn(stranger, 0); },
         "PoolManager couldn't find Pool for instance: Stranger"},
        {"deactivate unknown", [] { PoolManager::DeactivatePool(ke::TemplateRef{"Fx/Other"}); },
         "No pool found to deactivate for template Fx/Other"},
        {"destroy unknown", [] { PoolManager::DestroyPool(ke::TemplateRef{"Fx/Other"}); },
         "No pool found to destroy for template Fx/Other"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line applies to that call alone.
        ke::LogCapture log;
        c.act();
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, c.text)) << c.what;
    }
    EXPECT_EQ(PoolManager::Pools.size(), 1u);
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolTest, AddRefusesAnEmptyTemplateAndASecondPool) {
    Pool* first = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* go = ke::GameObject::Create("Loose");
    // With an empty template the new component stays unregistered, so both calls to Add below are
    // judged on their own.
    Pool* loose = go->AddComponent<Pool>();
    ke::LogCapture log;
    PoolManager::Add(loose);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "Loose has an empty template"));
    loose->template_ = kSpark;
    PoolManager::Add(loose);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "pool for template Fx/Spark has already been added"));
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    EXPECT_EQ(PoolManager::Pools[0].second.Get(), first);
}

TEST_F(PoolTest, DeactivatePoolDespawnsEveryHandedOutInstance) {
    Pool* pool = PoolManager::CreatePool(kSpark, 0, false, 0);
    ke::GameObject* only = Spawn(pool);
    PoolManager::DeactivatePool(kSpark);
    EXPECT_FALSE(only->activeSelf());
    EXPECT_TRUE(pool->active.empty());
    // This spawn takes Spark001 back from the inactive list; the next two find it empty and make
    // Spark002 and Spark003.
    Spawn(pool);
    Spawn(pool);
    Spawn(pool);
    PoolManager::DeactivatePool(kSpark);
    // Last first, so the reuse order runs backwards through them.
    EXPECT_EQ(Names(pool->inactive), (Names_{"Spark003", "Spark002", "Spark001"}));
}

TEST_F(PoolTest, DestroyAllInactiveReachesEveryPool) {
    Write("Fx/Smoke", R"({"format": 1, "root": {"name": "Smoke"}})");
    Pool* sparks = PoolManager::CreatePool(kSpark, 1, false, 0);
    Pool* smoke = PoolManager::CreatePool(ke::TemplateRef{"Fx/Smoke"}, 1, false, 0);
    Spawn(sparks);
    // Exceeds the one preloaded, so two sparks are inactive after the deactivation. Keeping the
    // preloaded count destroys one of them and leaves the single smoke alone.
    Spawn(sparks);
    PoolManager::DeactivatePool(kSpark);
    PoolManager::DestroyAllInactive(true);
    EXPECT_EQ(sparks->inactive.size(), 1u);
    EXPECT_EQ(smoke->inactive.size(), 1u);
    PoolManager::DestroyAllInactive(false);
    EXPECT_TRUE(sparks->inactive.empty());
    EXPECT_TRUE(smoke->inactive.empty());
}

TEST_F(PoolTest, DestroyPoolTakesItsObjectAndInstancesAndFreesTheTemplate) {
    Pool* pool = PoolManager::CreatePool(kSpark, 2, false, 0);
    ke::Ref<ke::GameObject> out = Spawn(pool);
    ke::Ref<ke::GameObject> object = pool->gameObject();
    PoolManager::DestroyPool(kSpark);
    EXPECT_FALSE(object);
    EXPECT_FALSE(out);
    EXPECT_TRUE(PoolManager::Pools.empty());
    // CreatePool returns null for a template that is still registered, so this shows that the
    // entry is gone.
    EXPECT_NE(PoolManager::CreatePool(kSpark, 0, false, 0), nullptr);
}

TEST_F(PoolTest, DestroyAllPoolsEmptiesTheRegistry) {
    Write("Fx/Smoke", R"({"format": 1, "root": {"name": "Smoke"}})");
    ke::Ref<Pool> a = PoolManager::CreatePool(kSpark, 1, false, 0);
    ke::Ref<Pool> b = PoolManager::CreatePool(ke::TemplateRef{"Fx/Smoke"}, 1, false, 0);
    PoolManager::DestroyAllPools();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(PoolManager::Pools.empty());
}

TEST_F(PoolTest, DestroyedManagerComponentEmptiesTheRegistry) {
    ke::GameObject* go = ke::GameObject::Create("Pools");
    // The registry is static and works without this component, as the other tests show, but
    // destroying the component still clears it.
    go->AddComponent<PoolManager>();
    ke::Ref<Pool> pool = PoolManager::CreatePool(kSpark, 1, false, 0);
    ke::Destroy(go);
    EXPECT_TRUE(PoolManager::Pools.empty());
    EXPECT_TRUE(pool);  // the pool itself stays, unregistered
}

TEST_F(PoolTest, EachEngineStartsWithNoPools) {
    PoolManager::CreatePool(kSpark, 1, false, 0);
    ASSERT_EQ(PoolManager::Pools.size(), 1u);
    // The registry is static and survives the engine, so a leftover entry can be planted while no
    // engine exists. Only the construction of the next engine can then remove it.
    engine.reset();
    // Whatever a previous run left behind goes too.
    PoolManager::Pools.emplace_back(kSpark, ke::Ref<Pool>{});
    engine = std::make_unique<ke::Engine>();
    EXPECT_TRUE(PoolManager::Pools.empty());
}

}  // namespace
}  // namespace kelvorn
