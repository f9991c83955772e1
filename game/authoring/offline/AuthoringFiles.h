#pragma once
// The authoring tools' work over template files, as the commands in tools/
// run it: each reads a template, works on a live copy with the component
// of the same name, and writes the result as a new file (the caller decides
// whether that is the input's own path). Failures give false with one log
// line; the input is never touched unless it is also the output.
#include <filesystem>
#include <string>
#include <vector>

namespace kelvorn::authoring {

struct SimplifyOptions {
    float tolerance = 0.1f;
    bool convertHolesToHexagons = true;
    float hexagonScaleFactor = 1.11f;
};

struct SimplifyReport {
    int colliders = 0;
    int pathsBefore = 0, pointsBefore = 0, pointsAfter = 0;
    std::vector<std::string> skipped;  // "object: path i" left as authored
};

// Every polygon collider of the template, its paths thinned and its holes
// made hexagons; the colliders are written with explicit paths.
bool SimplifyFile(const std::filesystem::path& in, const std::filesystem::path& out, const SimplifyOptions& options,
                  SimplifyReport& report);

struct DuplicateReport {
    std::vector<std::string> kept;     // new names, in order
    std::vector<std::string> removed;  // names of the duplicates left out
};

// The shapes are the objects `depth` levels below the root (1: its direct
// children; 2 for a level template's panels): the first of each kind stays,
// renamed, the ones that repeat it are left out of the output.
bool RemoveDuplicatesFile(const std::filesystem::path& in, const std::filesystem::path& out, DuplicateReport& report,
                          int depth = 1);

// A template whose root "Grid" holds rows x columns copies of the given
// template (a resource path, or a file) in the x-z plane, centred.
bool GridFile(const std::string& templatePathOrFile, const std::filesystem::path& out, int rows, int columns, float spacing);

}  // namespace kelvorn::authoring
