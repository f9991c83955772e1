/*
 * Checks the order and colours of screws on bare lists and positions, without loading a level.
 * Labels s0, s1 and so on are rearranged in place by Hard or Medium, then joined into one string,
 * so that a failure prints the whole order. Colours and star positions are asked for by index
 * alone.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/QZ_ScrewSorter.h"
#include "game/board/QZ_ScrewsManager.h"

namespace kelvorn {
namespace {

std::vector<std::string> Screws(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(fmt::format("s{}", i));
    return v;
}

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

struct OrderCase {
    int n;
    bool hard;
    const char* expected;
};

TEST(ScrewOrderTest, DifficultyOrdersMatchTheHandWorkedPermutations) {
    // From seven screws up, Medium leaves s0 and works on full blocks of six, swapping the first
    // with the sixth and the third with the fifth. Positions 1 to 6 become s6 s2 s5 s4 s3 s1, and
    // a short last block, such as s19 of 20, stays as it is.
    const OrderCase cases[] = {
        {4, false, "s0 s1 s2 s3"},
        {5, false, "s0 s1 s4 s3 s2"},
        {5, true, "s0 s1 s4 s3 s2"},
        {6, false, "s0 s1 s2 s3 s4 s5"},
        {6, true, "s1 s0 s3 s2 s5 s4"},
        {7, false, "s0 s6 s2 s5 s4 s3 s1"},
        {8, false, "s0 s6 s2 s5 s4 s3 s1 s7"},
        {8, true, "s1 s7 s3 s4 s5 s2 s0 s6"},
        {9, false, "s0 s6 s2 s5 s4 s3 s1 s7 s8"},
        {9, true, "s1 s7 s3 s4 s5 s2 s0 s6 s8"},
        {13, false, "s0 s6 s2 s5 s4 s3 s1 s12 s8 s11 s10 s9 s7"},
        {13, true, "s1 s7 s3 s4 s5 s2 s0 s12 s9 s10 s11 s8 s6"},
        {20, false, "s0 s6 s2 s5 s4 s3 s1 s12 s8 s11 s10 s9 s7 s18 s14 s17 s16 s15 s13 s19"},
    };
    for (const auto& c : cases) {
        auto v = Screws(c.n);
        if (c.hard) {
            QZ_ScrewSorter::Hard(v);
        } else {
            QZ_ScrewSorter::Medium(v);
        }
        EXPECT_EQ(Join(v), c.expected) << c.n << (c.hard ? " hard" : " medium");
    }
}

TEST(ScrewOrderTest, ColoursFollowPositionInRunsOfThreeAndWrapAfterSkyBlue) {
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(0), COLOR_TYPE::Aqua);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(2), COLOR_TYPE::Aqua);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(3), COLOR_TYPE::Lavender);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(63), COLOR_TYPE::SkyBlue);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(65), COLOR_TYPE::SkyBlue);
    // The wrap does not go back to the start: run 22 (66 / 3) is Lavender, not Aqua. Aqua is
    // expected again at 126, which is run 42.
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(66), COLOR_TYPE::Lavender);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(69), COLOR_TYPE::PaleGreen);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(125), COLOR_TYPE::PowderBlue);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(126), COLOR_TYPE::Aqua);
    EXPECT_EQ(QZ_ScrewsManager::AssignColor(129), COLOR_TYPE::Lavender);
    // The total of five and the five named positions together prove that no other position below
    // 200 is a star.
    int stars = 0;
    for (int i = 0; i < 200; ++i) stars += QZ_ScrewsManager::IsStarPosition(i);
    EXPECT_EQ(stars, 5);
    for (int p : {5, 13, 19, 29, 37}) EXPECT_TRUE(QZ_ScrewsManager::IsStarPosition(p));
}

}  // namespace
}  // namespace kelvorn
