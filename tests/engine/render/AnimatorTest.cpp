// Keyframe states, parameters, transitions and the exit hook, frame by frame.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke {
namespace {

using test::StepFrames;

// A toolbox with a lid child; "BOX_FULL" punches the box's scale and fades
// the lid, "Idle" is empty, "Open" turns the lid and loops.
constexpr const char* kBox = R"({"format": 1, "root": {"name": "ToolBox",
  "components": [{"type": "Animator", "fields": {
    "defaultState": "Idle",
    "states": [
      {"name": "Idle"},
      {"name": "BOX_FULL", "tracks": [
        {"path": "", "property": "localScale", "keys": [{"t": 0, "v": [1]}, {"t": 0.2, "v": [1.4]}, {"t": 0.4, "v": [1]}]},
        {"path": "Lid", "property": "alpha", "keys": [{"t": 0, "v": [1]}, {"t": 0.4, "v": [0]}]}]},
      {"name": "Open", "loop": true, "tracks": [
        {"path": "Lid", "property": "localRotationZ", "keys": [{"t": 0, "v": [0]}, {"t": 1, "v": [90]}]}]}],
    "parameters": [{"name": "isOpen", "value": false}],
    "transitions": [
      {"from": "Idle", "to": "Open", "parameter": "isOpen", "value": true},
      {"from": "Open", "to": "Idle", "parameter": "isOpen", "value": false},
      {"from": "BOX_FULL", "to": "Idle", "hasExitTime": true}]}}],
  "children": [{"name": "Lid", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "white"}}]}]}})";

// Builds a fresh box from kBox for each test and records the name of every state it leaves in
// exits. The raw pointers belong to the instantiated object, so they are good only while it lives.
class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto tpl = ObjectTemplate::Parse(Json::parse(kBox), "box", error);
        ASSERT_NE(tpl, nullptr) << error;
        box = Instantiate(*tpl);
        ASSERT_NE(box, nullptr);
        animator = box->GetComponent<Animator>();
        lid = box->transform()->Find("Lid");
        animator->stateExited.AddListener([this](std::string s) { exits.push_back(std::move(s)); });
    }
    GameObject* box = nullptr;
    Animator* animator = nullptr;
    Transform* lid = nullptr;
    std::vector<std::string> exits;
};

TEST_F(AnimatorTest, StartsInItsDefaultStateAndPlaysAStateThroughItsKeys) {
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->Play("BOX_FULL");
    // Play switches at once: Idle's exit is raised inside the call, before any frame is stepped.
    EXPECT_EQ(exits, std::vector<std::string>{"Idle"});
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
    StepFrames(6);  // 0.1 s: halfway up
    // The keys go from 1 to 1.4 over 0.2 s, so 0.1 s gives 1.2. A key with a single value drives
    // all axes, hence the same number in z.
    EXPECT_NEAR(box->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(box->transform()->localScale().z, 1.2f, 1e-3f);
    // Alpha falls from 1 to 0 over 0.4 s; a quarter of the way it is 0.75.
    EXPECT_NEAR(lid->GetComponent<SpriteRenderer>()->color.a, 0.75f, 1e-3f);
    StepFrames(6);  // 0.2 s: the peak
    EXPECT_NEAR(box->transform()->localScale().x, 1.4f, 1e-3f);
}

TEST_F(AnimatorTest, StateThatPlayedThroughFiresItsExitHookAndMovesOn) {
    StepFrames(1);
    animator->Play("BOX_FULL");
    // Drops the "Idle" entry that Play has just added, so that only the exit of BOX_FULL can show
    // up.
    exits.clear();
    // 23 frames are 0.383 s, just short of the last key at 0.4 s; the two after them reach 0.417
    // s. The exit-time transition must wait for that end.
    StepFrames(23);
    EXPECT_EQ(animator->currentState(), "BOX_FULL");
    EXPECT_TRUE(exits.empty());
    StepFrames(2);  // past 0.4 s
    EXPECT_EQ(exits, std::vector<std::string>{"BOX_FULL"});
    EXPECT_EQ(animator->currentState(), "Idle");
    // Its last pose stays, and the animator writes no more: a tween may take over.
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(lid->GetComponent<SpriteRenderer>()->color.a, 0.0f);
    // Idle has no tracks, so a scale set from outside must survive the frames that follow.
    box->transform()->SetLocalScale({2, 2, 2});
    StepFrames(3);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 2.0f);
}

TEST_F(AnimatorTest, BoolParameterFollowsTransitionsBothWays) {
    StepFrames(1);
    animator->SetBool("isOpen", true);
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Open");
    StepFrames(30);  // half a turn of the looping state
    // The lid turns 1.5 degrees a frame, more than the tolerance of 1. The frame that enters Open
    // must therefore not count towards its time, or the angle would be 46.5.
    EXPECT_NEAR(lid->localEulerAngles().z, 45.0f, 1.0f);
    StepFrames(45);  // looped past its end
    EXPECT_EQ(animator->currentState(), "Open");
    // 75 frames are 1.25 s; the loop wraps that to 0.25 s, a quarter of 90 degrees.
    EXPECT_NEAR(lid->localEulerAngles().z, 22.5f, 1.0f);
    animator->SetBool("isOpen", false);
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "Open"}));
}

TEST_F(AnimatorTest, TriggersAreConsumedAndUnknownStatesChangeNothing) {
    animator->states.push_back({"Flash", 0.1f, false, 1, {}, {}});
    // "Any" as the source matches whatever state is current, here Idle. The parameter "flash" is
    // not declared in the template; setting the trigger is enough.
    animator->transitions.push_back({"Any", "Flash", "flash", true, false});
    StepFrames(1);
    animator->SetTrigger("flash");
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Flash");
    // Taking the transition resets the trigger. Left set, it would keep satisfying the transition
    // from "Any".
    EXPECT_FALSE(animator->GetBool("flash"));
    LogCapture log;
    animator->Play("Missing");
    // The repeated request for the same unknown name adds no second warning, so a call made every
    // frame cannot flood the log.
    animator->Play("Missing");
    EXPECT_EQ(animator->currentState(), "Flash");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, StopHoldsThePoseWritesNoMoreAndTakesNoTransition) {
    StepFrames(1);
    animator->Play("BOX_FULL");
    StepFrames(6);  // 0.1 s: halfway up
    exits.clear();
    animator->Stop();
    // Stop counts as leaving the state, so it raises the exit hook just as a transition does.
    EXPECT_EQ(exits, std::vector<std::string>{"BOX_FULL"});
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->currentState(), "");
    const float held = box->transform()->localScale().x;
    EXPECT_NEAR(held, 1.2f, 1e-3f);
    // This would take Idle to Open, but a stopped animator is in no state that a transition could
    // start from.
    animator->SetBool("isOpen", true);
    // Half a second is longer than all of BOX_FULL, so a clock still running would have moved the
    // scale off the held value.
    StepFrames(30);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, held);
    EXPECT_EQ(animator->currentState(), "");
    animator->Stop();  // stopping a stopped animator raises nothing
    EXPECT_EQ(exits.size(), 1u);
    animator->Play("BOX_FULL");
    EXPECT_TRUE(animator->isPlaying());
    // Play restarts from the first key and applies it immediately: the scale drops from 1.2 to 1
    // with no frame stepped.
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
}

TEST_F(AnimatorTest, ExitHookBoundInTheTemplate) {
    // The hook reaches a method bound by name, with the state's name.
    std::string error;
    // A's hook refers to B, which is listed after it, so binding must not depend on the order of
    // the children. The bound "Go" is what Play receives, not the name of the state that ended.
    // Neither state One nor Go has tracks; their length alone sets how long they last.
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "Pair", "children": [
        {"name": "A", "components": [{"type": "Animator", "fields": {"defaultState": "One",
            "states": [{"name": "One", "length": 0.1}, {"name": "Two"}],
            "transitions": [{"from": "One", "to": "Two", "hasExitTime": true}],
            "stateExited": [{"ref": "B", "component": "Animator", "method": "Play", "arg": "Go"}]}}]},
        {"name": "B", "components": [{"type": "Animator", "fields": {"states": [{"name": "Go", "length": 1}]}}]}]}})"),
                                     "pair", error);
    ASSERT_NE(tpl, nullptr) << error;
    GameObject* pair = Instantiate(*tpl);
    ASSERT_NE(pair, nullptr);
    auto* b = pair->transform()->Find("B")->GetComponent<Animator>();
    StepFrames(2);
    // B has no default state, so it stays in none until the hook calls Play. Two frames are 0.033
    // s of One's 0.1 s; eight are 0.133 s.
    EXPECT_EQ(b->currentState(), "");
    StepFrames(6);
    EXPECT_EQ(b->currentState(), "Go");
}

// Records what its states tell it, in order, with the state's name.
std::vector<std::string> gHeard;
// The animator creates behaviours from names in the template, so the test holds no instance to
// ask. They report through the global gHeard instead, which a test must clear before use.
class HeardBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorState& s) override { gHeard.push_back("enter " + s.name); }
    void OnStateExit(Animator&, const AnimatorState& s) override { gHeard.push_back("exit " + s.name); }
};
// Makes the class available under its own name, which is how the template's "behaviours" list
// refers to it.
KE_REGISTER_STATE_BEHAVIOUR(HeardBehaviour);

TEST_F(AnimatorTest, AStatesBehavioursHearItEnteredAndLeftBeforeTheExitHook) {
    gHeard.clear();
    std::string error;
    // "Nobody" is not registered: an unknown behaviour must neither fail the template nor silence
    // the one beside it.
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "View",
        "components": [{"type": "Animator", "fields": {"defaultState": "Close",
            "states": [{"name": "Close", "length": 0.1, "behaviours": ["HeardBehaviour", "Nobody"]}, {"name": "Idle"}],
            "transitions": [{"from": "Close", "to": "Idle", "hasExitTime": true}]}}]}})"),
                                     "view", error);
    ASSERT_NE(tpl, nullptr) << error;
    Animator* a = Instantiate(*tpl)->GetComponent<Animator>();
    a->stateExited.AddListener([](const std::string& s) { gHeard.push_back("hook " + s); });
    StepFrames(1);
    EXPECT_EQ(gHeard, std::vector<std::string>{"enter Close"});
    StepFrames(10);
    EXPECT_EQ(a->currentState(), "Idle");
    // The hook comes last, so its listeners run when the state's own behaviours have already
    // finished their exit work.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"enter Close", "exit Close", "hook Close"}));
    // Playing the state that is already current still leaves and re-enters it, so "hook Idle"
    // becomes the fourth entry.
    a->Play("Idle");
    EXPECT_EQ(gHeard.size(), 4u) << "a state without behaviours tells only the hook";
}

}  // namespace
}  // namespace ke
