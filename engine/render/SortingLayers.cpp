/*
 * Holds the ordered list of sorting layer names and translates between names and indices. Set
 * replaces the list, and the lookups read it. "Default" stays at index 0, so the list is never
 * empty and every fallback has an entry to land on.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace ke {
namespace {

constexpr std::string_view kDefaultName = "Default";

std::vector<std::string>& List() {
    static std::vector<std::string> names{std::string(kDefaultName)};
    return names;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // {"UI", "Default", "Back"} becomes {"Default", "UI", "Back"}. Repeats of other names stay,
    // and lookups find the first.
    names.erase(std::remove(names.begin(), names.end(), kDefaultName), names.end());
    names.insert(names.begin(), std::string(kDefaultName));
    List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::Count() { return static_cast<int>(List().size()); }

// On failure index keeps the value the caller put in.
bool SortingLayers::TryIndexOf(std::string_view name, int& index) {
    const std::vector<std::string>& names = List();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) {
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

// The view points into the list, so it lasts only until the next Set.
std::string_view SortingLayers::NameOf(int index) {
    const std::vector<std::string>& names = List();
    if (index < 0 || index >= Count()) return names[0];
    return names[static_cast<size_t>(index)];
}

}  // namespace ke
