#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"

namespace ke {

PrefStore& Prefs::Fallback() {
    static PrefStore store;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warn("Preferences: no store installed; values live in memory only");
    }
    return store;
}

}  // namespace ke
