/*
 * Checks the easing curves against worked-out values at a quarter, a half and three quarters, then
 * checks what holds from the first enumerator through InOutBack: exact ends, clamped input and a
 * name that parses back. The table drives the first test and the enum's numeric range the second,
 * so a curve without a table row still gets the second check.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace ke {
namespace {

struct EaseCase {
    Ease ease;
    float at25, at50, at75;  // Penner's formulas (b = 0, c = 1, d = 1) worked out by hand
};

constexpr EaseCase kPenner[] = {
    {Ease::InQuad, 0.062500000f, 0.250000000f, 0.562500000f},
    {Ease::OutQuad, 0.437500000f, 0.750000000f, 0.937500000f},
    {Ease::InOutQuad, 0.125000000f, 0.500000000f, 0.875000000f},
    {Ease::InCubic, 0.015625000f, 0.125000000f, 0.421875000f},
    {Ease::OutCubic, 0.578125000f, 0.875000000f, 0.984375000f},
    {Ease::InOutCubic, 0.062500000f, 0.500000000f, 0.937500000f},
    {Ease::InSine, 0.076120467f, 0.292893219f, 0.617316568f},
    {Ease::OutSine, 0.382683432f, 0.707106781f, 0.923879533f},
    {Ease::InOutSine, 0.146446609f, 0.500000000f, 0.853553391f},
    {Ease::InCirc, 0.031754163f, 0.133974596f, 0.338562172f},
    {Ease::OutCirc, 0.661437828f, 0.866025404f, 0.968245837f},
    {Ease::InOutCirc, 0.066987298f, 0.500000000f, 0.933012702f},
    {Ease::InBack, -0.064136563f, -0.087697500f, 0.182590312f},
    {Ease::OutBack, 0.817409688f, 1.087697500f, 1.064136563f},
    {Ease::InOutBack, -0.099681844f, 0.500000000f, 1.099681844f},
};

TEST(EaseTest, MatchesPennersFormulas) {
    for (const EaseCase& c : kPenner) {
        SCOPED_TRACE(std::string(ToString(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.50f), c.at50, 2e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.at75, 2e-6f);
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Relies on enumerators numbered from 0 without gaps and on InOutBack being the last; a curve
    // added after it would go unchecked here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(ToString(e)));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Input outside 0 to 1 is clamped, but results are not: InBack gives about -0.064 at 0.25.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        Ease parsed;
        // ASSERT, because parsed holds no value until TryParse succeeds.
        ASSERT_TRUE(TryParse(ToString(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease unused;
    EXPECT_FALSE(TryParse("OutWobble", unused));
}

}  // namespace
}  // namespace ke
