/*
 * Checks that nested log captures both record: a line logged while the inner one lives also
 * reaches the outer, which goes on recording after the inner ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace ke {
namespace {

TEST(LogTest, CaptureSeesLinesOfEveryLevelWhileItLives) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("one {}", 1);
        Log::Warn("two");
        EXPECT_EQ(inner.Lines().size(), 2u);
    }
    Log::Error("three {}", "x");
    EXPECT_EQ(outer.Count(LogLevel::Info), 1);
    EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(outer.Contains(LogLevel::Error, "three x"));
    EXPECT_FALSE(outer.Contains(LogLevel::Info, "three"));
}

}  // namespace
}  // namespace ke
