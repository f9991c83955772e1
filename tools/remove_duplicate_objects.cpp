// Among the shapes of a shape file (the direct children of its root), keeps
// the first of each kind (the same body sprite and number of holes), renames
// it "(N Slots) NAME " and writes the result to a new file
// (RemoveDuplicateObjects). The input stays as it is unless --in-place.
//
// Usage: remove_duplicate_objects IN.json (OUT.json | --in-place) [--depth D]
//   --depth  how far below the root the shapes are (default 1; 2 for the
//            panels of a level template)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "game/authoring/offline/AuthoringFiles.h"

int main(int argc, char** argv) {
    std::string in, out;
    bool inPlace = false;
    int depth = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--in-place") inPlace = true;
        else if (a == "--depth" && i + 1 < argc) depth = std::atoi(argv[++i]);
        else if (in.empty()) in = a;
        else if (out.empty()) out = a;
    }
    if (in.empty() || (out.empty() == !inPlace)) {
        std::fprintf(stderr, "usage: remove_duplicate_objects IN.json (OUT.json | --in-place) [--depth D]\n");
        return 2;
    }
    if (inPlace) out = in;
    ke::Engine engine;
    kelvorn::authoring::DuplicateReport r;
    if (!kelvorn::authoring::RemoveDuplicatesFile(in, out, r, depth)) return 1;
    std::printf("%s: %zu shapes kept, %zu duplicates left out, written to %s\n", in.c_str(), r.kept.size(), r.removed.size(), out.c_str());
    for (const std::string& s : r.kept) std::printf("  kept \"%s\"\n", s.c_str());
    for (const std::string& s : r.removed) std::printf("  duplicate \"%s\"\n", s.c_str());
    return 0;
}
