/*
 * Checks what CreditReward does with each kind of resource, using QZ_StatsData over an in-memory
 * store. Stock kinds add the amount to their own counter, energy becomes a period of infinite
 * energy, and the remaining kinds tested are refused without touching the store.
 */
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/RewardCredit.h"

#include <gtest/gtest.h>

#include <memory>

namespace kelvorn {
namespace {

class RewardCreditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.OpenInMemory());
        ke::Prefs::Install(&store);
        engine = std::make_unique<ke::Engine>();
    }
    // The engine is destroyed while the store is still installed, and the store is uninstalled
    // before it is destroyed with the fixture.
    void TearDown() override {
        engine.reset();
        ke::Prefs::Install(nullptr);
    }
    ke::PrefStore store;
    std::unique_ptr<ke::Engine> engine;
};

// Getter and setter share one overloaded name, so the types of these two pointers decide which
// overload each table entry takes.
struct StockCase {
    RESOURCE_TYPE type;
    int (*read)();
    void (*write)(int);
};

TEST_F(RewardCreditTest, EachStockKindAddsToItsOwnStockOnly) {
    const StockCase cases[] = {
        {RESOURCE_TYPE::COIN, &QZ_StatsData::_Coins, &QZ_StatsData::_Coins},
        {RESOURCE_TYPE::GEMS, &QZ_StatsData::_Gems, &QZ_StatsData::_Gems},
        {RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot, &QZ_StatsData::_ExtraSlot},
        {RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass, &QZ_StatsData::_HammerOnGlass},
        {RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox, &QZ_StatsData::_ExtraToolBox},
        {RESOURCE_TYPE::FREEZE_TIME, &QZ_StatsData::_FreezeTime, &QZ_StatsData::_FreezeTime},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.type));
        // Every stock goes back to 7 for each case, so additions do not build up: the credited one
        // must read 7 + 5 = 12 and the others 7. A credit to the wrong counter fails on both.
        for (const StockCase& other : cases) other.write(7);
        EXPECT_TRUE(CreditReward(c.type, 5, "test"));
        for (const StockCase& other : cases) EXPECT_EQ(other.read(), other.type == c.type ? 12 : 7) << fmt::format("{}", other.type);
    }
}

TEST_F(RewardCreditTest, EnergyStartsThatManyMinutesOfInfiniteEnergy) {
    QZ_StatsData::_InfinityEnergy(30);
    // Set after the infinite grant, because that grant fills energy to 5 itself. Starting from 2
    // shows that the later 5 comes from the credit.
    QZ_StatsData::_Energy(2);
    EXPECT_TRUE(CreditReward(RESOURCE_TYPE::ENERGY, 15, "test"));
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 15);  // a grant replaces, it does not add
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);  // and fills energy, as any infinite grant does
}

TEST_F(RewardCreditTest, KindsWithNothingStoredCreditNothing) {
    for (RESOURCE_TYPE type : {RESOURCE_TYPE::FREE, RESOURCE_TYPE::MONEY, RESOURCE_TYPE::REMOVEAD, RESOURCE_TYPE::GIFT,
                               RESOURCE_TYPE::MISS, RESOURCE_TYPE::CHECK_POINT, RESOURCE_TYPE::SKIP_LEVEL}) {
        SCOPED_TRACE(fmt::format("{}", type));
        // The number of keys is compared, so a refused credit that created a new key would be
        // noticed.
        const size_t before = store.Count();
        EXPECT_FALSE(CreditReward(type, 5, "test"));
        EXPECT_FALSE(IsCreditable(type));
        EXPECT_EQ(store.Count(), before);
    }
}

}  // namespace
}  // namespace kelvorn
