// The same level played twice by the automatic player with the same seed
// moves every body the same way: the hash of every body's position and
// rotation matches at every frame, and so do the taps and the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/scenes/GameHost.h"

namespace kelvorn {
namespace {

// FNV-1a over the bits of every body's pose, once a frame after everything moved.
class BodyPoseHash final : public ke::EngineSystem {
public:
    // Each frame starts again from the offset basis, so its hash depends on that frame's poses
    // alone. The order in which the bodies are listed counts too: the same poses in another order
    // give another hash.
    void OnEndFrame() override {
        uint64_t h = kOffset;
        auto mix = [&h](float v) {
            // The bits are hashed, not a rounded value, so a difference in the last bit of a float
            // shows up. Shifting takes the lowest byte first on any machine: 1.0f is 0x3F800000
            // and goes in as 00, 00, 80, 3F.
            uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 4; ++i) {
                h ^= (bits >> (8 * i)) & 0xFFu;
                h *= kPrime;
            }
        };
        int bodies = 0;
        for (ke::Rigidbody2D* rb : ke::Engine::Current().FindObjectsOfType<ke::Rigidbody2D>(true)) {
            const ke::Vec2 p = rb->position();
            mix(p.x);
            mix(p.y);
            mix(rb->rotation());
            ++bodies;
        }
        // The number of bodies goes in last, so a body that appears or vanishes changes the input
        // even in a frame with no other movement.
        mix(static_cast<float>(bodies));
        frames.push_back(h);
    }
    std::vector<uint64_t> frames;

private:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
};

struct WatchedRun {
    AutoPlayResult result;
    int64_t frameCount = 0;
    std::vector<uint64_t> hashes;
};

// As PlayLevel plays it, with the pose hash watching.
WatchedRun PlayWatched(const AutoPlayLevel& level, uint32_t seed) {
    // Each run has an empty store in memory, so nothing the first run saves can alter the second.
    // It is declared before the engine and outlives it.
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    WatchedRun run;
    {
        ke::EngineOptions options;
        options.randomSeed = seed;
        ke::Engine engine(options);
        engine.UseManualClock();
        BuildGameHost();
        LoadLevelAsPlayer(level);
        // The hash is first asked for after the level has loaded, so the frames it records are
        // counted from here and need not match the engine's frame count.
        BodyPoseHash& hash = engine.GetSystem<BodyPoseHash>();
        run.result = PlayLoadedLevel();
        run.frameCount = engine.FrameCount();
        // The hashes are copied out now, because the reference is to a system of the engine, which
        // ends with this block.
        run.hashes = hash.frames;
    }
    // The installed pointer is to a local store, so it is cleared before that store goes out of
    // scope.
    ke::Prefs::Install(nullptr);
    return run;
}

struct DeterminismCase {
    const char* name;
    AutoPlayLevel level;
};

class DeterminismTest : public ::testing::TestWithParam<DeterminismCase> {};

TEST_P(DeterminismTest, SameLevelAndSeedPlayTheSameFrameByFrame) {
    const AutoPlayLevel& level = GetParam().level;
    constexpr uint32_t kSeed = 20250101;
    const WatchedRun first = PlayWatched(level, kSeed);
    const WatchedRun second = PlayWatched(level, kSeed);
    // A run that was not won ends the test here, so the comparison covers a level played to its
    // end.
    ASSERT_TRUE(first.result.won) << first.result.reason;
    EXPECT_GT(first.result.taps, 0);
    EXPECT_EQ(second.result.won, first.result.won);
    EXPECT_EQ(second.result.taps, first.result.taps);
    EXPECT_EQ(second.frameCount, first.frameCount);
    // Equal sizes are asserted first, which keeps the index into the second run's hashes in range
    // below.
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    // The loop stops at the first mismatch, as that frame is where the runs part and later ones
    // would mostly repeat the news.
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(second.hashes[i], first.hashes[i]) << "first difference at frame " << i + 1;
    std::printf("%s: %d taps, %lld frames, last hash %016llx\n", GetParam().name, first.result.taps,
                static_cast<long long>(first.frameCount),
                static_cast<unsigned long long>(first.hashes.empty() ? 0 : first.hashes.back()));
}

INSTANTIATE_TEST_SUITE_P(Levels, DeterminismTest,
                         ::testing::Values(DeterminismCase{"Ni30", {LevelKind::Normal, 30, 30, false}},
                                           DeterminismCase{"WD7", {LevelKind::Wooden, 7, 60, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorn
