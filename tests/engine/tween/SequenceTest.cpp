/*
 * Plays tween sequences frame by frame and checks when their callbacks fire and where the moved
 * objects stand. The fixture gives each test a new mover and an event list; callbacks made by Mark
 * add entries stamped with the frame, so comparing the list checks order and timing together.
 * Tests build a sequence first and then step frames of 0.02 s, which makes 0.1 s five frames. The
 * frame count runs on through a test, so later sections expect numbers offset by the frames
 * already stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

constexpr float kDt = 0.02f;

void Frames(int n) { test::StepFrames(n, kDt); }
int Frame() { return static_cast<int>(Time::frameCount()); }

class SequenceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        t = GameObject::Create("mover")->transform();
    }
    // Records "name@frame".
    std::function<void()> Mark(std::string name) {
        // The frame is read when the callback runs, not when Mark is called. The lambda holds
        // this, so it must not run after the fixture is gone.
        return [this, name] { events.push_back(name + "@" + std::to_string(Frame())); };
    }
    Transform* t = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(SequenceTest, IntervalCallbackJoinAndAppendLandOnTheirFrames) {
    // The popup slide with a slide time of 0.2 s: wait 0.1, A, the move joined
    // to A, B when the move ends.
    ke::Sequence seq = Tweens::Sequence();
    seq.AppendInterval(0.1f);
    seq.AppendCallback(Mark("A"));
    // Join starts the move where A sits, at 0.1, so it ends at 0.3 and B, appended after it, falls
    // on frame 15.
    seq.Join(DOMoveX(t, 540.0f, 0.2f));
    seq.AppendCallback(Mark("B"));
    seq.OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.3f);
    Frames(4);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, Events{"A@5"});
    // The play head has only just reached the move, so no time has passed inside it yet.
    EXPECT_EQ(t->position().x, 0.0f);
    Frames(5);
    // Frame 10 is 0.2 s, halfway through the move. No ease was set, so the default OutQuad
    // applies: 0.75 of 540 is 405.
    EXPECT_NEAR(t->position().x, 540.0f * EaseValue(Ease::OutQuad, 0.5f), 1e-2f);
    Frames(4);
    EXPECT_EQ(events, Events{"A@5"});
    Frames(1);
    EXPECT_EQ(t->position().x, 540.0f);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(events, (Events{"A@5", "B@15", "done@15"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, InsertPrependAndJoinCallback) {
    ke::Sequence seq = Tweens::Sequence();
    seq.Insert(0.2f, DOMoveY(t, 1.0f, 0.1f).OnStart(Mark("move")).OnComplete(Mark("moved")));
    seq.InsertCallback(0.1f, Mark("C"));
    // C moves from 0.1 to 0.2 and the move from 0.2 to 0.3, ending at 0.4. The interval then
    // reaches 0.5, where the last move and J start, giving frame 25 for J.
    seq.PrependInterval(0.1f);  // everything above one tenth later
    seq.AppendInterval(0.1f);
    seq.Append(DOMoveX(t, 1.0f, 0.1f));
    seq.JoinCallback(Mark("J"));
    // Inserted after the prepend, so it is not shifted. A callback at time 0 fires in the first
    // frame that advances the sequence.
    seq.InsertCallback(0.0f, Mark("zero"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.6f);
    Frames(30);
    EXPECT_EQ(events, (Events{"zero@1", "C@10", "move@15", "moved@20", "J@25"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackFiresOnceEvenWhenAFrameJumpsOverSeveralSteps) {
    ke::Sequence seq = Tweens::Sequence();
    seq.InsertCallback(0.02f, Mark("1"));
    seq.InsertCallback(0.04f, Mark("2"));
    seq.InsertCallback(0.06f, Mark("3"));
    seq.InsertCallback(0.1f, Mark("4"));
    seq.AppendInterval(0.1f);
    // One step passes 0.02, 0.04 and 0.06, so three callbacks share frame 1. The next frame
    // reaches only 0.09 and adds nothing.
    engine->Step(0.07f);
    EXPECT_EQ(events, (Events{"1@1", "2@1", "3@1"}));
    Frames(1);
    EXPECT_EQ(events.size(), 3u);
    Frames(1);  // 0.11 s
    EXPECT_EQ(events, (Events{"1@1", "2@1", "3@1", "4@3"}));
    Frames(10);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SequenceTest, CompletingInOneBigFrameRunsEveryStepsEndAndEveryCallbackInOrder) {
    auto* icon = GameObject::Create("icon")->transform();
    Vec3 whenSecondStarted{}, atFirstCallback{};
    ke::Sequence seq = Tweens::Sequence();
    seq.Append(DOMoveX(t, 1.0f, 0.1f));
    seq.AppendCallback([&] { atFirstCallback = t->position(); });
    seq.Append(DOMoveY(t, 2.0f, 0.1f).OnStart([&] { whenSecondStarted = t->position(); }));
    // Joined to the y move at 0.1 but longer than it, so the timeline ends at 0.4 and "last" is
    // appended there.
    seq.Join(DOScale(icon, 3.0f, 0.3f));
    seq.AppendCallback(Mark("last"));
    engine->Step(5.0f);
    // The x move must write its end value before this callback runs, and the y move must not have
    // started, even though a single step covers them all.
    EXPECT_EQ(atFirstCallback, Vec3(1, 0, 0));
    EXPECT_EQ(whenSecondStarted, Vec3(1, 0, 0));
    EXPECT_EQ(t->position(), Vec3(1, 2, 0));
    EXPECT_EQ(icon->localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(events, Events{"last@1"});
    EXPECT_FALSE(seq.IsActive());

    // Complete() does the same from anywhere.
    ke::Sequence again = Tweens::Sequence();
    again.Append(DOMoveX(t, -1.0f, 1.0f)).AppendCallback(Mark("again"));
    // No frame is stepped here, so the callback runs inside Complete() and still reads frame 1.
    again.Complete();
    EXPECT_EQ(t->position().x, -1.0f);
    EXPECT_EQ(events.back(), "again@1");
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartWhenTheSequenceReachesIt) {
    ke::Sequence seq = Tweens::Sequence();
    seq.Append(DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { t->SetPosition({2, 0, 0}); });
    seq.Append(DOMoveX(t, 3.0f, 0.1f).SetEase(Ease::Linear));
    Frames(5);
    EXPECT_EQ(t->position().x, 2.0f);
    Frames(1);
    // One frame is a fifth of the way from 2 to 3. A start value read while building would have
    // been 0 and given 0.6.
    EXPECT_NEAR(t->position().x, 2.2f, 1e-4f);
}

TEST_F(SequenceTest, SequenceEaseRemapsTheWholeTimeline) {
    // One linear move under an in-quad sequence ease.
    ke::Sequence seq = Tweens::Sequence();
    seq.Append(DOMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    seq.InsertCallback(0.5f, Mark("half"));  // reached when t squared is 0.5
    seq.SetEase(Ease::InQuad);
    Frames(25);
    EXPECT_NEAR(t->position().x, 0.25f, 1e-4f);
    // Frame 35 is 0.70 s, eased to 0.49, just short of the callback at 0.5; frame 36 is 0.72 s,
    // eased to about 0.518.
    Frames(10);
    EXPECT_TRUE(events.empty());
    Frames(1);  // 0.72 s
    EXPECT_EQ(events, Events{"half@36"});
    Frames(14);
    EXPECT_EQ(t->position().x, 1.0f);

    // The camera pan: a 0.5 s wait and a 0.5 s move, the whole second eased in-out circular.
    auto* cam = GameObject::Create("camera")->transform();
    ke::Sequence pan = Tweens::Sequence();
    pan.AppendInterval(0.5f).Append(DOMoveX(cam, 25.0f, 0.5f).SetEase(Ease::Linear)).SetEase(Ease::InOutCirc);
    Frames(20);  // 0.4 s: the eased play head is at 0.2, still waiting
    EXPECT_EQ(cam->position().x, 0.0f);
    Frames(18);  // 0.76 s
    const float head = EaseValue(Ease::InOutCirc, 0.76f);
    // The move fills the second half of the timeline, so the head's share of that half, about
    // 0.877, is scaled by 25.
    EXPECT_NEAR(cam->position().x, (head - 0.5f) / 0.5f * 25.0f, 1e-3f);
    Frames(12);
    EXPECT_EQ(cam->position().x, 25.0f);
    EXPECT_FALSE(pan.IsActive());
}

TEST_F(SequenceTest, RestartAndYoyoLoopsReplayStepsAndCallbacks) {
    ke::Sequence restart = Tweens::Sequence();
    restart.Append(DOMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear)).AppendCallback(Mark("end"));
    restart.SetLoops(2);
    Frames(5);
    EXPECT_EQ(t->position().x, 1.0f);
    // The second loop starts again from 0. Reading the start anew would find 1 and leave nothing
    // to move.
    Frames(1);
    EXPECT_NEAR(t->position().x, 0.2f, 1e-4f);  // from the start value read the first time
    Frames(4);
    EXPECT_EQ(events, (Events{"end@5", "end@10"}));
    EXPECT_FALSE(restart.IsActive());

    events.clear();
    auto* u = GameObject::Create("u")->transform();
    ke::Sequence yoyo = Tweens::Sequence();
    yoyo.InsertCallback(0.0f, Mark("start"));
    yoyo.Append(DOMoveY(u, 1.0f, 0.1f).SetEase(Ease::Linear));
    yoyo.AppendCallback(Mark("top"));
    yoyo.SetLoops(3, LoopType::Yoyo);
    Frames(7);
    // Seven frames are 0.14 s: one loop up and 0.04 s back down, which leaves 0.6.
    EXPECT_NEAR(u->position().y, 0.6f, 1e-4f);
    Frames(8);
    EXPECT_EQ(u->position().y, 1.0f);
    // The turns run their callback once; the way back passes "start" again.
    EXPECT_EQ(events, (Events{"start@11", "top@15", "start@20", "top@25"}));
    EXPECT_FALSE(yoyo.IsActive());

    // Forever.
    ke::Sequence forever = Tweens::Sequence();
    int laps = 0;
    forever.AppendInterval(0.1f).AppendCallback([&] { ++laps; }).SetLoops(-1);
    Frames(100);
    EXPECT_EQ(laps, 20);
    EXPECT_TRUE(forever.IsActive());
    // The callback refers to the local laps, so the endless sequence is ended before laps goes out
    // of scope.
    forever.Kill();
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    ke::Sequence inner = Tweens::Sequence();
    inner.AppendCallback(Mark("inner")).Append(DOMoveX(t, 1.0f, 0.1f)).AppendCallback(Mark("inner end"));
    ke::Sequence outer = Tweens::Sequence();
    outer.AppendInterval(0.1f).Append(inner).AppendCallback(Mark("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.2f);
    Frames(5);
    EXPECT_EQ(events, Events{"inner@5"});
    EXPECT_TRUE(inner.IsActive());
    Frames(5);
    // Both ends fall at 0.2; the nested sequence finishes its own callbacks before the parent goes
    // on.
    EXPECT_EQ(events, (Events{"inner@5", "inner end@10", "outer end@10"}));
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(inner.IsActive());

    // A yoyo parent plays its nested sequence backwards on the way back.
    events.clear();
    auto* u = GameObject::Create("u")->transform();
    ke::Sequence back = Tweens::Sequence();
    back.AppendCallback(Mark("in0")).Append(DOMoveX(u, 1.0f, 0.1f)).AppendCallback(Mark("in1"));
    ke::Sequence yoyo = Tweens::Sequence();
    yoyo.Append(back).SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_EQ(u->position().x, 1.0f);
    Frames(2);
    // 0.04 s into the way back, the nested move is mirrored to 0.06 s of its 0.1 s, where OutQuad
    // gives 0.84.
    EXPECT_NEAR(u->position().x, EaseValue(Ease::OutQuad, 0.6f), 1e-4f);
    Frames(3);
    EXPECT_EQ(u->position().x, 0.0f);
    EXPECT_EQ(events, (Events{"in0@11", "in1@15", "in0@20"}));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KillStopsASequenceWhereItIs) {
    // The tutorial-style field: killed from outside, it stops at once.
    ke::Sequence tutorialSeq = Tweens::Sequence();
    tutorialSeq.Append(DOMoveX(t, 1.0f, 0.2f)).AppendCallback(Mark("never"));
    Frames(3);
    const float x = t->position().x;
    tutorialSeq.Kill();
    EXPECT_FALSE(tutorialSeq.IsActive());
    Frames(20);
    EXPECT_EQ(t->position().x, x);
    EXPECT_TRUE(events.empty());

    // Killed from its own callback: the rest never runs.
    ke::Sequence self = Tweens::Sequence();
    // Both callbacks sit at time 0, so the kill must take effect between two steps reached in the
    // same frame. OnKill still runs.
    self.AppendCallback([&] { self.Kill(); }).AppendCallback(Mark("after")).OnKill(Mark("killed"));
    Frames(1);
    EXPECT_EQ(events, Events{"killed@24"});
}

TEST_F(SequenceTest, AStepOnADestroyedObjectDoesNothingAndTheRestRuns) {
    // Rope-style: a later step's objects are gone when the play head gets there.
    auto* handle = GameObject::Create("handle")->transform();
    bool handleStarted = false;
    ke::Sequence seq = Tweens::Sequence();
    seq.Append(DOMoveX(t, 1.0f, 0.1f));
    seq.AppendCallback([&] { Destroy(handle->gameObject()); });
    // The target is gone before this step starts, so OnStart is skipped too. Its 0.1 s still
    // counts, which puts "end" at frame 10 rather than 5.
    seq.Append(DOMoveX(handle, 1.0f, 0.1f).OnStart([&] { handleStarted = true; }));
    seq.AppendCallback(Mark("end"));
    Frames(12);
    EXPECT_FALSE(handleStarted);
    EXPECT_EQ(events, Events{"end@10"});

    // A step made for an object that is already gone keeps its place in the timeline.
    events.clear();
    auto* gone = GameObject::Create("gone");
    Destroy(gone);
    ke::Sequence kept = Tweens::Sequence();
    kept.Append(DOScale(gone->transform(), 2.0f, 0.1f)).AppendCallback(Mark("kept"));
    EXPECT_FLOAT_EQ(kept.Duration(), 0.1f);
    Frames(5);
    EXPECT_EQ(events, Events{"kept@17"});

    // A delayed step takes its delay inside the timeline.
    events.clear();
    ke::Sequence delayed = Tweens::Sequence();
    // Playing starts after frame 17: the delay lasts until frame 22 and the move until frame 27.
    // OnStart waits for the delay to pass.
    delayed.Append(DOMoveY(t, 4.0f, 0.1f).SetDelay(0.1f).OnStart(Mark("delayed move"))).AppendCallback(Mark("after"));
    Frames(10);
    EXPECT_EQ(events, (Events{"delayed move@22", "after@27"}));
    EXPECT_EQ(t->position().y, 4.0f);

    // A sequence bound to a target goes with it.
    events.clear();
    auto* owner = GameObject::Create("owner");
    // The interval and callback touch no object themselves; only this binding ties the sequence to
    // owner.
    ke::Sequence owned = Tweens::Sequence().SetTarget(owner);
    owned.AppendInterval(0.1f).AppendCallback(Mark("owned"));
    Frames(2);
    Destroy(owner);
    Frames(10);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, SequencesAdvanceInTheOrderTheyWereStarted) {
    ke::Sequence first = Tweens::Sequence();
    ke::Sequence second = Tweens::Sequence();
    // The second sequence gets its step first, yet creation order decides: it still advances after
    // first and its write is the one left standing.
    second.Append(DOMoveX(t, -10.0f, 0.2f).SetEase(Ease::Linear)).AppendCallback(Mark("second"));
    first.Append(DOMoveX(t, 10.0f, 0.2f).SetEase(Ease::Linear)).AppendCallback(Mark("first"));
    const float start = 10.0f * kDt / 0.2f;  // what the first one wrote in frame 1
    for (int k = 1; k <= 10; ++k) {
        Frames(1);
        // In frame 1 first writes 1, and second reads that as its start, then writes 1 - 11 * 0.1
        // = -0.1.
        EXPECT_NEAR(t->position().x, start + (-10.0f - start) * k / 10.0f, 1e-4f);
    }
    EXPECT_EQ(events, (Events{"first@10", "second@10"}));
}

TEST_F(SequenceTest, BuildingRulesAreEnforcedWithAWarning) {
    LogCapture log;
    ke::Sequence seq = Tweens::Sequence();
    Tween move = DOMoveX(t, 1.0f, 0.1f);
    seq.Append(move);
    seq.Append(move);  // already inside
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already playing or nested"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.1f);
    // A nested tween's place is already fixed, so a late delay is refused with a warning.
    move.SetDelay(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "delay"));

    Frames(1);
    // The earlier warning also contains "already playing", so without clearing, the next check
    // could pass on the old entry.
    log.Clear();
    Tween late = DOMoveY(t, 1.0f, 0.1f);
    seq.Append(late);  // the sequence plays already: the tween plays on its own
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already playing"));
    Frames(5);
    // The late tween was made after frame 1 and needs five frames of its own, ending in frame 6;
    // the sequence's x move ended in frame 5.
    EXPECT_EQ(t->position(), Vec3(1, 1, 0));

    log.Clear();
    ke::Sequence holder = Tweens::Sequence();
    holder.Append(DOMoveZ(t, 1.0f, 0.1f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loops forever"));
    // An endless step would give the timeline no end, so it counts as a single loop of 0.1 s.
    EXPECT_FLOAT_EQ(holder.Duration(), 0.1f);
}

}  // namespace
}  // namespace ke
