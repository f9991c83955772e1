// A view whose closing state carries View_Close goes inactive when that state
// is left, and only then.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/resources/ObjectTemplate.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;

class ViewCloseTest : public ke::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // Only Close carries the behaviour, and its exit-time transition leads on to Closed
        // without another Play call.
        auto tpl = ke::ObjectTemplate::Parse(ke::Json::parse(R"({"format": 1, "root": {"name": "Banner",
            "components": [{"type": "Animator", "fields": {"defaultState": "Open",
                "states": [{"name": "Open", "length": 0.2}, {"name": "Close", "length": 0.2, "behaviours": ["View_Close"]},
                           {"name": "Closed"}],
                "transitions": [{"from": "Close", "to": "Closed", "hasExitTime": true}]}}]}})"),
                                                 "banner", error);
        // Stops the set-up on a failed parse, before the null template would be dereferenced.
        ASSERT_NE(tpl, nullptr) << error;
        view = ke::Instantiate(*tpl);
        animator = view->GetComponent<ke::Animator>();
        StepFrames(1);
    }
    ke::GameObject* view = nullptr;
    ke::Animator* animator = nullptr;
};

// Goes from Open straight to Closed, so merely reaching Closed must not hide the view.
TEST_F(ViewCloseTest, LeavingAStateWithoutItKeepsTheViewOpen) {
    animator->Play("Closed");
    EXPECT_TRUE(view->activeSelf());
}

TEST_F(ViewCloseTest, TheViewClosesWhenItsClosingStateEnds) {
    animator->Play("Close");
    // Three frames have to fall short of the 0.2 second closing state, and 23 in all have to pass
    // it. Changing the state's length means checking both counts.
    StepFrames(3);
    EXPECT_TRUE(view->activeSelf()) << "still closing";
    StepFrames(20);
    EXPECT_FALSE(view->activeSelf());
    // Shows that the animator completed the transition as well as hiding the view.
    EXPECT_EQ(animator->currentState(), "Closed");
}

}  // namespace
}  // namespace kelvorn
