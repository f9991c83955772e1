#pragma once
// Process-wide values that are not saved. Reset() brings back a fresh
// launch; each new engine calls it.
#include "game/core/FeatureItem.h"

#include <optional>
#include <string_view>

namespace kelvorn {

class QZ_Global {
public:
    static inline bool _hammerActive = false;
    static inline bool _extraToolBoxActive = false;
    static inline bool _freezeTimeActive = false;
    static inline bool _toolBoxMovingIn = false;
    static constexpr int MAX_ENERGY = 5;
    static constexpr std::string_view EnergyRefil_Key = "energyRefil";
    static constexpr std::string_view EnergyInfinite_Key = "energyInfinite";
    static inline int _today = 0;
    static constexpr std::string_view KEY_DAILY = "keyDailyReward";
    static inline std::optional<FeatureItem> feature_unlocked;
    static inline std::optional<FeatureItem> feature_Next;
    static inline std::optional<FeatureItem> feature_Last;
    static constexpr int FULL_AD_LEVEL = 6;
    static constexpr int FULL_AD_LEVEL2 = 15;
    static inline bool _JustEntered = true;
    static constexpr int QUEST_UNLOCK_LEVEL = 3;
    static constexpr int _COIN_Victory = 10;
    static constexpr int _COIN_Special_Victory = 30;

    static void Reset();

    // Diagnostics sent here are dropped on purpose.
    template <class T>
    static void DebugLog(const T&) {}
};

}  // namespace kelvorn
