#pragma once
// The spin wheel's segments, in the order of the wheel's views.
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "game/data/SpinWheel_Item.h"

namespace kelvorn {

struct SpinWheelData {
    bool isPremium = false;
    std::vector<SpinWheel_Item> rewardItems;

    static constexpr std::string_view kPath = "Data/SpinWheelData";
    // The shipped segments; an unreadable or malformed record (a segment
    // missing its index, value or kind, a field that does not read, a
    // negative number, an unknown kind, no segment) logs one line naming the
    // file and the field, and gives none, so the views stay unbound and the
    // wheel cannot spin.
    static SpinWheelData Load(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<SpinWheelData>& t) {
        t.Field("isPremium", &SpinWheelData::isPremium).Field("rewardItems", &SpinWheelData::rewardItems);
    }
};

}  // namespace kelvorn
