// Lays copies of a template on a grid in the x-z plane, centred on the
// origin (GridMaker), and writes them as one new template.
//
// Usage: grid_maker TEMPLATE OUT.json [--rows R] [--columns C] [--spacing S]
//   TEMPLATE  a resource path ("Board/Screw") or a template file (x.json)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "game/authoring/offline/AuthoringFiles.h"

int main(int argc, char** argv) {
    std::string in, out;
    int rows = 3, columns = 3;
    float spacing = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rows" && i + 1 < argc) rows = std::atoi(argv[++i]);
        else if (a == "--columns" && i + 1 < argc) columns = std::atoi(argv[++i]);
        else if (a == "--spacing" && i + 1 < argc) spacing = static_cast<float>(std::atof(argv[++i]));
        else if (in.empty()) in = a;
        else if (out.empty()) out = a;
    }
    if (in.empty() || out.empty() || rows < 1 || columns < 1) {
        std::fprintf(stderr, "usage: grid_maker TEMPLATE OUT.json [--rows R] [--columns C] [--spacing S]\n");
        return 2;
    }
    ke::Engine engine;
    if (!kelvorn::authoring::GridFile(in, out, rows, columns, spacing)) return 1;
    std::printf("%d x %d copies of %s written to %s\n", rows, columns, in.c_str(), out.c_str());
    return 0;
}
