/*
 * Flies reward icons between two rects on a canvas and follows when the reward itself is paid.
 * AnimateCoins starts a run, stepped frames carry it forward, and the stored balance moves only at
 * the end of the run. Runs share the component, its count of active items and the balance, so
 * overlapping ones must each pay their own amount.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/FlyByUI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

class FlyByUITest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::GameObject* canvas = ke::GameObject::CreateUI("FlyByCanvas");
        auto* c = canvas->AddComponent<ke::Canvas>();
        fly = canvas->AddComponent<FlyByUI>();
        fly->template_item = ke::TemplateRef{"UI/FlyByItem"};
        fly->parentCanvas = c;
        from = ke::GameObject::CreateUI("Play", canvas->transform())->transform()->AsRect();
        to = ke::GameObject::CreateUI("CoinIcon", canvas->transform())->transform()->AsRect();
        to->SetAnchoredPosition({300, 800});
        ke::test::StepFrames(1);
    }
    FlyByUI* fly = nullptr;
    ke::RectTransform* from = nullptr;
    ke::RectTransform* to = nullptr;
};

TEST_F(FlyByUITest, TheRewardIsCreditedWhenTheLastIconLands) {
    struct Case {
        int value;
        int icons;
    };
    // Icons stop at 50, yet the whole 120 is credited, so the payment does not depend on the icon
    // count.
    for (Case c : {Case{0, 0}, Case{10, 10}, Case{120, 50}}) {
        SCOPED_TRACE(c.value);
        QZ_StatsData::_Coins(100);
        fly->AnimateCoins(c.value, RESOURCE_TYPE::COIN, from, to, nullptr);
        EXPECT_EQ(fly->ActiveItems(), c.icons);
        // The burst holds a second and the flights take up to two more.
        StepSeconds(2.85f);
        EXPECT_EQ(QZ_StatsData::_Coins(), 100);
        StepSeconds(0.35f);
        EXPECT_EQ(fly->ActiveItems(), 0);
        EXPECT_EQ(QZ_StatsData::_Coins(), 100 + c.value);
    }
}

TEST_F(FlyByUITest, OverlappingRunsCreditBothRewards) {
    QZ_StatsData::_Coins(0);
    fly->AnimateCoins(30, RESOURCE_TYPE::COIN, from, to, nullptr);
    // The first run is over by 3.1 s, when the second is only 1.6 s old, so the balance reads 30.
    // The second is checked at 4.7 s, 3.2 s after its own start.
    StepSeconds(1.5f);
    fly->AnimateCoins(10, RESOURCE_TYPE::COIN, from, to, nullptr);
    StepSeconds(1.6f);
    EXPECT_EQ(QZ_StatsData::_Coins(), 30);
    StepSeconds(1.6f);
    EXPECT_EQ(QZ_StatsData::_Coins(), 40);
    EXPECT_EQ(fly->ActiveItems(), 0);
}

TEST_F(FlyByUITest, AnEnergyRewardStartsInfiniteEnergy) {
    fly->AnimateCoins(30, RESOURCE_TYPE::ENERGY, from, to, nullptr);
    StepSeconds(3.2f);
    // For ENERGY the value is read back through _InfinityEnergy.
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 30);
}

}  // namespace
}  // namespace kelvorn
