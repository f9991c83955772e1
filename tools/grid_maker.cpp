// Lays copies of a template on a grid in the x-z plane, centred on the
// origin (GridMaker), and writes them as one new template.
#include <cstdio>
#include <string>

#include "game/art/GameContent.h"
#include "engine/core/Engine.h"
#include "game/authoring/offline/AuthoringFiles.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {
constexpr const char* kUsage =
    "grid_maker TEMPLATE OUT.json [--rows R] [--columns C] [--spacing S]\n"
    "  TEMPLATE  a resource path (\"Board/Screw\") or a template file (x.json)";
}

int main(int argc, char** argv) {
    std::string in, out;
    int rows = 3, columns = 3;
    float spacing = 1;
    kelvorn::ToolArgs args("grid_maker", kUsage);
    args.Word("TEMPLATE", in).Word("OUT.json", out).Option("--rows", rows).Option("--columns", columns).Option("--spacing", spacing);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    if (rows < 1 || columns < 1) return args.Fail("--rows and --columns are 1 or more");
    ke::Engine engine;
    if (!kelvorn::authoring::GridFile(in, out, rows, columns, spacing)) return 1;
    std::printf("%d x %d copies of %s written to %s\n", rows, columns, in.c_str(), out.c_str());
    return 0;
}
