#pragma once
// The sorting layers renderers are drawn in, back to front: "Default",
// "L1" to "L16", then "OG" in front of them all (the UI overlays come after
// the whole world).
#include <string_view>

namespace ke {

class SortingLayers {
public:
    static constexpr int kDefault = 0;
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
