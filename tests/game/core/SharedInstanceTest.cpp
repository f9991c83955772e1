/*
 * Checks, with a live engine, how the shared instance of a Singleton or InstanceOF type is
 * claimed, found on demand and dropped. The tests build objects directly or through registered
 * scenes, then read the static instance handle or call Instance(), which can create an object when
 * there is none. The handle is static and so outlasts objects, scenes and even the engine, which
 * is why the last test swaps the engine for a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"
#include "game/core/Singleton.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

class TestKeeper : public Singleton<TestKeeper> {
public:
    int value = 0;
};
KE_REGISTER_COMPONENT(TestKeeper);

class TestLocal : public InstanceOF<TestLocal> {};

using SharedInstanceTest = ke::test::EngineTest;

TEST_F(SharedInstanceTest, SecondSingletonInALaterSceneDestroysItsWholeObject) {
    // The values tell the keepers apart: 1 is the first to wake, 2 the late arrival that has to
    // go.
    engine->RegisterScene("a", [](ke::Scene&) { ke::GameObject::Create("first")->AddComponent<TestKeeper>()->value = 1; });
    engine->RegisterScene("b", [](ke::Scene&) {
        auto* go = ke::GameObject::Create("second");
        go->AddComponent<TestKeeper>()->value = 2;
    });
    engine->LoadScene("a");
    engine->LoadScene("b");
    ASSERT_TRUE(TestKeeper::instance);
    EXPECT_EQ(TestKeeper::instance->value, 1);
    EXPECT_EQ(TestKeeper::instance->gameObject()->scene(), engine->PersistentScene());
    EXPECT_EQ(engine->FindObjectByName("second"), nullptr);
}

TEST_F(SharedInstanceTest, LazyAccessorCreatesOneObjectNamedAfterTheType) {
    TestKeeper* k = TestKeeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject()->name(), "TestKeeper");
    // A repeated call must give the same pointer, and the count below would show a second object.
    EXPECT_EQ(TestKeeper::Instance(), k);
    EXPECT_EQ(engine->FindObjectsOfType<TestKeeper>().size(), 1u);
    TestLocal* l = TestLocal::Instance();
    EXPECT_EQ(l->gameObject()->name(), "TestLocal");  // unregistered types use their class name
}

TEST_F(SharedInstanceTest, UnloadedInstanceOFCountsAsNoneAndIsSearchedAgain) {
    engine->RegisterScene("level", [](ke::Scene&) { ke::GameObject::Create("l")->AddComponent<TestLocal>(); });
    engine->LoadScene("level", ke::LoadSceneMode::Additive);
    TestLocal* first = TestLocal::instance.Get();
    ASSERT_NE(first, nullptr);
    engine->UnloadScene(engine->FindLoadedScene("level"));
    // Nothing here clears the handle, yet it must test false; the raw pointer in first is stale
    // from now on.
    EXPECT_FALSE(TestLocal::instance);
    engine->LoadScene("level", ke::LoadSceneMode::Additive);
    EXPECT_TRUE(TestLocal::instance);
    // The name "l" proves the loaded object was found, as a created one would be called
    // "TestLocal".
    EXPECT_EQ(TestLocal::Instance()->gameObject()->name(), "l");
}

TEST_F(SharedInstanceTest, FoundBeforeWakeIsKeptAndNotMarkedToSurvive) {
    auto* go = ke::GameObject::Create("early");
    go->SetActive(false);
    TestKeeper* k = go->AddComponent<TestKeeper>();  // not awake: its object is inactive
    TestKeeper::instance = k;                        // as the lazy accessor's search would
    go->SetActive(true);                             // wakes: already registered as itself
    EXPECT_EQ(TestKeeper::instance.Get(), k);
    EXPECT_NE(go->scene(), engine->PersistentScene());
}

TEST_F(SharedInstanceTest, InstanceFromAPreviousEngineCountsAsNone) {
    TestKeeper::Instance()->value = 7;
    // Resetting first destroys the old engine before the new one is built, so the two never
    // overlap.
    engine.reset();
    engine = std::make_unique<ke::Engine>();
    EXPECT_FALSE(TestKeeper::instance);
    EXPECT_EQ(TestKeeper::Instance()->value, 0);
}

}  // namespace
}  // namespace kelvorn
