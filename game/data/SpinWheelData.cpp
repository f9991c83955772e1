/*
 * Reads the spin wheel's record into a SpinWheelData and accepts it whole or not at all. The
 * checks on the top-level keys, the flag and the list entries hand their faults to one
 * RecordReader, and the loop carries on past a bad entry so that later ones are checked too. The
 * caller gets the data when the reader holds no problem at the end.
 */
#include "game/data/SpinWheelData.h"

#include <fmt/format.h>

#include "game/data/RecordReader.h"

namespace kelvorn {

SpinWheelData SpinWheelData::Load(std::string_view path) {
    SpinWheelData data;
    RecordReader reader(path);
    if (const ke::Json* root = reader.Root()) {
        for (auto it = root->begin(); it != root->end(); ++it)
            if (it.key() != "rewardItems" && it.key() != "isPremium") reader.Problem(it.key() + ": unknown field");
        if (auto it = root->find("isPremium"); it != root->end()) {
            ke::ReadContext ctx;
            ctx.where = "isPremium";
            ke::FieldIO<bool>::Read(*it, data.isPremium, ctx);
            if (!ctx.ok) reader.Problem(ctx.error);
        }
        if (const ke::Json* list = reader.List("rewardItems")) {
            for (size_t i = 0; i < list->size(); ++i) {
                std::string where = fmt::format("rewardItems[{}]", i);
                SpinWheel_Item item;
                if (!reader.ReadEntry((*list)[i], where, {"index", "value", "type"}, item)) continue;
                // Zero passes for both index and value. The chain stops at the first fault, so an
                // entry with index -1 and value -5 is reported for its index alone.
                if (item.index < 0) reader.Problem(fmt::format("{}.index: {} is negative", where, item.index));
                else if (item.value < 0) reader.Problem(fmt::format("{}.value: {} is negative", where, item.value));
                else if (!RecordReader::IsNamed(item.type)) reader.Problem(where + ".type: names no reward kind");
                else data.rewardItems.push_back(std::move(item));
            }
        }
    }
    // Segments go to the views in order: one dropped would move every later
    // reward under another view, so a record with any fault gives none.
    if (reader.HasProblems()) {
        reader.Report("spin wheel", "the wheel stays unbound");
        return {};
    }
    return data;
}

}  // namespace kelvorn
