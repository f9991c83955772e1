/*
 * Flags go through the integer preferences, with 0 as the fallback for a missing key.
 */
#include "game/core/BoolPrefs.h"

#include "engine/prefs/Prefs.h"

namespace kelvorn {

bool BoolPrefs::GetBool(std::string_view key) { return ke::Prefs::GetInt(key, 0) == 1; }

void BoolPrefs::SetBool(std::string_view key, bool state) { ke::Prefs::SetInt(key, state ? 1 : 0); }

}  // namespace kelvorn
