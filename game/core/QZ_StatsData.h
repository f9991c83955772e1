#pragma once
// The player's saved state, one property per store key (named like the key).
// Nothing is cached: every read and write goes to the preference store.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace kelvorn {

class QZ_StatsData {
public:
    static int _Energy();
    static void _Energy(int v);
    static int _InfinityEnergy();
    static void _InfinityEnergy(int v);
    static int _Coins();
    static void _Coins(int v);
    static int _Gems();
    static void _Gems(int v);
    static int _LevelOn();
    static void _LevelOn(int v);
    static int _SplLevelOn();
    static void _SplLevelOn(int v);
    static int _WoodenLevelOn();
    static void _WoodenLevelOn(int v);
    static int _ExtraSlot();
    static void _ExtraSlot(int v);
    static int _HammerOnGlass();
    static void _HammerOnGlass(int v);
    static int _ExtraToolBox();
    static void _ExtraToolBox(int v);
    static int _FreezeTime();
    static void _FreezeTime(int v);
    static int _CoinsTemp();
    static void _CoinsTemp(int v);
    static int _Win_Streak();
    static void _Win_Streak(int v);
    static int _Best_Streak();
    static void _Best_Streak(int v);
    static float _MusicVolume();
    static void _MusicVolume(float v);
    static float _SfxVolume();
    static void _SfxVolume(float v);
    static bool _Notifications();
    static void _Notifications(bool v);
    static bool _Haptics();
    static void _Haptics(bool v);
    static bool _WelcomeUser();
    static void _WelcomeUser(bool v);
    static bool _AdRemoved();
    static void _AdRemoved(bool v);
    static bool _NightMode();
    static void _NightMode(bool v);
    static bool _Feature_Shutter();
    static void _Feature_Shutter(bool v);
    static bool _Feature_Ice();
    static void _Feature_Ice(bool v);
    static bool _Feature_Bombo();
    static void _Feature_Bombo(bool v);
    static bool _Feature_Rope();
    static void _Feature_Rope(bool v);
    static bool _Feature_LockKey();
    static void _Feature_LockKey(bool v);
    static bool _Feature_TIMED();
    static void _Feature_TIMED(bool v);
    static bool _Feature_Pattern();
    static void _Feature_Pattern(bool v);

    // Kept so the store layout stays whole; nothing reads or writes them.
    static int _RoadMapIndex();
    static void _RoadMapIndex(int v);
    static int _GemsTemp();
    static void _GemsTemp(int v);
    static int _XP();
    static void _XP(int v);
    static int _XP_NEXT();
    static void _XP_NEXT(int v);
    static int _USER_LEVEL();
    static void _USER_LEVEL(int v);
    static bool _TutorialComplete();
    static void _TutorialComplete(bool v);
    static bool _Feature_Chains();
    static void _Feature_Chains(bool v);

    static bool GetRoadMapStatus(int startLevel, int endLevel);
    static void SetRoadMapStatus(int startLevel, int endLevel, bool status);
    static bool GetDailyRewardStatus(int day);
    static void SetDailyRewardStatus(int day, bool status);
    static void ResetDailyRewards();
    static void OneTimeBundle_Set(std::string_view skuId);
    static bool OneTimeBundle_Get(std::string_view skuId);

    // Who hears about a write, raised after the value is stored. The
    // receivers live in screens and services above the core, so the scene
    // builders bind these (BindStatsNotifications in game/scenes). They
    // belong to the live engine: every launch starts with none bound.
    struct Events : ke::EngineSystem {
        ke::Event<int> energySet;          // top bar: energy item SetEnergy
        ke::Event<int> infinityEnergySet;  // top bar: InfiniteEnergyTimer (minutes)
        ke::Event<int> coinsSet;           // top bar: coin item SetCoins
        ke::Event<int> levelOnSet;         // roadmap, when registered: GetCurrentReward
        ke::Event<float> sfxVolumeSet;     // ads manager, when registered: SetVolume
        ke::Event<int> winStreakSet;       // quest manager: REACH_STREAK progress
    };
    // The live engine's events; null when no engine is live (no one to tell).
    static Events* LiveEvents();

    QZ_StatsData() = delete;
};

}  // namespace kelvorn
