// Among the shapes of a shape file (the direct children of its root), keeps
// the first of each kind (the same body sprite and number of holes), renames
// it "(N Slots) NAME " and writes the result to a new file
// (RemoveDuplicateObjects). The input stays as it is unless --in-place.
//
// Usage: remove_duplicate_objects IN.json (OUT.json | --in-place)
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "game/authoring/AuthoringFiles.h"

int main(int argc, char** argv) {
    std::string in, out;
    bool inPlace = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--in-place") inPlace = true;
        else if (in.empty()) in = a;
        else if (out.empty()) out = a;
    }
    if (in.empty() || (out.empty() == !inPlace)) {
        std::fprintf(stderr, "usage: remove_duplicate_objects IN.json (OUT.json | --in-place)\n");
        return 2;
    }
    if (inPlace) out = in;
    ke::Engine engine;
    kelvorn::authoring::DuplicateReport r;
    if (!kelvorn::authoring::RemoveDuplicatesFile(in, out, r)) return 1;
    std::printf("%s: %zu shapes kept, %zu duplicates left out, written to %s\n", in.c_str(), r.kept.size(), r.removed.size(), out.c_str());
    for (const std::string& s : r.kept) std::printf("  kept \"%s\"\n", s.c_str());
    for (const std::string& s : r.removed) std::printf("  duplicate \"%s\"\n", s.c_str());
    return 0;
}
