// Each data-record loader given a broken file, one fault at a time (a
// missing field, a wrong type, an unknown name, a negative count, an empty
// list): one error line names the file and the field, the loader falls back
// by its own rule, the game goes on (a level plays, the daily and wheel
// popups open) and the player's store ends as it does with the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/data/ColorCodeData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/screens/QZ_SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {
namespace fs = std::filesystem;
using ke::Json;

// What one run of the game shows of the records and of the store.
struct GameRun {
    std::vector<std::string> errorLines;
    ke::Color screwColor3;  // colour type 2, the table's Color3
    // Colour type 3, a neighbour that no row breaks, to show that a fault stays with its own
    // colour.
    ke::Color screwColor4;
    std::vector<std::string> featureCovers;
    size_t dailyRewards = 0;
    size_t wheelSegments = 0;
    bool wheelSpins = false;
    std::vector<std::string> roadmapSteps;  // "start-end" in order
    std::vector<std::vector<int>> questSets;  // per set: its id, then its quests' ids
    std::vector<std::string> coinOffers;      // the shop's coin offers, by sku
    size_t otherOffers = 0;                   // every other list and named offer
    bool boardBuilt = false;
    std::map<std::string, std::string> store;  // every player value the run may touch
    // Counts all keys in the store, so it also notices a write to a key that kPlayerKeys does not
    // list.
    size_t storeCount = 0;
};

// The values a run might write: player state, stamps, the daily and wheel
// keys, the feature flags.
const char* const kPlayerKeys[] = {
    "_Energy", "_InfinityEnergy", "_Coins", "_Gems", "_LevelOn", "_ExtraSlot", "_HammerOnGlass", "_ExtraToolBox",
    "_FreezeTime", "_Win_Streak", "_Feature_Shutter", "_Feature_Ice", "_Feature_Bombo", "_Feature_Rope",
    "_Feature_LockKey", "_Feature_TIMED", "_Feature_Pattern", "keyDailyReward", "DailyRewardsParent",
    "DailySpinParent", "LaunchCount", "energyRefil",
};

// Reads each key as int, float and string alike, so the caller need not know which type was
// written. Absent keys are left out, which keeps "never written" distinct from a stored zero.
std::map<std::string, std::string> StoreSnapshot(const ke::PrefStore& store) {
    std::map<std::string, std::string> out;
    for (const char* key : kPlayerKeys)
        if (store.HasKey(key))
            out[key] = std::to_string(store.GetInt(key)) + "/" + std::to_string(store.GetFloat(key)) + "/" + store.GetString(key);
    return out;
}

// A returning player: level 12, coins, two days claimed.
void Seed(ke::PrefStore& store) {
    store.SetInt("_LevelOn", 12);
    store.SetInt("_Coins", 350);
    store.SetInt("keyDailyReward", 2);
    // The stamp lies 52 hours before the clock that Play sets; moving one without the other
    // changes how much time seems to have passed.
    store.SetString("DailyRewardsParent", "2027-01-01T08:00:00.0000000Z");
}

// Passes the seeded values through the same snapshot as a real run, so both sides compare as equal
// strings. Built once, on first use.
const std::map<std::string, std::string>& Seeded() {
    static const std::map<std::string, std::string> seeded = [] {
        ke::PrefStore store;
        store.OpenInMemory();
        Seed(store);
        return StoreSnapshot(store);
    }();
    return seeded;
}

// Reads the installed file directly, so an overlay folder has no effect on it. The overload
// without arguments, further down, returns a whole run of the game instead.
Json Shipped(const std::string& path) {
    std::ifstream in(ke::Resources::InstalledAssetsRoot() / "resources" / (path + ".json"));
    return Json::parse(in);
}

// The returning player meets the game with `brokenText` at `brokenPath`
// in place of the shipped file.
GameRun Play(const std::string& brokenPath = {}, const std::string& brokenText = {}) {
    // Declared before the engine and so destroyed after it: the folder stays in place for as long
    // as the engine may read from it.
    ke::test::TempDir overlay;
    // Without arguments the overlay stays empty and the run shows the shipped data.
    if (!brokenPath.empty()) {
        fs::path file = overlay.path() / (brokenPath + ".json");
        fs::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a loader opens it.
        std::ofstream(file) << brokenText;
    }
    GameRun run;
    // Starts before any record loads and lives past the engine, so errors logged during shutdown
    // are counted too.
    ke::LogCapture log;
    ke::PrefStore store;
    store.OpenInMemory();
    // Installed before the engine exists, so the run works on this in-memory store from its start.
    ke::Prefs::Install(&store);
    {
        // The engine lives in this inner block so that it is gone before the store is read below,
        // and whatever it writes on closing is in the snapshot.
        auto engine = std::make_unique<ke::Engine>();
        // A fixed clock gives every run the same time, without which stored time stamps would
        // differ between a broken and a shipped run.
        engine->UseManualClock(ke::DateTime::Utc(2027, 1, 3, 12));
        Seed(store);
        // The seeded store and the overlay must both be in place before the host and the hub are
        // built, or these could start from an empty player or from the shipped file.
        ke::Resources::SetOverlayFolder(overlay.path());
        BuildGameHost();
        QZ_Commons* hub = BuildHub();
        // Gives the hub time to start; the next line uses two shared instances without a null
        // check.
        ke::test::StepSeconds(1.0f);
        QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_game);
        ke::test::StepSeconds(2.0f);
        // From here on a missing manager or popup just leaves the default in GameRun, so a broken
        // run shows up as a failed comparison and not as a crash.
        if (auto* sm = QZ_ScrewsManager::instance.Get()) run.boardBuilt = !sm->screwsList.empty();
        if (QZ_Popup_Daily7* daily = hub->popupDaily7.Get()) {
            daily->Show();
            ke::test::StepSeconds(0.5f);
            // Counts the entries of the record the popup holds, not the cards it draws.
            run.dailyRewards = daily->dailyBonusData.rewardItems.size();
        }
        if (KQ_SpinWheel* wheel = hub->popupSpinWheel.Get()) {
            wheel->Show();
            ke::test::StepSeconds(0.5f);
            run.wheelSegments = wheel->_data.rewardItems.size();
            // An absent button counts as a wheel that cannot spin.
            run.wheelSpins = wheel->spinButton && wheel->spinButton->interactable;
        }
        if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) {
            // Colour types count from zero while the table's names count from one, so type 2 is
            // Color3 and type 3 is Color4.
            run.screwColor3 = am->GetScrewColor(static_cast<COLOR_TYPE>(2));
            run.screwColor4 = am->GetScrewColor(static_cast<COLOR_TYPE>(3));
            // With no record at all the list stays empty, which reads the same as a record without
            // features.
            if (am->featureData)
                for (const FeatureItem& f : am->featureData->featureItems) run.featureCovers.push_back(ToString(f._cover));
        }
        if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get())
            for (const RoadMap_Item& step : roadmap->_dataSet.rewardItems)
                run.roadmapSteps.push_back(std::to_string(step.startLevel) + "-" + std::to_string(step.endLevel));
        if (QZ_QuestManager* quests = QZ_QuestManager::instance.Get())
            for (const QuestData& set : quests->_questsData) {
                // The set's id comes first, so a set that lost all its quests still shows as a
                // list of one, and quest n sits at position n + 1.
                std::vector<int> ids{set.id};
                for (const Quest_Item& q : set.questItems) ids.push_back(q.id);
                run.questSets.push_back(ids);
            }
        if (QZ_ShopManager* shop = QZ_ShopManager::instance.Get())
            if (const ShopData* offers = shop->shopData.get()) {
                for (const ShopItem& i : offers->coinItems) run.coinOffers.push_back(i.sku_Id);
                // Adds up the list sizes and one for each named offer that is filled in; the
                // comparisons count as 0 or 1. Two bundles and a starter bundle alone would give
                // 3.
                run.otherOffers = offers->bundleItems.size() + offers->dailyItems1.size() + offers->gemItems.size() +
                                  offers->checkPointBundles.size() + !offers->starterBundle1.sku_Id.empty() +
                                  !offers->basicBundle1.sku_Id.empty() + !offers->removeAds.text_info.empty();
            }
        // Closes the scenes while the engine still runs, so that what they write on the way out is
        // part of the result.
        QZ_SceneManager::instance->UnloadAllScenes();
        ke::test::StepSeconds(0.1f);
    }
    run.store = StoreSnapshot(store);
    run.storeCount = store.Count();
    // The store is local, so Prefs must let go of it before this function returns.
    ke::Prefs::Install(nullptr);
    // Keeps errors alone; a warning does not count against the one line each broken record may
    // log.
    for (const ke::LogLine& line : log.Lines())
        if (line.level == ke::LogLevel::Error) run.errorLines.push_back(line.text);
    return run;
}

// The first call plays a whole game and later ones reuse the result. It must not be made from
// inside another Play, as the inner run would end by uninstalling the outer run's store.
const GameRun& Shipped() {
    static const GameRun run = Play();
    return run;
}

// The fallbacks differ in reach. A bad colour, feature, roadmap step, quest or shop offer costs
// just that entry, while one bad daily or wheel entry costs the whole record. The rules for empty
// lists leave that list empty, and SetWithoutQuests keeps the set itself with its id.
enum class Rule { KeepBuiltInColour, SkipEntry, NoFeatures, NoDailyCards, WheelUnbound, SkipStep, NoSteps, SkipQuest, SetWithoutQuests, SkipOffer, NoCoinOffers };

struct Row {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    const char* path;
    // Edits the parsed shipped file in place, so all but the one fault stays valid.
    std::function<void(Json&)> breakIt;
    const char* field;  // how the line names the field
    Rule rule;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The element a row breaks must match the index in its field text. The test also erases fixed
// positions from the expected lists: featureItems[1], roadmap step 1, coin offer 1 and quest 1 of
// set 0. A row aimed at another element therefore needs the matching erase changed as well.
const Row kRows[] = {
    {"ColourMissing", "Data/ScrewColors", [](Json& j) { j.erase("Color3"); }, "Color3: missing", Rule::KeepBuiltInColour},
    {"ColourWrongType", "Data/ScrewColors", [](Json& j) { j["Color3"] = true; }, "Color3: expected", Rule::KeepBuiltInColour},
    {"ColourUnknownName", "Data/ScrewColors", [](Json& j) { j["Color3"] = "teal"; }, "Color3: expected a colour", Rule::KeepBuiltInColour},
    {"ColourNegative", "Data/ScrewColors", [](Json& j) { j["Color3"] = Json::array({-0.5, 0.2, 0.2}); }, "Color3: a channel lies outside 0..1", Rule::KeepBuiltInColour},
    {"ColourEmptyList", "Data/ScrewColors", [](Json& j) { j["Color3"] = Json::array(); }, "Color3: expected a list", Rule::KeepBuiltInColour},

    {"FeatureMissing", "Data/Features", [](Json& j) { j["featureItems"][1].erase("at_Level"); }, "featureItems[1].at_Level: missing", Rule::SkipEntry},
    {"FeatureWrongType", "Data/Features", [](Json& j) { j["featureItems"][1]["at_Level"] = "ten"; }, "featureItems[1].at_Level: expected a whole number", Rule::SkipEntry},
    {"FeatureUnknownName", "Data/Features", [](Json& j) { j["featureItems"][1]["_cover"] = "LAVA"; }, "featureItems[1]._cover: 'LAVA' is not a value", Rule::SkipEntry},
    {"FeatureNegative", "Data/Features", [](Json& j) { j["featureItems"][1]["at_Level"] = -10; }, "featureItems[1].at_Level: -10 is below level 1", Rule::SkipEntry},
    {"FeatureEmptyList", "Data/Features", [](Json& j) { j["featureItems"] = Json::array(); }, "featureItems: empty", Rule::NoFeatures},

    {"DailyMissing", "Data/DailyBonus7", [](Json& j) { j["rewardItems"][2].erase("value"); }, "rewardItems[2].value: missing", Rule::NoDailyCards},
    {"DailyWrongType", "Data/DailyBonus7", [](Json& j) { j["rewardItems"][2]["value"] = "lots"; }, "rewardItems[2].value: expected a whole number", Rule::NoDailyCards},
    {"DailyUnknownName", "Data/DailyBonus7", [](Json& j) { j["rewardItems"][2]["type"] = "DIAMONDS"; }, "rewardItems[2].type: 'DIAMONDS' is not a value", Rule::NoDailyCards},
    {"DailyUnknownNumber", "Data/DailyBonus7", [](Json& j) { j["rewardItems"][2]["type"] = 99; }, "rewardItems[2].type: names no reward kind", Rule::NoDailyCards},
    {"DailyNegative", "Data/DailyBonus7", [](Json& j) { j["rewardItems"][2]["value"] = -50; }, "rewardItems[2].value: -50 is negative", Rule::NoDailyCards},
    {"DailyEmptyList", "Data/DailyBonus7", [](Json& j) { j["rewardItems"] = Json::array(); }, "rewardItems: empty", Rule::NoDailyCards},

    {"WheelMissing", "Data/SpinWheelData", [](Json& j) { j["rewardItems"][3].erase("type"); }, "rewardItems[3].type: missing", Rule::WheelUnbound},
    {"WheelWrongType", "Data/SpinWheelData", [](Json& j) { j["rewardItems"][3]["value"] = Json::array({1}); }, "rewardItems[3].value: expected a whole number", Rule::WheelUnbound},
    {"WheelUnknownName", "Data/SpinWheelData", [](Json& j) { j["rewardItems"][3]["type"] = "JACKPOT"; }, "rewardItems[3].type: 'JACKPOT' is not a value", Rule::WheelUnbound},
    {"WheelUnknownNumber", "Data/SpinWheelData", [](Json& j) { j["rewardItems"][3]["type"] = 99; }, "rewardItems[3].type: names no reward kind", Rule::WheelUnbound},
    {"WheelNegative", "Data/SpinWheelData", [](Json& j) { j["rewardItems"][3]["value"] = -1; }, "rewardItems[3].value: -1 is negative", Rule::WheelUnbound},
    {"WheelEmptyList", "Data/SpinWheelData", [](Json& j) { j["rewardItems"] = Json::array(); }, "rewardItems: empty", Rule::WheelUnbound},

    {"RoadmapMissing", "Data/RoadMap", [](Json& j) { j["rewardItems"][1].erase("endLevel"); }, "rewardItems[1].endLevel: missing", Rule::SkipStep},
    {"RoadmapWrongType", "Data/RoadMap", [](Json& j) { j["rewardItems"][1]["startLevel"] = "five"; }, "rewardItems[1].startLevel: expected a whole number", Rule::SkipStep},
    {"RoadmapUnknownName", "Data/RoadMap", [](Json& j) { j["rewardItems"][1]["type"] = "TROPHY"; }, "rewardItems[1].type: 'TROPHY' is not a value", Rule::SkipStep},
    {"RoadmapUnknownNumber", "Data/RoadMap", [](Json& j) { j["rewardItems"][1]["type"] = 99; }, "rewardItems[1].type: names no reward kind", Rule::SkipStep},
    {"RoadmapNegative", "Data/RoadMap", [](Json& j) { j["rewardItems"][1]["value"] = -30; }, "rewardItems[1].value: -30", Rule::SkipStep},
    {"RoadmapEmptyList", "Data/RoadMap", [](Json& j) { j["rewardItems"] = Json::array(); }, "rewardItems: empty", Rule::NoSteps},

    {"QuestMissing", "Data/Quests", [](Json& j) { j["sets"][0]["questItems"][1]["task"].erase("_target"); }, "set 0, quest 1: task._target: missing", Rule::SkipQuest},
    {"QuestWrongType", "Data/Quests", [](Json& j) { j["sets"][0]["questItems"][1]["task"]["_target"] = "three"; }, "set 0, quest 1: task._target: expected a whole number", Rule::SkipQuest},
    {"QuestUnknownName", "Data/Quests", [](Json& j) { j["sets"][0]["questItems"][1]["task"]["_type"] = "FLY_AWAY"; }, "set 0, quest 1: task._type: 'FLY_AWAY' is not a value", Rule::SkipQuest},
    {"QuestUnknownNumber", "Data/Quests", [](Json& j) { j["sets"][0]["questItems"][1]["reward"]["_type"] = 99; }, "set 0, quest 1: reward._type: names no reward kind", Rule::SkipQuest},
    {"QuestNegative", "Data/Quests", [](Json& j) { j["sets"][0]["questItems"][1]["reward"]["_value"] = -5; }, "set 0, quest 1: reward._value: -5 is negative", Rule::SkipQuest},
    {"QuestEmptyList", "Data/Quests", [](Json& j) { j["sets"][1]["questItems"] = Json::array(); }, "set 1: questItems: empty", Rule::SetWithoutQuests},

    {"ShopMissing", "Data/Shop", [](Json& j) { j["coinItems"][1].erase("_cost"); }, "coinItems[1]._cost: missing", Rule::SkipOffer},
    {"ShopWrongType", "Data/Shop", [](Json& j) { j["coinItems"][1]["_cost"]["_value"] = "ten"; }, "coinItems[1]._cost._value: expected a whole number", Rule::SkipOffer},
    {"ShopUnknownName", "Data/Shop", [](Json& j) { j["coinItems"][1]["_reward"]["_type"] = "RUBIES"; }, "coinItems[1]._reward._type: 'RUBIES' is not a value", Rule::SkipOffer},
    {"ShopUnknownNumber", "Data/Shop", [](Json& j) { j["coinItems"][1]["_reward"]["_type"] = 99; }, "coinItems[1]._reward._type: names no resource kind", Rule::SkipOffer},
    {"ShopNegative", "Data/Shop", [](Json& j) { j["coinItems"][1]["_cost"]["_value"] = -10; }, "coinItems[1]._cost._value: -10 is negative", Rule::SkipOffer},
    {"ShopEmptyList", "Data/Shop", [](Json& j) { j["coinItems"] = Json::array(); }, "coinItems: empty", Rule::NoCoinOffers},
};

class BadDataTest : public ::testing::TestWithParam<Row> {};

// This is the baseline the broken runs are compared with. It has a suite name of its own because
// GoogleTest does not let TEST and TEST_P share one.
TEST(BadDataShipped, TheShippedRecordsPlayWithoutAnErrorLine) {
    const GameRun& run = Shipped();
    // The message is built just when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(run.errorLines.empty()) << run.errorLines.front();
    EXPECT_TRUE(run.boardBuilt);
    EXPECT_EQ(run.featureCovers.size(), 7u);
    EXPECT_EQ(run.dailyRewards, 7u);
    EXPECT_EQ(run.wheelSegments, 8u);
    EXPECT_TRUE(run.wheelSpins);
    // The lower bounds also matter to the rows: these erase element 1 of the steps and offers and
    // index set 1, which needs at least two of each.
    EXPECT_GE(run.roadmapSteps.size(), 3u);
    EXPECT_GE(run.questSets.size(), 2u);
    EXPECT_GE(run.coinOffers.size(), 2u);
}

TEST_P(BadDataTest, OneLineNamesFileAndFieldTheLoaderFallsBackAndTheGameGoesOn) {
    const Row& row = GetParam();
    Json broken = Shipped(row.path);
    // Breaks a fresh copy parsed for this row alone, so no fault carries over to the next.
    row.breakIt(broken);
    GameRun run = Play(row.path, broken.dump(1));
    const GameRun& shipped = Shipped();

    // A failure shows the second line, the unexpected one, or says that there was none. Stopping
    // here keeps errorLines[0] below valid.
    ASSERT_EQ(run.errorLines.size(), 1u) << (run.errorLines.empty() ? std::string("no line") : run.errorLines[1]);
    const std::string& line = run.errorLines[0];
    EXPECT_NE(line.find(std::string(row.path) + ".json"), std::string::npos) << line;
    // The row's text need be just a part of the line, so "Color3: expected" matches whatever
    // follows it.
    EXPECT_NE(line.find(row.field), std::string::npos) << line;

    // The game goes on; the player's values stay, and the run writes nothing
    // the shipped data would not (a skipped feature may leave its flag unset).
    EXPECT_TRUE(run.boardBuilt);
    // A missing key reads as an empty string, which never equals a snapshot value, since those
    // always contain slashes. A lost player value therefore fails here.
    for (const auto& [key, value] : Seeded()) EXPECT_EQ(run.store[key], value) << key;
    // Checks one direction alone: what the run stored must also be in the shipped run with the
    // same value, but a key may be absent.
    for (const auto& [key, value] : run.store) {
        auto it = shipped.store.find(key);
        EXPECT_TRUE(it != shipped.store.end() && it->second == value) << key << " = " << value;
    }
    bool featureRow = row.rule == Rule::SkipEntry || row.rule == Rule::NoFeatures;
    // The other rows must match both ways, and the count extends this to keys outside the
    // snapshot.
    if (!featureRow) {
        EXPECT_EQ(run.store, shipped.store);
        EXPECT_EQ(run.storeCount, shipped.storeCount);
    }

    // Each loader's own rule; what the fault does not touch reads as shipped.
    std::vector<std::string> featuresLeft = shipped.featureCovers;
    // The expected lists start as copies of the shipped ones and lose exactly what the row broke.
    std::vector<std::string> stepsLeft = shipped.roadmapSteps;
    std::vector<std::vector<int>> setsLeft = shipped.questSets;
    switch (row.rule) {
        case Rule::KeepBuiltInColour:
            // A default-constructed table holds the built-in colours. Color3 must come from there
            // while Color4 still comes from the file.
            EXPECT_EQ(run.screwColor3, ColorCodeData{}.Color3);
            EXPECT_EQ(run.screwColor4, shipped.screwColor4);
            EXPECT_EQ(run.featureCovers, shipped.featureCovers);
            break;
        case Rule::SkipEntry:
            featuresLeft.erase(featuresLeft.begin() + 1);
            EXPECT_EQ(run.featureCovers, featuresLeft);
            break;
        case Rule::NoFeatures: EXPECT_TRUE(run.featureCovers.empty()); break;
        // A single bad entry drops the list from seven to none. The wheel, which has its own file,
        // must keep its segments.
        case Rule::NoDailyCards:
            EXPECT_EQ(run.dailyRewards, 0u);
            EXPECT_EQ(run.wheelSegments, shipped.wheelSegments);
            break;
        case Rule::WheelUnbound:
            EXPECT_EQ(run.wheelSegments, 0u);
            // With no segments to land on, the button must not accept a spin.
            EXPECT_FALSE(run.wheelSpins);
            EXPECT_EQ(run.dailyRewards, shipped.dailyRewards);
            break;
        case Rule::SkipStep:
            stepsLeft.erase(stepsLeft.begin() + 1);
            EXPECT_EQ(run.roadmapSteps, stepsLeft);
            break;
        case Rule::NoSteps: EXPECT_TRUE(run.roadmapSteps.empty()); break;
        // Position 0 holds the set's id, so quest 1 is at position 2: {id, q0, q1, q2} becomes
        // {id, q0, q2}.
        case Rule::SkipQuest:
            // The set keeps its place and its other quests; no set moves.
            setsLeft[0].erase(setsLeft[0].begin() + 2);
            EXPECT_EQ(run.questSets, setsLeft);
            break;
        case Rule::SetWithoutQuests:
            // Leaves just the id: the set is still listed, with no quests.
            setsLeft[1].resize(1);
            EXPECT_EQ(run.questSets, setsLeft);
            break;
        case Rule::SkipOffer:
        case Rule::NoCoinOffers: break;  // below, with every row
    }
    // Checked for every row, so a fault in another file that disturbed the shop would show here as
    // well.
    std::vector<std::string> offersLeft = shipped.coinOffers;
    if (row.rule == Rule::SkipOffer) {
        offersLeft.erase(offersLeft.begin() + 1);
        EXPECT_EQ(run.coinOffers, offersLeft);
    } else if (row.rule == Rule::NoCoinOffers) {
        EXPECT_TRUE(run.coinOffers.empty());
    } else {
        EXPECT_EQ(run.coinOffers, shipped.coinOffers);
    }
    // Holds for the shop rows too: a bad or empty coin list must leave the other offers alone.
    EXPECT_EQ(run.otherOffers, shipped.otherOffers);
    // The rules left out here and in the next two checks had their own expectation in the switch;
    // for all the others these records must read as shipped.
    if (row.rule != Rule::SkipQuest && row.rule != Rule::SetWithoutQuests) {
        EXPECT_EQ(run.questSets, shipped.questSets);
    }
    if (row.rule != Rule::SkipStep && row.rule != Rule::NoSteps) {
        EXPECT_EQ(run.roadmapSteps, shipped.roadmapSteps);
    }
    if (row.rule != Rule::KeepBuiltInColour) {
        EXPECT_EQ(run.screwColor3, shipped.screwColor3);
    }
}

// Uses the row's name as the suffix, so a single case can be picked with a filter such as
// *ColourMissing.
INSTANTIATE_TEST_SUITE_P(Records, BadDataTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorn
