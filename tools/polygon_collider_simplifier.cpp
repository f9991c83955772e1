// Thins the polygon collider paths of a template and turns their holes into
// hexagons (PolygonColliderSimplifier), writing the result to a new file.
// Paths that are empty, or holes that would thin below three points, are
// reported and kept as they were.
#include <cstdio>
#include <string>

#include "game/art/GameContent.h"
#include "engine/core/Engine.h"
#include "game/authoring/offline/AuthoringFiles.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {
constexpr const char* kUsage =
    "polygon_collider_simplifier IN.json (OUT.json | --in-place)\n"
    "         [--tolerance T] [--no-hexagons] [--hexagon-scale S]";
}

int main(int argc, char** argv) {
    std::string in, out;
    bool inPlace = false, noHexagons = false;
    kelvorn::authoring::SimplifyOptions o;
    kelvorn::ToolArgs args("polygon_collider_simplifier", kUsage);
    args.Word("IN.json", in)
        .Word("OUT.json", out, false)
        .Flag("--in-place", inPlace)
        .Option("--tolerance", o.tolerance)
        .Flag("--no-hexagons", noHexagons)
        .Option("--hexagon-scale", o.hexagonScaleFactor);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    if (out.empty() == !inPlace) return args.Fail("give either OUT.json or --in-place");
    if (o.tolerance < 0) return args.Fail("--tolerance is 0 or more");
    if (noHexagons) o.convertHolesToHexagons = false;
    if (inPlace) out = in;
    ke::Engine engine;
    kelvorn::authoring::SimplifyReport r;
    if (!kelvorn::authoring::SimplifyFile(in, out, o, r)) return 1;
    std::printf("%s: %d colliders, %d paths, %d points -> %d points, written to %s\n", in.c_str(), r.colliders, r.pathsBefore,
                r.pointsBefore, r.pointsAfter, out.c_str());
    for (const std::string& s : r.skipped) std::printf("  left as it was: %s\n", s.c_str());
    return 0;
}
