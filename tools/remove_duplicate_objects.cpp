// Among the shapes of a shape file (the direct children of its root), keeps
// the first of each kind (the same body sprite and number of holes), renames
// it "(N Slots) NAME " and writes the result to a new file
// (RemoveDuplicateObjects). The input stays as it is unless --in-place.
#include <cstdio>
#include <string>

#include "game/art/GameContent.h"
#include "engine/core/Engine.h"
#include "game/authoring/offline/AuthoringFiles.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {
constexpr const char* kUsage =
    "remove_duplicate_objects IN.json (OUT.json | --in-place) [--depth D]\n"
    "  --depth  how far below the root the shapes are (default 1; 2 for the\n"
    "           panels of a level template)";
}

int main(int argc, char** argv) {
    std::string in, out;
    bool inPlace = false;
    int depth = 1;
    kelvorn::ToolArgs args("remove_duplicate_objects", kUsage);
    args.Word("IN.json", in).Word("OUT.json", out, false).Flag("--in-place", inPlace).Option("--depth", depth);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    if (out.empty() == !inPlace) return args.Fail("give either OUT.json or --in-place");
    if (depth < 1) return args.Fail("--depth is 1 or more");
    if (inPlace) out = in;
    ke::Engine engine;
    kelvorn::authoring::DuplicateReport r;
    if (!kelvorn::authoring::RemoveDuplicatesFile(in, out, r, depth)) return 1;
    std::printf("%s: %zu shapes kept, %zu duplicates left out, written to %s\n", in.c_str(), r.kept.size(), r.removed.size(), out.c_str());
    for (const std::string& s : r.kept) std::printf("  kept \"%s\"\n", s.c_str());
    for (const std::string& s : r.removed) std::printf("  duplicate \"%s\"\n", s.c_str());
    return 0;
}
