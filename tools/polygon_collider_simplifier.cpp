// Thins the polygon collider paths of a template and turns their holes into
// hexagons (PolygonColliderSimplifier), writing the result to a new file.
//
// Usage: polygon_collider_simplifier IN.json (OUT.json | --in-place)
//          [--tolerance T] [--no-hexagons] [--hexagon-scale S]
// Paths that are empty, or holes that would thin below three points, are
// reported and kept as they were.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/authoring/offline/AuthoringFiles.h"

int main(int argc, char** argv) {
    std::string in, out;
    bool inPlace = false;
    kelvorn::authoring::SimplifyOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--in-place") inPlace = true;
        else if (a == "--tolerance" && i + 1 < argc) o.tolerance = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--no-hexagons") o.convertHolesToHexagons = false;
        else if (a == "--hexagon-scale" && i + 1 < argc) o.hexagonScaleFactor = static_cast<float>(std::atof(argv[++i]));
        else if (in.empty()) in = a;
        else if (out.empty()) out = a;
    }
    if (in.empty() || (out.empty() == !inPlace)) {
        std::fprintf(stderr, "usage: polygon_collider_simplifier IN.json (OUT.json | --in-place) [--tolerance T] [--no-hexagons] [--hexagon-scale S]\n");
        return 2;
    }
    if (inPlace) out = in;
    ke::Engine engine;
    kelvorn::authoring::SimplifyReport r;
    if (!kelvorn::authoring::SimplifyFile(in, out, o, r)) return 1;
    std::printf("%s: %d colliders, %d paths, %d points -> %d points, written to %s\n", in.c_str(), r.colliders, r.pathsBefore,
                r.pointsBefore, r.pointsAfter, out.c_str());
    for (const std::string& s : r.skipped) std::printf("  left as it was: %s\n", s.c_str());
    return 0;
}
