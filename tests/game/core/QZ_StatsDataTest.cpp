/*
 * Pins down how QZ_StatsData turns property calls into stored preferences and events. Each test
 * runs on an in-memory store installed behind ke::Prefs and an engine that owns the live events,
 * so a setter can be checked both by the key it wrote and by what the listeners heard. One test
 * walks a table of clamping, linked and gated writes, one repeats the setters with no listeners
 * and then with no engine, and one goes through the properties' keys and defaults. The tests clear
 * the store between steps because they reuse it.
 */
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/QZ_StatsData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvorn {
namespace {

// A fresh in-memory store and engine, with listeners that record what they hear.
class StatsDataTest : public ::testing::Test {
protected:
    // The store has to be installed before anything reads a property, and the engine has to exist
    // before LiveEvents is asked for, because that returns null without an engine.
    void SetUp() override {
        ASSERT_TRUE(store.OpenInMemory());
        ke::Prefs::Install(&store);
        engine = std::make_unique<ke::Engine>();
        QZ_StatsData::Events* on = QZ_StatsData::LiveEvents();
        ASSERT_TRUE(on);
        on->energySet.AddListener([this](int v) { heard += fmt::format("energy {};", v); });
        on->infinityEnergySet.AddListener([this](int v) { heard += fmt::format("infinite {};", v); });
        on->coinsSet.AddListener([this](int v) { heard += fmt::format("coins {};", v); });
        on->levelOnSet.AddListener([this](int v) { heard += fmt::format("level {};", v); });
        on->sfxVolumeSet.AddListener([this](float v) { heard += fmt::format("sfx {};", v); });
        on->winStreakSet.AddListener([this](int v) { heard += fmt::format("streak {};", v); });
    }
    // The engine goes first, while the store is still installed. The global pointer is then
    // cleared so that it does not outlive the store, which dies with the fixture.
    void TearDown() override {
        engine.reset();
        ke::Prefs::Install(nullptr);
    }
    ke::PrefStore store;
    std::unique_ptr<ke::Engine> engine;
    // Events are appended as "name value;", so one string comparison checks their values, their
    // order and that nothing extra was raised.
    std::string heard;
};

// One table row: arrange prepares the store, act calls the setters, then the stored keys, the
// events heard and an optional extra condition are checked. Empty functions are skipped.
struct EdgeCase {
    const char* name;
    std::function<void(ke::PrefStore&)> arrange;
    std::function<void()> act;
    std::vector<std::pair<std::string, std::optional<int>>> stored;  // nullopt: key absent
    std::string heard;
    // For results that neither the stored keys nor the events can show, such as what a getter
    // returns.
    std::function<bool()> holds = nullptr;
};

TEST_F(StatsDataTest, EdgeCases) {
    const EdgeCase cases[] = {
        {"energy below 0 stores 0", {}, [] { QZ_StatsData::_Energy(-3); }, {{"_Energy", 0}}, "energy 0;"},
        {"energy above 5 stores 5", {}, [] { QZ_StatsData::_Energy(12); }, {{"_Energy", 5}}, "energy 5;"},
        {"infinite grant at energy 0 fills to 5",
         [](ke::PrefStore& s) { s.SetInt("_Energy", 0); },
         [] { QZ_StatsData::_InfinityEnergy(30); },
         {{"_InfinityEnergy", 30}, {"_Energy", 5}},
         "infinite 30;energy 5;"},
        {"flag holding 2 reads false", [](ke::PrefStore& s) { s.SetInt("_Haptics", 2); }, {}, {{"_Haptics", 2}}, "",
         [] { return !QZ_StatsData::_Haptics() && !BoolPrefs::GetBool("_Haptics"); }},
        {"empty sku_Id stores nothing", {}, [] { QZ_StatsData::OneTimeBundle_Set(""); }, {{"", std::nullopt}}, "",
         [] { return ke::Prefs::Store().Count() == 0 && !QZ_StatsData::OneTimeBundle_Get(""); }},
        {"bundle owned reads back", {}, [] { QZ_StatsData::OneTimeBundle_Set("bundle.basic"); }, {{"bundle.basic", 1}}, "",
         [] { return QZ_StatsData::OneTimeBundle_Get("bundle.basic"); }},
        {"ResetDailyRewards leaves seven zeros",
         [](ke::PrefStore& s) { s.SetInt("_Daily3", 1); },
         [] { QZ_StatsData::ResetDailyRewards(); },
         {{"_Daily1", 0}, {"_Daily2", 0}, {"_Daily3", 0}, {"_Daily4", 0}, {"_Daily5", 0}, {"_Daily6", 0}, {"_Daily7", 0}, {"_Daily8", std::nullopt}},
         ""},
        {"roadmap step flag key", {}, [] { QZ_StatsData::SetRoadMapStatus(5, 10, true); }, {{"RPI_5_10", 1}}, "",
         [] { return QZ_StatsData::GetRoadMapStatus(5, 10) && !QZ_StatsData::GetRoadMapStatus(10, 5); }},
        {"Unlkd key of resource 5 ends in HAMMER", {},
         [] { BoolPrefs::SetBool(fmt::format("Unlkd_{0}", static_cast<RESOURCE_TYPE>(5)), true); },
         {{"Unlkd_HAMMER", 1}, {"Unlkd_5", std::nullopt}}, ""},
        {"win streak at level 2 stores nothing and tells nobody",
         [](ke::PrefStore& s) { s.SetInt("_LevelOn", 2); },
         [] {
             // A streak and its reset are both tried, as neither a positive value nor zero may
             // create a key below level 3.
             QZ_StatsData::_Win_Streak(1);
             QZ_StatsData::_Win_Streak(0);
         },
         {{"_Win_Streak", std::nullopt}, {"_Best_Streak", std::nullopt}},
         ""},
        {"win streak at level 3 raises the best",
         [](ke::PrefStore& s) {
             // Written straight to the store and not through _LevelOn, so no "level 3;" ends up in
             // the expected events.
             s.SetInt("_LevelOn", 3);
             s.SetInt("_Best_Streak", 2);
         },
         [] { QZ_StatsData::_Win_Streak(4); },
         {{"_Win_Streak", 4}, {"_Best_Streak", 4}},
         "streak 4;"},
        {"a lower streak keeps the best",
         [](ke::PrefStore& s) {
             // The earlier best of 6 must survive the drop to 0: the best follows the streak
             // upwards but not downwards.
             s.SetInt("_LevelOn", 7);
             s.SetInt("_Best_Streak", 6);
         },
         [] { QZ_StatsData::_Win_Streak(0); },
         {{"_Win_Streak", 0}, {"_Best_Streak", 6}},
         "streak 0;"},
        {"level change tells the roadmap the stored level", {}, [] { QZ_StatsData::_LevelOn(8); }, {{"_LevelOn", 8}}, "level 8;"},
        {"coins and sound volume are passed on", {},
         [] {
             QZ_StatsData::_Coins(40);
             // 0.5 has an exact binary form and prints as "0.5", which keeps the expected text
             // stable.
             QZ_StatsData::_SfxVolume(0.5f);
         },
         {{"_Coins", 40}}, "coins 40;sfx 0.5;"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store and one listener string, so both are emptied first. Otherwise a
        // key left by an earlier row could break a check that a key is absent.
        store.DeleteAll();
        heard.clear();
        if (c.arrange) c.arrange(store);
        if (c.act) c.act();
        for (const auto& [key, value] : c.stored) {
            // Presence is checked apart from the value, since GetInt on a missing key gives back
            // its fallback. The fallback -999 matches no expected value.
            if (value) {
                EXPECT_TRUE(store.HasKey(key)) << key;
                EXPECT_EQ(store.GetInt(key, -999), *value) << key;
            } else {
                EXPECT_FALSE(store.HasKey(key)) << key;
            }
        }
        EXPECT_EQ(heard, c.heard);
        if (c.holds) {
            EXPECT_TRUE(c.holds());
        }
    }
}

TEST_F(StatsDataTest, SettersWorkWithNothingBound) {
    // A new engine is a new launch: nothing hears until the builders bind.
    engine = std::make_unique<ke::Engine>();
    // Goes through setters that have a listener in the fixture, so a missing null check on the
    // events would show up here.
    auto writeAll = [] {
        QZ_StatsData::_InfinityEnergy(15);
        QZ_StatsData::_Coins(1);
        // Must come before the streak: the default level is 1, and below level 3 the streak would
        // not be stored.
        QZ_StatsData::_LevelOn(4);
        QZ_StatsData::_SfxVolume(0.1f);
        QZ_StatsData::_Win_Streak(2);
    };
    writeAll();
    // The listeners were bound to the first engine's events, so the replacement engine reaches
    // none of them.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_EQ(QZ_StatsData::_Win_Streak(), 2);
    // And with no engine at all: nobody to tell, the store still written.
    engine.reset();
    EXPECT_EQ(QZ_StatsData::LiveEvents(), nullptr);
    // Removes what the first run stored, so the reads below can't pass on old values.
    store.DeleteAll();
    writeAll();
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_EQ(QZ_StatsData::_Coins(), 1);
    EXPECT_EQ(QZ_StatsData::_Win_Streak(), 2);
}

// The keys and defaults are the players' saved data: a typo loses progress.
TEST_F(StatsDataTest, EveryPropertyUsesItsKeyKindAndDefault) {
    // The getter and setter are plain function pointers, which the captureless lambdas in the
    // macro convert to.
    struct IntProp {
        const char* key;
        int def;
        int (*get)();
        void (*set)(int);
    };
// The property name is also turned into the key text, so the table demands that key and property
// are spelled alike. The lambdas choose between the getter and setter overloads of the same name.
#define KE_INT(name, def) {#name, def, [] { return QZ_StatsData::name(); }, [](int v) { QZ_StatsData::name(v); }}
    const IntProp ints[] = {
        KE_INT(_InfinityEnergy, 0), KE_INT(_Coins, 250),     KE_INT(_Gems, 10),         KE_INT(_LevelOn, 1),
        KE_INT(_SplLevelOn, 0),     KE_INT(_WoodenLevelOn, 1), KE_INT(_ExtraSlot, 2),   KE_INT(_HammerOnGlass, 2),
        KE_INT(_ExtraToolBox, 2),   KE_INT(_FreezeTime, 2),  KE_INT(_CoinsTemp, 0),     KE_INT(_Best_Streak, 0),
        KE_INT(_RoadMapIndex, 0),   KE_INT(_GemsTemp, 0),    KE_INT(_XP, 0),            KE_INT(_XP_NEXT, 280),
        KE_INT(_USER_LEVEL, 1),
    };
#undef KE_INT
    for (const IntProp& p : ints) {
        SCOPED_TRACE(p.key);
        store.DeleteAll();
        EXPECT_EQ(p.get(), p.def);
        // 3 is none of the defaults in the table, so finding it in the store proves that the
        // setter wrote it.
        p.set(3);
        EXPECT_EQ(store.GetInt(p.key, -1), 3);
        // Changing the store behind the property's back shows that the getter reads the store on
        // each call and keeps no copy.
        store.SetInt(p.key, 77);
        EXPECT_EQ(p.get(), 77);
    }
    // These two are left out of the table because their setters do more than store: _Energy clamps
    // to 0 to 5, so 77 could not be a normal value, and _Win_Streak depends on the level.
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_EQ(QZ_StatsData::_Win_Streak(), 0);

    store.DeleteAll();
    EXPECT_EQ(QZ_StatsData::_MusicVolume(), 0.5f);
    EXPECT_EQ(QZ_StatsData::_SfxVolume(), 1.0f);
    // Quarters are exact in binary, so the floats can be compared with plain equality.
    QZ_StatsData::_MusicVolume(0.25f);
    QZ_StatsData::_SfxVolume(0.75f);
    EXPECT_EQ(store.GetFloat("_MusicVolume"), 0.25f);
    EXPECT_EQ(store.GetFloat("_SfxVolume"), 0.75f);

    struct FlagProp {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    };
#define KE_FLAG(name) {#name, [] { return QZ_StatsData::name(); }, [](bool v) { QZ_StatsData::name(v); }}
    const FlagProp flags[] = {
        KE_FLAG(_Notifications),   KE_FLAG(_Haptics),      KE_FLAG(_WelcomeUser),     KE_FLAG(_AdRemoved),
        KE_FLAG(_NightMode),       KE_FLAG(_Feature_Shutter), KE_FLAG(_Feature_Ice),  KE_FLAG(_Feature_Bombo),
        KE_FLAG(_Feature_Rope),    KE_FLAG(_Feature_LockKey), KE_FLAG(_Feature_TIMED), KE_FLAG(_Feature_Pattern),
        KE_FLAG(_TutorialComplete), KE_FLAG(_Feature_Chains),
    };
#undef KE_FLAG
    for (const FlagProp& p : flags) {
        SCOPED_TRACE(p.key);
        store.DeleteAll();
        EXPECT_FALSE(p.get());
        p.set(true);
        EXPECT_EQ(store.GetInt(p.key, -1), 1);
        EXPECT_TRUE(p.get());
        p.set(false);
        // Switching off stores 0 and keeps the key; a removed key would read -1 here.
        EXPECT_EQ(store.GetInt(p.key, -1), 0);
    }
    store.DeleteAll();
    QZ_StatsData::SetDailyRewardStatus(4, true);
    // The day number goes into the key unchanged, so days count from 1, matching the _Daily1 to
    // _Daily7 keys that ResetDailyRewards writes.
    EXPECT_EQ(store.GetInt("_Daily4", -1), 1);
    EXPECT_TRUE(QZ_StatsData::GetDailyRewardStatus(4));
}

}  // namespace
}  // namespace kelvorn
