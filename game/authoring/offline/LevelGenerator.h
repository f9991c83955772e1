// The shipped level set: normal levels Ni/Ni1..Ni100, wooden levels
// WD/WD1..WD25 and special levels SP/SP0..SP10, as level templates.
//
// Every level comes from its kind, its number and a variant number through a
// fixed pseudo-random sequence, so making it again gives the same files.
// Levels grow with their number: more layers (up to 15), more panels, more
// screws (always a multiple of three). Panels of one layer never touch (they
// collide with each other); the layers above overlap freely, which is what
// covers the screws below.
//
// Each level is played by the automatic player in every state a player may
// bring to it (ShippedLevelConditions); a variant that it does not win is
// replaced by the next one, so the shipped set is winnable without power-ups
// and the choice is as repeatable as the rest.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/LevelScene.h"

namespace kelvorn {

// The folder and file prefix of a kind's templates: "Ni", "WD" or "SP".
const char* LevelPrefix(LevelKind kind);
// "Ni", "WD" or "SP" back to its kind.
std::optional<LevelKind> LevelKindFromPrefix(const std::string& prefix);

struct LevelRange {
    LevelKind kind;
    int first, last;
};
// The shipped set, in the order it is made.
std::vector<LevelRange> ShippedLevelSet();

struct GeneratedLevel {
    std::string text;  // the template file, as written
    int layers = 0, panels = 0, screws = 0;
};

// One variant of a level, the same on every machine and every run; nothing
// when that variant comes out unusable (no panel, or screws not in threes).
std::optional<GeneratedLevel> GenerateLevel(LevelKind kind, int number, int variant);

struct LevelGenOptions {
    int firstVariant = 0;
    int tries = 200;      // variants tried before giving up
    bool verify = true;   // false: the first usable variant, unplayed
    // Receives one line per variant written: played and not won, or chosen.
    std::function<void(const std::string&)> report;
};

struct LevelGenOutcome {
    bool ok = false;
    int variant = 0;
};

// Writes the level to resources/<prefix>/<prefix><number>.json: the first
// variant from options.firstVariant that the automatic player wins in every
// shipped condition (read through the same folder before the shipped one).
LevelGenOutcome WriteGeneratedLevel(const std::filesystem::path& resources, LevelKind kind, int number,
                                    const LevelGenOptions& options = {});

}  // namespace kelvorn
