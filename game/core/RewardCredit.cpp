/*
 * Maps each reward kind to the saved value it pays into. CreditReward handles ENERGY by itself and
 * sends every other kind through StockOf, whose getter and setter pair lets one read-add-write
 * serve all the stocks. A kind without a pair is logged and refused.
 */
#include "game/core/RewardCredit.h"

#include "engine/core/Log.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

namespace {

// The accessors are overloads sharing one name; the member's pointer type selects the getter or
// the setter when a Stock is built.
struct Stock {
    int (*get)();
    void (*set)(int);
};

// The stock a kind adds to; ENERGY is a period, not a stock, so it is apart.
const Stock* StockOf(RESOURCE_TYPE type) {
    static const Stock coins{&QZ_StatsData::_Coins, &QZ_StatsData::_Coins};
    static const Stock gems{&QZ_StatsData::_Gems, &QZ_StatsData::_Gems};
    static const Stock slots{&QZ_StatsData::_ExtraSlot, &QZ_StatsData::_ExtraSlot};
    static const Stock hammer{&QZ_StatsData::_HammerOnGlass, &QZ_StatsData::_HammerOnGlass};
    static const Stock toolbox{&QZ_StatsData::_ExtraToolBox, &QZ_StatsData::_ExtraToolBox};
    static const Stock freeze{&QZ_StatsData::_FreezeTime, &QZ_StatsData::_FreezeTime};
    switch (type) {
        case RESOURCE_TYPE::COIN: return &coins;
        case RESOURCE_TYPE::GEMS: return &gems;
        case RESOURCE_TYPE::SLOTS: return &slots;
        case RESOURCE_TYPE::HAMMER: return &hammer;
        case RESOURCE_TYPE::TOOLBOX: return &toolbox;
        case RESOURCE_TYPE::FREEZE_TIME: return &freeze;
        default: return nullptr;
    }
}

}  // namespace

// Asks the same StockOf table as CreditReward, so a kind added there is accepted by both.
bool IsCreditable(RESOURCE_TYPE type) { return type == RESOURCE_TYPE::ENERGY || StockOf(type) != nullptr; }

bool CreditReward(RESOURCE_TYPE type, int value, std::string_view source) {
    if (type == RESOURCE_TYPE::ENERGY) {
        // Passes the value straight on without reading the current one, unlike the stocks below.
        QZ_StatsData::_InfinityEnergy(value);
        return true;
    }
    if (const Stock* stock = StockOf(type)) {
        // With 120 coins stored, a reward of 50 writes 170. There is no clamp, so a negative value
        // lowers the stock.
        stock->set(stock->get() + value);
        return true;
    }
    ke::Log::Warn("{}: a {} reward has nothing to credit; skipped", source, type);
    return false;
}

}  // namespace kelvorn
