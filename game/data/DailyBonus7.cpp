#include "game/data/DailyBonus7.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace kelvorn {

bool DailyBonus7::Valid(std::string* problem) const {
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    if (static_cast<int>(rewardItems.size()) != kDays) return fail(fmt::format("{} rewards, {} wanted", rewardItems.size(), kDays));
    for (int i = 0; i < kDays; ++i)
        if (rewardItems[i].day != i + 1) return fail(fmt::format("card {} is day {}", i + 1, rewardItems[i].day));
    return true;
}

DailyBonus7 DailyBonus7::Load(std::string_view path) {
    DailyBonus7 data;
    std::string problem = "unreadable";
    if (!ke::Resources::LoadRecord(path, data) || !data.Valid(&problem)) {
        ke::Log::Error("daily rewards {}: {}; the cards stay empty", path, problem);
        return {};
    }
    return data;
}

}  // namespace kelvorn
