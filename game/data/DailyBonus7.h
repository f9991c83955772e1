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
    // The shipped rewards; an unreadable or malformed record logs one line and
    // gives none, so the popup's cards stay unfilled.
    static DailyBonus7 Load(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<DailyBonus7>& t) { t.Field("rewardItems", &DailyBonus7::rewardItems); }
};

}  // namespace kelvorn
