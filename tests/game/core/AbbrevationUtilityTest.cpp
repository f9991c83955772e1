/*
 * Checks how large counts are shortened to at most one decimal and a letter, as in 12345 to 12.3K.
 * A table covers rounding, unit changes, negatives and LONG_MIN, and needs a 64-bit long. A sweep
 * then compares the function with FloatSteps up to 2^24, the limit below which a 32-bit float
 * holds each whole number exactly.
 */
#include "game/core/AbbrevationUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace kelvorn {
namespace {

TEST(AbbrevationUtilityTest, Examples) {
    const std::pair<long, const char*> cases[] = {
        {0, "0"},           {999, "999"},        {1000, "1K"},           {1050, "1K"},         {1051, "1.1K"},
        {1150, "1.2K"},     {1250, "1.2K"},      {1500, "1.5K"},         {1950, "1.9K"},       {1999, "1.9K"},
        {9999, "9.9K"},     {12345, "12.3K"},    {999999, "999.9K"},     {1000000, "1M"},      {2500000, "2.5M"},
        {1500000000, "1.5B"}, {1L << 40, "1099.5B"}, {-12345, "-12.3K"}, {-999, "-999"},
        {999999999, "999.9M"},  // a 32-bit float would have rounded it up to 1e9 and said 1B
        {LONG_MIN, "-9223372036.9B"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(n), text) << n;
}

// The 32-bit float steps the counters used to take, as long as floats hold
// every count exactly.
std::string FloatSteps(long n) {
    // Walks the units from the back of the table, so the largest one that fits is used first.
    for (auto it = AbbrevationUtility::abbrevations.rbegin(); it != AbbrevationUtility::abbrevations.rend(); ++it) {
        const long t = it->first;
        if (std::fabs(static_cast<float>(n)) < static_cast<float>(t)) continue;
        const long r = n % t;
        const float whole = (static_cast<float>(n) - static_cast<float>(r)) / static_cast<float>(t);
        // Halves round to the even digit: 1050 gives 0.5 and so 0 (1K), 1150 gives 1.5 and so 2
        // (1.2K), and 1250 gives 2.5 and so 2 as well.
        int d = static_cast<int>(std::nearbyint(static_cast<float>(r) / static_cast<float>(t / 10)));
        if (d == 0) return fmt::format("{}{}", static_cast<long>(whole), it->second);
        // 1950 gives 9.5, which rounds to 10. It is held at 9, so the text is 1.9K and the whole
        // part never carries.
        if (d == 10) d = 9;
        return fmt::format("{}.{}{}", static_cast<long>(whole), d, it->second);
    }
    return std::to_string(n);
}

TEST(AbbrevationUtilityTest, MatchesTheFloatStepsUpTo2Pow24) {
    for (long n = 0; n <= (1L << 24);) {
        ASSERT_EQ(AbbrevationUtility::AbbreviateNumber(n), FloatSteps(n)) << n;
        // Checks each value below 200000, then every 97th to save time. The steps may jump over
        // 2^24, so that value is checked after the loop.
        n += n < 200000 ? 1 : 97;
    }
    ASSERT_EQ(AbbrevationUtility::AbbreviateNumber(1L << 24), FloatSteps(1L << 24));
}

}  // namespace
}  // namespace kelvorn
