/*
 * Reads the daily reward cards and hands them out only as a complete, ordered week. Load checks
 * each entry by itself, then Valid checks the list as a whole. Problems are gathered in the
 * reader, and a single one empties the result.
 */
#include "game/data/DailyBonus7.h"

#include <fmt/format.h>

#include "game/data/RecordReader.h"

namespace kelvorn {

bool DailyBonus7::Valid(std::string* problem) const {
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    // The size is settled first, as the loop below indexes kDays entries without further checks.
    if (static_cast<int>(rewardItems.size()) != kDays) return fail(fmt::format("{} rewards, {} wanted", rewardItems.size(), kDays));
    for (int i = 0; i < kDays; ++i)
        if (rewardItems[i].day != i + 1) return fail(fmt::format("card {} is day {}", i + 1, rewardItems[i].day));
    return true;
}

DailyBonus7 DailyBonus7::Load(std::string_view path) {
    DailyBonus7 data;
    RecordReader reader(path);
    if (const ke::Json* root = reader.Root()) {
        for (auto it = root->begin(); it != root->end(); ++it)
            if (it.key() != "rewardItems") reader.Problem(it.key() + ": unknown field");
        if (const ke::Json* list = reader.List("rewardItems")) {
            for (size_t i = 0; i < list->size(); ++i) {
                std::string where = fmt::format("rewardItems[{}]", i);
                DailyRewardItem item;
                // The sprite is not among the required keys, so a card may leave it out.
                if (!reader.ReadEntry((*list)[i], where, {"value", "type", "day"}, item)) continue;
                if (item.value < 0) reader.Problem(fmt::format("{}.value: {} is negative", where, item.value));
                else if (!RecordReader::IsNamed(item.type)) reader.Problem(where + ".type: names no reward kind");
                else data.rewardItems.push_back(std::move(item));
            }
            std::string problem;
            // Runs only when the entries were fine: with one card of seven dropped, Valid would
            // complain of 6 rewards, which says nothing of the real cause.
            if (!reader.HasProblems() && !data.Valid(&problem)) reader.Problem(problem);
        }
    }
    // The cards stand in card order for days 1 to 7: a card dropped would move
    // every later day, so a record with any fault gives none.
    if (reader.HasProblems()) {
        reader.Report("daily rewards", "the cards stay empty");
        return {};
    }
    return data;
}

}  // namespace kelvorn
