#pragma once
// The sorting layers renderers are drawn in, back to front. "Default" is
// always the back one; the project names the rest at start-up, before any
// renderer exists. Process-wide: the list is project configuration, the same
// for every engine, and renderers keep the indices they looked up.
#include <string>
#include <string_view>
#include <vector>

namespace ke {

class SortingLayers {
public:
    static constexpr int kDefault = 0;
    // The layers back to front; "Default" is moved (or put) first.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int Count();
    // Index of a layer name (0 = back). An unknown name maps to "Default",
    // with one warning per name.
    static int IndexOf(std::string_view name);
    // False for an unknown name, without logging.
    static bool TryIndexOf(std::string_view name, int& index);
    // "Default" for an index out of range.
    static std::string_view NameOf(int index);
};

}  // namespace ke
