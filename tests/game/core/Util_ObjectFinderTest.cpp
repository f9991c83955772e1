/*
 * Builds small object trees and checks which objects the finder returns below a parent, and in
 * what order, when searching by name or by component.
 */
#include <gtest/gtest.h>

#include "game/core/Util_ObjectFinder.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using Util_ObjectFinderTest = ke::test::EngineTest;

std::vector<std::string> Names(const std::vector<ke::GameObject*>& v) {
    std::vector<std::string> out;
    // The parent's name tells objects of the same name apart; a root object ends in a bare "@".
    for (auto* g : v) out.push_back(g->name() + "@" + (g->transform()->parent() ? g->transform()->parent()->name() : ""));
    return out;
}

TEST_F(Util_ObjectFinderTest, NameSearchIsDepthFirstOuterBeforeInnerAndSkipsTheParent) {
    auto* panel = ke::GameObject::Create("Slot");  // the parent itself is never a candidate
    auto* body = ke::GameObject::Create("Body", panel->transform());
    auto* outer = ke::GameObject::Create("Slot", panel->transform());
    ke::GameObject::Create("Slot", outer->transform());
    ke::GameObject::Create("Slot", body->transform());
    auto found = Util_ObjectFinder::FindObjectsByName("Slot", panel->transform());
    // Body was added first, so the Slot inside it leads. The last two labels read alike, since
    // panel and outer are both called Slot; the check on found[1] settles their order.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Slot@Body", "Slot@Slot", "Slot@Slot"}));
    EXPECT_EQ(found[1], outer);
    EXPECT_TRUE(Util_ObjectFinder::FindObjectsByName("Slot", body->transform()->GetChild(0)).empty());
}

TEST_F(Util_ObjectFinderTest, ComponentSearchesKeepObjectsCarryingTheType) {
    auto* root = ke::GameObject::Create("root");
    auto* a = ke::GameObject::Create("a", root->transform());
    a->AddComponent<Util_ObjectFinder>();
    ke::GameObject::Create("b", root->transform());
    EXPECT_EQ(Util_ObjectFinder::FindObjectsByComponentType<Util_ObjectFinder>(root->transform()).size(), 1u);
    // front() needs a match, so an empty result is not a clean failure here.
    EXPECT_EQ(Util_ObjectFinder::FindObjectsByComponentClass("Util_ObjectFinder", root->transform()).front(), a);
}

}  // namespace
}  // namespace kelvorn
