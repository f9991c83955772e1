/*
 * Drives the haptics player by hand, with Tick as its only clock, and checks which plays are
 * recorded and when listeners hear that a clip stopped. Stops are queued by Play, Stop or
 * switching playback off, and delivered by the next Tick. The clip registry is checked apart from
 * the player.
 */
#include "engine/core/Log.h"
#include "engine/sdk/HapticsPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke {
namespace {

// Adding a known name updates the clip in place, so pointers handed out earlier stay good and see
// the new length.
TEST(HapticClipTest, AClipAddedAgainTakesTheNewLengthWhereItIs) {
    const HapticClip* first = HapticClips::Add({"test_buzz", 0.2});
    const HapticClip* again = HapticClips::Add({"test_buzz", 0.4});
    EXPECT_EQ(first, again);
    EXPECT_EQ(HapticClips::Find("test_buzz"), first);
    EXPECT_DOUBLE_EQ(first->length, 0.4);
    EXPECT_EQ(HapticClips::Find("test_unknown"), nullptr);
}

class HapticsPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.AddPlaybackStoppedListener([this](const HapticClip& c) { stopped.push_back(c.name); });
    }
    HapticsPlayer player;
    std::vector<std::string> stopped;
    const HapticClip buzz{"buzz", 0.3};
    const HapticClip tick{"tick", 0.1};
};

TEST_F(HapticsPlayerTest, PlaysAreRecordedWithTheLevelOnlyWhilePlaybackIsOn) {
    LogCapture log;
    player.SetOutputLevel(0.4f);
    player.Play(buzz);
    ASSERT_EQ(player.Played().size(), 1u);
    EXPECT_EQ(player.Played()[0].clip, "buzz");
    EXPECT_FLOAT_EQ(player.Played()[0].level, 0.4f);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "buzz"));

    player.SetPlaybackEnabled(false);
    EXPECT_FALSE(player.IsPlaying());
    // Nothing is played or recorded while playback is off, but the clip is still remembered: the
    // later Play() without an argument plays "tick".
    player.Play(tick);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.PlayCount(), 1u);

    player.SetPlaybackEnabled(true);
    // Levels above 1 are capped, so 3.0 is recorded as 1.0.
    player.SetOutputLevel(3.0f);
    player.Play();  // the last clip set
    ASSERT_EQ(player.Played().size(), 2u);
    EXPECT_EQ(player.Played()[1].clip, "tick");
    EXPECT_FLOAT_EQ(player.Played()[1].level, 1.0f);

    HapticsPlayer empty;
    empty.Play();  // no clip: nothing
    EXPECT_EQ(empty.PlayCount(), 0u);
}

TEST_F(HapticsPlayerTest, StoppedEventComesAfterTheClipLengthFromTick) {
    player.Play(buzz);
    // Five steps make 0.25 s, still short of the clip's 0.3 s.
    for (int i = 0; i < 5; ++i) player.Tick(0.05);
    EXPECT_TRUE(stopped.empty());
    EXPECT_TRUE(player.IsPlaying());
    player.Tick(0.05);  // six steps of 0.05 make the 0.3 s
    EXPECT_EQ(stopped, std::vector<std::string>{"buzz"});
    EXPECT_FALSE(player.IsPlaying());
    player.Tick(1.0);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(HapticsPlayerTest, StopsAreRaisedOnTheNextTickNotInsideTheCall) {
    player.Play(buzz);
    player.Play(tick);  // replaces buzz, which counts as stopped
    EXPECT_TRUE(stopped.empty());
    // A step of zero passes no time but still delivers pending stops; tick goes on playing.
    player.Tick(0);
    EXPECT_EQ(stopped, std::vector<std::string>{"buzz"});

    player.Stop();
    EXPECT_EQ(stopped.size(), 1u);
    player.Tick(0);
    EXPECT_EQ(stopped, (std::vector<std::string>{"buzz", "tick"}));

    player.Play(buzz);
    player.SetPlaybackEnabled(false);
    player.Tick(0);
    EXPECT_EQ(stopped.back(), "buzz");
}

TEST_F(HapticsPlayerTest, RemovedListenerHearsNothing) {
    int calls = 0;
    const int id = player.AddPlaybackStoppedListener([&](const HapticClip&) { ++calls; });
    player.Play(tick);
    player.Tick(0.2);
    EXPECT_EQ(calls, 1);
    player.RemovePlaybackStoppedListener(id);
    player.Play(tick);
    player.Tick(0.2);
    EXPECT_EQ(calls, 1);
    // The fixture's own listener heard both stops, so removing one by its id leaves the other in
    // place.
    EXPECT_EQ(stopped.size(), 2u);
}

}  // namespace
}  // namespace ke
