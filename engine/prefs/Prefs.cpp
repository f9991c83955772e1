#include "engine/prefs/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ke {
namespace {

// The values written with no store installed: they live and die with their
// engine, so a new engine never reads what an earlier one wrote.
struct MemoryPrefs final : EngineSystem {
    PrefStore store;
};

}  // namespace

PrefStore& Prefs::Fallback() {
    // Said once per process: it is about how the program was started, not about an engine.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warn("Preferences: no store installed; values live in memory only");
    }
    return Engine::Current().GetSystem<MemoryPrefs>().store;
}

}  // namespace ke
