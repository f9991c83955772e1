#pragma once
#include <filesystem>
#include <string_view>

namespace ke {

// The folder of the player's data: dataDirArg (the --data-dir value) when not
// empty, else $KELVORN_DATA_DIR, else $XDG_DATA_HOME/kelvorn, else
// ~/.local/share/kelvorn. Created when missing; a failure is logged and the
// path returned anyway (the store then runs in memory).
std::filesystem::path ResolveDataDir(std::string_view dataDirArg = {});

}  // namespace ke
