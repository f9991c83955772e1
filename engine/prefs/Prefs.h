#pragma once
// The way to the player's preferences. The app installs its store; until
// then (and in tools) the current engine's in-memory store answers, so a read
// or write never finds nothing behind it, and a new engine starts empty.
// The installed store is process-wide: it is the player's one file, opened
// before any engine reads it and flushed after the last one is gone.
#include "engine/prefs/PrefStore.h"

#include <string>
#include <string_view>

namespace ke {

class Prefs {
public:
    // The store stays owned by the caller; nullptr goes back to the engine's.
    // A store uninstalls itself when it is destroyed.
    static void Install(PrefStore* store) { installed_ = store; }
    static PrefStore* Installed() { return installed_; }
    static PrefStore& Store() { return installed_ ? *installed_ : Fallback(); }

    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) { return Store().GetString(key, def); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Flush() { Store().Flush(); }

private:
    static PrefStore& Fallback();
    static inline PrefStore* installed_ = nullptr;
};

}  // namespace ke
