#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

#include <array>
#include <set>
#include <string>

namespace ke {
namespace {

constexpr std::array<std::string_view, 18> kNames{"Default", "L1",  "L2",  "L3",  "L4",  "L5",
                                                  "L6",      "L7",  "L8",  "L9",  "L10", "L11",
                                                  "L12",     "L13", "L14", "L15", "L16", "OG"};

}  // namespace

int SortingLayers::Count() { return static_cast<int>(kNames.size()); }

bool SortingLayers::TryIndexOf(std::string_view name, int& index) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

int SortingLayers::IndexOf(std::string_view name) {
    int index = kDefault;
    if (TryIndexOf(name, index)) return index;
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(name).second) Log::Warn("render: no sorting layer named \"{}\"; drawing in Default", name);
    return kDefault;
}

std::string_view SortingLayers::NameOf(int index) {
    if (index < 0 || index >= Count()) return kNames[0];
    return kNames[static_cast<size_t>(index)];
}

}  // namespace ke
