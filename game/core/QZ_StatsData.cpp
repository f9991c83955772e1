/*
 * Reads and writes the player's saved progress, currencies and settings, one preference key for
 * each value. Getters go to the store on every call and supply the starting value when the key is
 * absent, so no copy is cached here. Most setters only write, while a few also raise an event on
 * the current engine so that listeners can follow the change. Some setters build on others:
 * infinite energy refills normal energy, and the win streak reads the level and raises the best
 * streak.
 */
#include "game/core/QZ_StatsData.h"

#include "engine/prefs/Prefs.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_Global.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace kelvorn {

namespace {

// Raises one event, named by a pointer to a member of Events. The argument types are deduced from
// both the event and the values, so they must match exactly: an int passed to a float event does
// not compile.
template <class... A>
void Tell(ke::Event<A...> QZ_StatsData::Events::*event, A... args) {
    // With no current engine there is nobody to notify, so the event is dropped without an error.
    if (QZ_StatsData::Events* events = QZ_StatsData::LiveEvents()) (events->*event).Invoke(args...);
}

}  // namespace

// The events live in a system of the current engine, so listeners belong to that engine. Callers
// must be ready for null when none exists.
QZ_StatsData::Events* QZ_StatsData::LiveEvents() {
    ke::Engine* engine = ke::Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<Events>() : nullptr;
}

// The second argument of each getter is the fresh-save value, returned until the key is first
// written: full energy of 5, 250 coins, 10 gems, level 1 and 2 of each power.
int QZ_StatsData::_Energy() { return ke::Prefs::GetInt("_Energy", 5); }
int QZ_StatsData::_InfinityEnergy() { return ke::Prefs::GetInt("_InfinityEnergy", 0); }
int QZ_StatsData::_Coins() { return ke::Prefs::GetInt("_Coins", 250); }
int QZ_StatsData::_Gems() { return ke::Prefs::GetInt("_Gems", 10); }
// Writes without raising an event, as do the other one-line setters here. A view showing such a
// value must read it again by itself.
void QZ_StatsData::_Gems(int v) { ke::Prefs::SetInt("_Gems", v); }
int QZ_StatsData::_LevelOn() { return ke::Prefs::GetInt("_LevelOn", 1); }
int QZ_StatsData::_SplLevelOn() { return ke::Prefs::GetInt("_SplLevelOn", 0); }
void QZ_StatsData::_SplLevelOn(int v) { ke::Prefs::SetInt("_SplLevelOn", v); }
int QZ_StatsData::_WoodenLevelOn() { return ke::Prefs::GetInt("_WoodenLevelOn", 1); }
void QZ_StatsData::_WoodenLevelOn(int v) { ke::Prefs::SetInt("_WoodenLevelOn", v); }
int QZ_StatsData::_ExtraSlot() { return ke::Prefs::GetInt("_ExtraSlot", 2); }
void QZ_StatsData::_ExtraSlot(int v) { ke::Prefs::SetInt("_ExtraSlot", v); }
int QZ_StatsData::_HammerOnGlass() { return ke::Prefs::GetInt("_HammerOnGlass", 2); }
void QZ_StatsData::_HammerOnGlass(int v) { ke::Prefs::SetInt("_HammerOnGlass", v); }
int QZ_StatsData::_ExtraToolBox() { return ke::Prefs::GetInt("_ExtraToolBox", 2); }
void QZ_StatsData::_ExtraToolBox(int v) { ke::Prefs::SetInt("_ExtraToolBox", v); }
int QZ_StatsData::_FreezeTime() { return ke::Prefs::GetInt("_FreezeTime", 2); }
void QZ_StatsData::_FreezeTime(int v) { ke::Prefs::SetInt("_FreezeTime", v); }
int QZ_StatsData::_CoinsTemp() { return ke::Prefs::GetInt("_CoinsTemp", 0); }
void QZ_StatsData::_CoinsTemp(int v) { ke::Prefs::SetInt("_CoinsTemp", v); }
int QZ_StatsData::_Win_Streak() { return ke::Prefs::GetInt("_Win_Streak", 0); }
int QZ_StatsData::_Best_Streak() { return ke::Prefs::GetInt("_Best_Streak", 0); }
void QZ_StatsData::_Best_Streak(int v) { ke::Prefs::SetInt("_Best_Streak", v); }
int QZ_StatsData::_RoadMapIndex() { return ke::Prefs::GetInt("_RoadMapIndex", 0); }
void QZ_StatsData::_RoadMapIndex(int v) { ke::Prefs::SetInt("_RoadMapIndex", v); }
int QZ_StatsData::_GemsTemp() { return ke::Prefs::GetInt("_GemsTemp", 0); }
void QZ_StatsData::_GemsTemp(int v) { ke::Prefs::SetInt("_GemsTemp", v); }
int QZ_StatsData::_XP() { return ke::Prefs::GetInt("_XP", 0); }
void QZ_StatsData::_XP(int v) { ke::Prefs::SetInt("_XP", v); }
int QZ_StatsData::_XP_NEXT() { return ke::Prefs::GetInt("_XP_NEXT", 280); }
void QZ_StatsData::_XP_NEXT(int v) { ke::Prefs::SetInt("_XP_NEXT", v); }
int QZ_StatsData::_USER_LEVEL() { return ke::Prefs::GetInt("_USER_LEVEL", 1); }
void QZ_StatsData::_USER_LEVEL(int v) { ke::Prefs::SetInt("_USER_LEVEL", v); }
float QZ_StatsData::_MusicVolume() { return ke::Prefs::GetFloat("_MusicVolume", 0.5f); }
void QZ_StatsData::_MusicVolume(float v) { ke::Prefs::SetFloat("_MusicVolume", v); }
float QZ_StatsData::_SfxVolume() { return ke::Prefs::GetFloat("_SfxVolume", 1.0f); }
// No default is passed for the boolean settings, so BoolPrefs decides what an unwritten key means.
bool QZ_StatsData::_Notifications() { return BoolPrefs::GetBool("_Notifications"); }
void QZ_StatsData::_Notifications(bool v) { BoolPrefs::SetBool("_Notifications", v); }
bool QZ_StatsData::_Haptics() { return BoolPrefs::GetBool("_Haptics"); }
void QZ_StatsData::_Haptics(bool v) { BoolPrefs::SetBool("_Haptics", v); }
bool QZ_StatsData::_WelcomeUser() { return BoolPrefs::GetBool("_WelcomeUser"); }
void QZ_StatsData::_WelcomeUser(bool v) { BoolPrefs::SetBool("_WelcomeUser", v); }
bool QZ_StatsData::_AdRemoved() { return BoolPrefs::GetBool("_AdRemoved"); }
void QZ_StatsData::_AdRemoved(bool v) { BoolPrefs::SetBool("_AdRemoved", v); }
bool QZ_StatsData::_NightMode() { return BoolPrefs::GetBool("_NightMode"); }
void QZ_StatsData::_NightMode(bool v) { BoolPrefs::SetBool("_NightMode", v); }
bool QZ_StatsData::_Feature_Shutter() { return BoolPrefs::GetBool("_Feature_Shutter"); }
void QZ_StatsData::_Feature_Shutter(bool v) { BoolPrefs::SetBool("_Feature_Shutter", v); }
bool QZ_StatsData::_Feature_Ice() { return BoolPrefs::GetBool("_Feature_Ice"); }
void QZ_StatsData::_Feature_Ice(bool v) { BoolPrefs::SetBool("_Feature_Ice", v); }
bool QZ_StatsData::_Feature_Bombo() { return BoolPrefs::GetBool("_Feature_Bombo"); }
void QZ_StatsData::_Feature_Bombo(bool v) { BoolPrefs::SetBool("_Feature_Bombo", v); }
bool QZ_StatsData::_Feature_Rope() { return BoolPrefs::GetBool("_Feature_Rope"); }
void QZ_StatsData::_Feature_Rope(bool v) { BoolPrefs::SetBool("_Feature_Rope", v); }
bool QZ_StatsData::_Feature_LockKey() { return BoolPrefs::GetBool("_Feature_LockKey"); }
void QZ_StatsData::_Feature_LockKey(bool v) { BoolPrefs::SetBool("_Feature_LockKey", v); }
bool QZ_StatsData::_Feature_TIMED() { return BoolPrefs::GetBool("_Feature_TIMED"); }
void QZ_StatsData::_Feature_TIMED(bool v) { BoolPrefs::SetBool("_Feature_TIMED", v); }
bool QZ_StatsData::_Feature_Pattern() { return BoolPrefs::GetBool("_Feature_Pattern"); }
void QZ_StatsData::_Feature_Pattern(bool v) { BoolPrefs::SetBool("_Feature_Pattern", v); }
bool QZ_StatsData::_TutorialComplete() { return BoolPrefs::GetBool("_TutorialComplete"); }
void QZ_StatsData::_TutorialComplete(bool v) { BoolPrefs::SetBool("_TutorialComplete", v); }
bool QZ_StatsData::_Feature_Chains() { return BoolPrefs::GetBool("_Feature_Chains"); }
void QZ_StatsData::_Feature_Chains(bool v) { BoolPrefs::SetBool("_Feature_Chains", v); }

void QZ_StatsData::_Energy(int v) {
    // The bound is the literal 5, which MAX_ENERGY happens to equal.
    ke::Prefs::SetInt("_Energy", std::clamp(v, 0, 5));
    // Sends the stored value and not v, so listeners see the clamped result: setting 7 stores and
    // announces 5, and setting -1 announces 0.
    Tell(&Events::energySet, _Energy());
}

void QZ_StatsData::_InfinityEnergy(int v) {
    ke::Prefs::SetInt("_InfinityEnergy", v);
    Tell(&Events::infinityEnergySet, v);
    // Fills energy to the top for whatever v is given. Stored energy is at least 0 when written by
    // the setter above, so adding 5 reaches the cap: 2 + 5 = 7 is clamped to 5. Listeners
    // therefore get infinityEnergySet first and energySet second.
    _Energy(_Energy() + QZ_Global::MAX_ENERGY);
}

void QZ_StatsData::_Coins(int v) {
    ke::Prefs::SetInt("_Coins", v);
    Tell(&Events::coinsSet, v);
}

void QZ_StatsData::_LevelOn(int v) {
    ke::Prefs::SetInt("_LevelOn", v);
    Tell(&Events::levelOnSet, _LevelOn());
}

void QZ_StatsData::_SfxVolume(float v) {
    ke::Prefs::SetFloat("_SfxVolume", v);
    Tell(&Events::sfxVolumeSet, v);
}

// Below level 3 the call returns with nothing saved and no event raised, and that includes a call
// that sets the streak to 0. The level is read from the store, so on a new save it is 1.
void QZ_StatsData::_Win_Streak(int v) {
    // Streaks before quests unlock are not counted at all.
    if (_LevelOn() < QZ_Global::QUEST_UNLOCK_LEVEL) return;
    ke::Prefs::SetInt("_Win_Streak", v);
    // The best streak only goes up here: with a best of 4, a streak of 5 raises it to 5, and a
    // later 0 leaves it alone. It is saved before the event, so a listener that reads it gets the
    // new record.
    if (_Best_Streak() < v) _Best_Streak(v);
    Tell(&Events::winStreakSet, v);
}

// The key joins both levels, so levels 1 and 10 give RPI_1_10. The underscore between them keeps 1
// and 23 apart from 12 and 3. The setter must build the key the same way, or saved marks are no
// longer found.
bool QZ_StatsData::GetRoadMapStatus(int startLevel, int endLevel) {
    return BoolPrefs::GetBool(fmt::format("RPI_{0}_{1}", startLevel, endLevel));
}

void QZ_StatsData::SetRoadMapStatus(int startLevel, int endLevel, bool status) {
    BoolPrefs::SetBool(fmt::format("RPI_{0}_{1}", startLevel, endLevel), status);
}

bool QZ_StatsData::GetDailyRewardStatus(int day) { return BoolPrefs::GetBool(fmt::format("_Daily{0}", day)); }

void QZ_StatsData::SetDailyRewardStatus(int day, bool status) { BoolPrefs::SetBool(fmt::format("_Daily{0}", day), status); }

// Clears days 1 to 7, counted from 1. A mark stored under another number, such as day 0 or 8,
// would stay set.
void QZ_StatsData::ResetDailyRewards() {
    for (int day = 1; day <= 7; ++day) SetDailyRewardStatus(day, false);
}

// The id itself is the preference key, with no prefix, so it must differ from the other keys used
// here, such as _Coins. An empty id is ignored.
void QZ_StatsData::OneTimeBundle_Set(std::string_view skuId) {
    if (skuId.empty()) return;
    ke::Prefs::SetInt(skuId, 1);
}

// Only a stored 1 counts as bought. An id that was never recorded falls back to 0 and gives false.
bool QZ_StatsData::OneTimeBundle_Get(std::string_view skuId) { return ke::Prefs::GetInt(skuId, 0) == 1; }

}  // namespace kelvorn
