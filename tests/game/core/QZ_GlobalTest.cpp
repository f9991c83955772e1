/*
 * Puts values that differ from the launch state into QZ_Global's static fields, calls Reset once
 * and checks that what was changed is back at its launch value.
 */
#include "game/core/QZ_Global.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

TEST(QZ_GlobalTest, ResetBringsBackEveryLaunchValue) {
    QZ_Global::_hammerActive = QZ_Global::_extraToolBoxActive = QZ_Global::_freezeTimeActive = true;
    QZ_Global::_toolBoxMovingIn = true;
    QZ_Global::_today = 4;
    QZ_Global::feature_unlocked = FeatureItem{SCREW_COVER::ICE, SCREW_TYPE::NORMAL, nullptr, nullptr, "Ice", "Tap twice", 10, true};
    QZ_Global::feature_Next = QZ_Global::feature_Last = QZ_Global::feature_unlocked;
    // The one flag here whose launch value is true, so its changed value has to be false.
    QZ_Global::_JustEntered = false;

    QZ_Global::Reset();

    EXPECT_FALSE(QZ_Global::_hammerActive || QZ_Global::_extraToolBoxActive || QZ_Global::_freezeTimeActive ||
                 QZ_Global::_toolBoxMovingIn);
    EXPECT_EQ(QZ_Global::_today, 0);
    EXPECT_FALSE(QZ_Global::feature_unlocked || QZ_Global::feature_Next || QZ_Global::feature_Last);
    EXPECT_TRUE(QZ_Global::_JustEntered);
}

}  // namespace
}  // namespace kelvorn
