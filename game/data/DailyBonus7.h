#pragma once
// The seven daily rewards in card order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "game/data/DailyRewardItem.h"

namespace kelvorn {

struct DailyBonus7 {
    std::vector<DailyRewardItem> rewardItems;

    static constexpr int kDays = 7;
    static constexpr std::string_view kPath = "Data/DailyBonus7";

    // Days 1 to 7, each once and in card order; otherwise `problem` says why.
    bool Valid(std::string* problem = nullptr) const;
    // The shipped rewards; an unreadable or malformed record (a card missing
    // its value, kind or day, a field that does not read, a negative value,
    // an unknown kind, days out of order) logs one line naming the file and
    // the field, and gives none, so the popup's cards stay unfilled.
    static DailyBonus7 Load(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<DailyBonus7>& t) { t.Field("rewardItems", &DailyBonus7::rewardItems); }
};

}  // namespace kelvorn
