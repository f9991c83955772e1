/*
 * Checks which components BroadcastMessage reaches and in what order. Listener appends what it
 * hears to g_heard, prefixed with its name, and can destroy another object while the broadcast is
 * still under way. The fixture empties that shared list before a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Message.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

std::vector<std::string> g_heard;

class Listener : public Component, public IMessageReceiver {
public:
    Ref<GameObject> destroyOnHearing;
    void OnMessage(std::string_view message) override {
        g_heard.push_back(name() + ":" + std::string(message));
        if (GameObject* go = destroyOnHearing.Get()) Destroy(go);
    }
};

class Deaf : public Component {};

class MessageTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_heard.clear();
    }
};

TEST_F(MessageTest, ReachesReceiversOfTheTreeInPreOrderAndPassesOthersOver) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Deaf>();
    root->AddComponent<Listener>();
    GameObject* a = GameObject::Create("A", root->transform());
    // A1 gets its listener before A does, so "A:Ping" coming first shows that the tree decides the
    // order and not the creation of components.
    GameObject::Create("A1", a->transform())->AddComponent<Listener>();
    a->AddComponent<Listener>();
    GameObject::Create("B", root->transform())->AddComponent<Listener>();
    GameObject::Create("Outside")->AddComponent<Listener>();
    BroadcastMessage(root, "Ping");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Root:Ping", "A:Ping", "A1:Ping", "B:Ping"}));
}

TEST_F(MessageTest, SkipsInactiveObjectsAndReceiversDestroyedMeanwhile) {
    GameObject* root = GameObject::Create("Root");
    Listener* first = root->AddComponent<Listener>();
    GameObject* off = GameObject::Create("Off", root->transform());
    off->AddComponent<Listener>();
    off->SetActive(false);
    GameObject* doomed = GameObject::Create("Doomed", root->transform());
    doomed->AddComponent<Listener>();
    // Root hears first and destroys Doomed before its turn comes, so the broadcast must check
    // receivers again as it goes.
    first->destroyOnHearing = doomed;
    BroadcastMessage(root, "Ping");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Root:Ping"}));
    // A null root and a destroyed root are both accepted and reach nobody, so the count stays at
    // 1.
    BroadcastMessage(nullptr, "Ping");
    BroadcastMessage(doomed, "Ping");
    EXPECT_EQ(g_heard.size(), 1u);
}

}  // namespace
}  // namespace ke
