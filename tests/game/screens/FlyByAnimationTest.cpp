/*
 * Drives the coin burst through the engine's frame loop and samples it while the coins are spread,
 * while they are leaving and after the last has landed. SetUp writes a bare coin template and
 * places the two end points. The one test replays three rewards on the same component, so each run
 * relies on the one before having emptied activeCoins. The balance is put back to 100 before each
 * run, which shows that the animation itself pays nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/FlyByAnimation.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

class FlyByAnimationTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        WriteTemplate("Test/Coin", ke::Json::parse(R"({"format": 1, "root": {"name": "Coin"}})"));
        fly = ke::GameObject::Create("FlyBy")->AddComponent<FlyByAnimation>();
        fly->coinTemplate = ke::TemplateRef{"Test/Coin"};
        from = ke::GameObject::Create("From")->transform();
        from->SetPosition({1, 2, 0});
        to = ke::GameObject::Create("To")->transform();
        to->SetPosition({-3, 6, 0});
    }
    FlyByAnimation* fly = nullptr;
    ke::Transform* from = nullptr;
    ke::Transform* to = nullptr;
};

TEST_F(FlyByAnimationTest, CoinsBurstAroundTheSourceThenAllLandWithoutCredit) {
    struct Case {
        int earned;
        int coins;
    };
    // 12 earned gives a coin for each, 80 is held at 50, and 0 starts nothing.
    for (Case c : {Case{0, 0}, Case{12, 12}, Case{80, 50}}) {
        SCOPED_TRACE(c.earned);
        QZ_StatsData::_Coins(100);
        fly->AnimateCoins(c.earned, from, to);
        EXPECT_EQ(static_cast<int>(fly->activeCoins.size()), c.coins);
        StepSeconds(0.5f);
        for (const auto& coin : fly->activeCoins) {
            ASSERT_TRUE(coin.Get());
            const ke::Vec3 p = coin->transform()->position();
            // Within the flattened burst, give or take the float.
            EXPECT_LE(std::fabs(p.x - 1), 0.5f + 1e-3f);
            EXPECT_LE(std::fabs(p.y - 2), 0.125f + 0.03f);
        }
        // Held for a second, then flights staggered over one more.
        StepSeconds(1.2f);
        // At 1.7 s some coins are still out; by 3.1 s none are.
        EXPECT_EQ(fly->activeCoins.empty(), c.coins == 0);
        StepSeconds(1.4f);
        EXPECT_TRUE(fly->activeCoins.empty());
        EXPECT_EQ(QZ_StatsData::_Coins(), 100);
    }
}

}  // namespace
}  // namespace kelvorn
