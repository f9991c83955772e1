#pragma once
// The normal shipped level with the most screw holes: the one the frame,
// drawing and memory figures are taken on.
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/resources/Resources.h"

namespace bench {

inline int LargestLevel() {
    int best = 1;
    size_t most = 0;
    for (int n = 1; n <= 100; ++n) {
        std::ifstream f(ke::Resources::ResourcesFolder() / fmt::format("Ni/Ni{}.json", n));
        if (!f) continue;
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        size_t holes = 0;
        for (size_t at = 0; (at = text.find("\"QZ_Slot\"", at)) != std::string::npos; ++at) ++holes;
        if (holes > most) most = holes, best = n;
    }
    return best;
}

}  // namespace bench
