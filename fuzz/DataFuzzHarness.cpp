/*
 * Feeds one input to the game's own reading code and turns a broken rule into a sentence in the
 * result. Run hands the bytes to RunRecord, RunStamp or RunStore, then adds its own checks on the
 * error lines logged meanwhile. Records and stores are met as files under scratch_, while a stamp
 * goes through an in-memory store. The overlay folder is set by static calls, so two harnesses
 * alive at once would share it. An empty string from a Run method means that no rule was broken.
 */
#include "fuzz/DataFuzzHarness.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/art/GameContent.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_Timer.h"
#include "game/data/ColorCodeData.h"
#include "game/data/DailyBonus7.h"
#include "game/data/FeatureData.h"
#include "game/data/QuestData.h"
#include "game/data/RoadMap_Data.h"
#include "game/data/ShopData.h"
#include "game/data/SpinWheelData.h"

namespace kelvorn {
namespace fs = std::filesystem;

const std::vector<DataFuzzPathInfo>& DataFuzzPaths() {
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const std::vector<DataFuzzPathInfo> paths = {
        {DataFuzzPath::Colours, "colours"},      {DataFuzzPath::Features, "features"},
        {DataFuzzPath::DailyRewards, "daily"},   {DataFuzzPath::SpinWheel, "wheel"},
        {DataFuzzPath::RoadMap, "roadmap"},      {DataFuzzPath::Quests, "quests"},
        {DataFuzzPath::Shop, "shop"},            {DataFuzzPath::Stamp, "stamp"},
        {DataFuzzPath::Store, "store"},
    };
    return paths;
}

std::optional<DataFuzzPath> DataFuzzPathNamed(std::string_view name) {
    // The match is exact, case included: "wheel" gives SpinWheel, while "Wheel" gives no path.
    for (const DataFuzzPathInfo& p : DataFuzzPaths())
        if (name == p.name) return p.path;
    return std::nullopt;
}

namespace {

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    // An output stream does not create folders, so the parent has to exist before the file is
    // opened.
    fs::create_directories(file.parent_path(), ec);
    // Binary mode keeps line ends as they came, and trunc drops the previous input. The stream is
    // a temporary, so the file is closed and flushed when this statement ends and a loader can
    // read it straight away.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where the fuzzed record goes; the loaders read it from the overlay.
constexpr std::string_view kRecordPath = "Data/Fuzzed";

}  // namespace

DataFuzzHarness::DataFuzzHarness(fs::path scratch) : scratch_(std::move(scratch)) {
    RegisterGameContent();  // the records name the game's sprites
    engine_ = std::make_unique<ke::Engine>();
    // The clock is pinned, so a saved input gives the same countdowns and day counts whenever it
    // is replayed.
    engine_->UseManualClock(ke::DateTime::Utc(2027, 1, 3, 12));
    ke::Resources::SetOverlayFolder(scratch_ / "overlay");
}

DataFuzzHarness::~DataFuzzHarness() {
    // Detached before the folder is deleted below, so that resource lookups no longer point into
    // it.
    ke::Resources::SetOverlayFolder(std::nullopt);
    // Ended by hand because members are destroyed after the destructor body, which would be after
    // the folders are gone.
    engine_.reset();
    // With an error code, remove_all reports a file system failure here instead of throwing out of
    // a destructor.
    std::error_code ec;
    fs::remove_all(scratch_ / "overlay", ec);
    fs::remove_all(scratch_ / "store", ec);
}

DataRunResult DataFuzzHarness::Run(DataFuzzPath path, const uint8_t* data, size_t size) {
    // The length is given explicitly, so zero bytes inside the input survive.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DataRunResult result;
    // Opened before the dispatch, because the error count, the first error and the line checks
    // below are all taken from it.
    ke::LogCapture log;
    switch (path) {
        case DataFuzzPath::Stamp: result.finding = RunStamp(bytes); break;
        case DataFuzzPath::Store: result.finding = RunStore(bytes); break;
        // Takes the seven record paths; RunRecord tells them apart.
        default: result.finding = RunRecord(path, bytes); break;
    }
    result.errorLines = log.Count(ke::LogLevel::Error);
    // Filled in even when there is no finding, so a caller can show the log's view beside the
    // verdict.
    for (const ke::LogLine& line : log.Lines())
        if (line.level == ke::LogLevel::Error) {
            result.firstError = line.text;
            break;
        }
    // The quest sets and the offer catalogue say each fault on its own line
    // (every quest or offer left out is worth its line); the other loaders
    // sum a file up in one.
    if (result.finding.empty() && (path == DataFuzzPath::Quests || path == DataFuzzPath::Shop)) {
        // The loop runs to the end, so with several such lines the last one becomes the finding.
        // The name looked for is "Data/Fuzzed.json".
        for (const ke::LogLine& line : log.Lines())
            if (line.level == ke::LogLevel::Error && line.text.find(std::string(kRecordPath) + ".json") == std::string::npos)
                result.finding = "an error line that does not name the file: " + line.text;
    } else if (result.finding.empty() && result.errorLines > 1 && path != DataFuzzPath::Store) {
        // Two or more lines break the rule here, whether or not the record gave anything. Store is
        // left out because RunStore counts the lines of the opening step itself.
        result.finding = fmt::format("{} error lines for one input", result.errorLines);
    }
    return result;
}

std::string DataFuzzHarness::RunRecord(DataFuzzPath path, const std::string& bytes) {
    // The file gets the .json ending, while the loaders below are given the bare resource path.
    WriteFile(scratch_ / "overlay" / (std::string(kRecordPath) + ".json"), bytes);
    // A second capture, opened after the file is written, so that the count at the end covers the
    // loading and checking alone.
    ke::LogCapture log;
    // Stays false for Colours: that path is judged by the colours it yields and not by the rule on
    // empty records at the end.
    bool gaveNothing = false;
    switch (path) {
        case DataFuzzPath::Colours: {
            ColorCodeData colours = ColorCodeData::Load(kRecordPath);
            // Every colour type still has a colour a screw can show.
            for (int n = 1; n <= ColorCodeData::kCount; ++n) {
                ke::Color c = colours.Get(n);
                // Written as a negated "inside" test so that NaN is caught: each comparison with
                // NaN is false, which makes the whole condition true. A plain test for below 0 or
                // above 1 would let it through.
                if (!(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a >= 0 && c.a <= 1))
                    return fmt::format("colour {} lies outside 0..1", n);
            }
            break;
        }
        case DataFuzzPath::Features: {
            FeatureData features = FeatureData::Load(kRecordPath);
            // Starting at 1 also rejects a first feature at level 0 or below. Equal levels pass:
            // 3, 3, 5 is fine, while 3, 2 reports level 2 after level 3.
            int last = 1;
            for (const FeatureItem& f : features.featureItems) {
                if (f.at_Level < last) return fmt::format("a feature at level {} after level {}", f.at_Level, last);
                last = f.at_Level;
            }
            gaveNothing = features.featureItems.empty();
            break;
        }
        case DataFuzzPath::DailyRewards: {
            DailyBonus7 daily = DailyBonus7::Load(kRecordPath);
            // Order is asked only of a list that has items; an empty one is left to the error line
            // rule below.
            if (!daily.rewardItems.empty() && !daily.Valid()) return "daily rewards kept out of card order";
            for (const DailyRewardItem& r : daily.rewardItems)
                if (r.value < 0) return "a daily reward kept a negative value";
            gaveNothing = daily.rewardItems.empty();
            break;
        }
        case DataFuzzPath::SpinWheel: {
            SpinWheelData wheel = SpinWheelData::Load(kRecordPath);
            for (const SpinWheel_Item& s : wheel.rewardItems)
                if (s.value < 0 || s.index < 0) return "a wheel segment kept a negative number";
            gaveNothing = wheel.rewardItems.empty();
            break;
        }
        case DataFuzzPath::RoadMap: {
            RoadMap_Data roadmap = RoadMap_Data::Load(kRecordPath);
            // Every step kept can be shown and paid, and no two share a claimed flag.
            for (size_t i = 0; i < roadmap.rewardItems.size(); ++i) {
                // Problem answers with a text, and an empty one means that the step is good.
                if (!RoadMap_Data::Problem(roadmap.rewardItems[i]).empty()) return "a faulty roadmap step was kept";
                // Comparing with earlier steps only meets each pair once: for three steps, 1 with
                // 0, then 2 with 0 and 2 with 1.
                for (size_t k = 0; k < i; ++k)
                    if (roadmap.rewardItems[k].SameRange(roadmap.rewardItems[i])) return "two roadmap steps share a range";
            }
            gaveNothing = roadmap.rewardItems.empty();
            break;
        }
        case DataFuzzPath::Quests: {
            // Every set is kept in its place (the active one is stored by index);
            // a quest kept can be earned and pays no negative amount.
            std::vector<QuestData> sets = QuestData::LoadSets(kRecordPath);
            for (size_t i = 0; i < sets.size(); ++i)
                for (const Quest_Item& q : sets[i].questItems)
                    if (!QuestData::ItemProblem(q, static_cast<int>(i)).empty()) return "a faulty quest was kept";
            // This looks at the sets and not at their quests, so a set that lost all its quests
            // still counts as something.
            gaveNothing = sets.empty();
            break;
        }
        case DataFuzzPath::Shop: {
            // As the shop takes it: read offer by offer, then the catalogue's own checks.
            ShopData shop = WithoutFaultyOffers(ShopData::Load(kRecordPath), {}, std::string(kRecordPath) + ".json");
            // Zero is allowed; only amounts below it count as faulty.
            auto negative = [](const ShopBase& b) { return b._value < 0; };
            for (const auto* items : {&shop.dailyItems1, &shop.gemItems, &shop.coinItems})
                for (const ShopItem& i : *items)
                    if (negative(i._cost) || negative(i._reward)) return "an offer with a negative amount was kept";
            for (const ShopOffersItem& b : shop.bundleItems)
                for (const ShopBase& r : b._rewardBundles)
                    if (negative(r) || negative(b._cost)) return "a bundle with a negative amount was kept";
            // All six parts must be empty. A file that fills nothing but removeAds.text_info still
            // gave something.
            gaveNothing = shop.coinItems.empty() && shop.gemItems.empty() && shop.dailyItems1.empty() && shop.bundleItems.empty() &&
                          shop.checkPointBundles.empty() && shop.removeAds.text_info.empty();
            break;
        }
        // Reached only by Stamp or Store, which Run sends elsewhere.
        default: return "not a record path";
    }
    // A record that gives nothing must say why: once, or (the loaders that
    // give each fault its line) at least once.
    const bool lineEach = path == DataFuzzPath::Quests || path == DataFuzzPath::Shop;
    const int lines = log.Count(ke::LogLevel::Error);
    // With nothing loaded, a wheel file fails on 0 or 2 lines and passes on 1, while a quest file
    // fails on 0 and passes on 3.
    if (gaveNothing && (lineEach ? lines < 1 : lines != 1))
        return fmt::format("no record, and {} error lines", lines);
    return {};
}

std::string DataFuzzHarness::RunStamp(const std::string& bytes) {
    ke::DateTime parsed;
    // The answer is kept, since the time manager has to agree with it further down.
    bool ok = ke::DateTime::TryParse(bytes, parsed);
    if (ok) {
        // What the game saves is what it reads back.
        std::string printed = parsed.ToIsoString();
        ke::DateTime again;
        if (!ke::DateTime::TryParse(printed, again)) return "a parsed stamp prints as '" + printed + "', which does not parse";
        if (again != parsed) return "a parsed stamp does not print back to the same instant";
    }
    // The stamp as the time manager meets it in the store, through every reader of a stamp.
    ke::PrefStore store;
    // A fresh store in memory for each call keeps the stamp of one input from reaching the next.
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    {
        QZ_TimeManager* tm = QZ_TimeManager::Instance();
        // The raw bytes are saved even when they did not parse, because a refused stamp must read
        // back as no time at all.
        ke::Prefs::SetString("FuzzedStamp", bytes);
        std::optional<ke::DateTime> saved = tm->GetSavedTime("FuzzedStamp");
        if (saved.has_value() != ok) return "the time manager and the parser disagree on a stamp";
        // Tries a day, a quarter of an hour and no time at all.
        for (auto [hours, minutes] : {std::pair{24, 0}, std::pair{0, 15}, std::pair{0, 0}}) {
            ke::TimeSpan left = tm->GetTimeRemaining("FuzzedStamp", hours, minutes);
            // A countdown still running shows no negative number.
            if (left <= ke::TimeSpan::Zero()) continue;
            std::string text = QZ_Timer::FormatTimeLeft(left);
            if (text.find('-') != std::string::npos) return "a countdown shows '" + text + "'";
        }
        (void)tm->Days_GamePlayed("FuzzedStamp");
        tm->RemoveTime("FuzzedStamp");
    }
    ke::Prefs::Install(nullptr);
    return {};
}

std::string DataFuzzHarness::RunStore(const std::string& bytes) {
    fs::path dir = scratch_ / "store";
    std::error_code ec;
    // Clears the whole folder and not just the database, so that files left beside it by the last
    // input cannot mix with this one.
    fs::remove_all(dir, ec);
    WriteFile(dir / ke::PrefStore::kFileName, bytes);
    ke::LogCapture log;
    {
        // The block ends this store's life before the second one opens the same folder, so the
        // last check sees what reached the disk.
        ke::PrefStore store;
        bool onDisk = store.Open(dir);
        // Counted at once, before the reads and the write below can add lines of their own.
        int openErrors = log.Count(ke::LogLevel::Error);
        if (openErrors > 1) return fmt::format("opening a damaged store wrote {} error lines", openErrors);
        if (!onDisk && openErrors == 0) return "the store stays in memory without a line saying why";
        // What the game reads at start, then a write of a value.
        (void)store.GetInt("_LevelOn", 1);
        (void)store.GetString("DailySpinParent");
        (void)store.GetFloat("MusicVolume", 1.0f);
        // The input may already hold "FuzzProbe", in which case the write replaces it and the
        // count stays equal. Only a smaller count is a loss.
        size_t before = store.Count();
        if (!store.SetInt("FuzzProbe", 7)) return "a store that opened refuses a write";
        if (store.GetInt("FuzzProbe") != 7) return "a written value does not read back";
        if (store.Count() < before) return "a write lost other values";
        // A store held in memory has no file to check or reopen, so its run ends here.
        if (!onDisk) return {};
        if (!store.CheckIntegrity()) return "the store fails its integrity check after a write";
    }
    // The game's fallback is a sound store on disk: the value is there next time.
    ke::PrefStore reopened;
    if (!reopened.Open(dir)) return "the store the game fell back on does not open again";
    if (reopened.GetInt("FuzzProbe") != 7) return "a value written to the store is lost on reopening";
    return {};
}

}  // namespace kelvorn
