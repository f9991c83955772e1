// The player's store under kills: plays a scripted session (PlayerSession)
// headless on a data folder and journals every change of the store, or, with
// --check, reopens that folder after the process was killed and says whether
// the database is sound and holds every journalled value. scripts/kill_test
// runs the two in turn.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/PlayerSession.h"
#include "game/authoring/offline/PrefsJournal.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {

namespace fs = std::filesystem;
using kelvorn::JournalReading;

constexpr const char* kUsage =
    "kill_session --data-dir DIR [--rounds N] [--check]\n"
    "  --data-dir  the player's data folder; the journal is DIR/journal.txt\n"
    "  --rounds    rounds of the session to play (default 1000)\n"
    "  --check     play nothing: check DIR's store against the journal";

constexpr const char* kJournal = "journal.txt";

// Every launch after a kill carries the session's wall clock on from the
// rounds the journal says were begun, so stamps never lie in its future.
ke::DateTime StartOfRun(const JournalReading& journal) {
    int rounds = 0;
    for (const std::string& m : journal.marks) rounds += m.rfind("round ", 0) == 0;
    return kelvorn::PlayerSessionOptions{}.startUtc + ke::TimeSpan::FromHours(double(rounds) * kelvorn::kRoundHours) +
           ke::TimeSpan::FromSeconds(60);
}

int Play(const fs::path& dir, int rounds) {
    JournalReading before = kelvorn::ReadPrefsJournal(dir / kJournal);
    int runs = 0;
    for (const std::string& m : before.marks) runs += m.rfind("run ", 0) == 0;

    kelvorn::PrefsJournal journal;
    if (!journal.Open(dir / kJournal)) return 1;
    journal.Mark("run " + std::to_string(runs + 1));
    ke::PrefStore store;
    store.SetWatcher([&journal](const ke::PrefStore::Change& c) { journal.Note(c); });
    if (!store.Open(dir)) {
        std::fprintf(stderr, "kill_session: the store in %s does not take writes\n", dir.c_str());
        return 1;
    }
    ke::Prefs::Install(&store);

    kelvorn::PlayerSessionOptions options;
    options.rounds = rounds;
    options.startUtc = StartOfRun(before);
    options.mark = [&journal](std::string_view text) { journal.Mark(text); };
    kelvorn::PlayerSessionResult r = kelvorn::PlayScriptedSession(options);

    store.Flush();
    ke::Prefs::Install(nullptr);
    std::printf("kill_session: run %d: %d rounds, %d won, %d lost, %d continues, %d daily claims, %d purchases, %d quest claims%s%s\n",
                runs + 1, r.rounds, r.won, r.lost, r.continuesBought, r.dailyClaims, r.purchases, r.questClaims, r.stuck.empty() ? "" : "; stuck: ",
                r.stuck.c_str());
    return r.stuck.empty() ? 0 : 1;
}

int Check(const fs::path& dir) {
    int faults = 0;
    auto fault = [&](const std::string& why) {
        ++faults;
        std::printf("kill_session: FAULT %s\n", why.c_str());
    };
    const JournalReading journal = kelvorn::ReadPrefsJournal(dir / kJournal);

    // SQLite itself reads a copy first, exactly as the kill left the files:
    // a reopen through the store would set a damaged file aside unseen.
    const fs::path copy = dir / "check-copy";
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::create_directories(copy);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = dir / (std::string(ke::PrefStore::kFileName) + suffix);
        if (fs::exists(from)) fs::copy_file(from, copy / from.filename());
    }
    std::map<std::string, ke::PrefStore::Value> rows;
    std::string error;
    if (!kelvorn::ReadStoreRows(copy / ke::PrefStore::kFileName, rows, error)) fault(error);
    fs::remove_all(copy, ec);
    for (const std::string& f : kelvorn::CompareWithJournal(journal, rows)) fault(f);

    // Then the store opens the folder as the next launch will: nothing set
    // aside, every row read back as SQLite read it.
    {
        ke::LogCapture quiet;
        ke::PrefStore store;
        store.Open(dir);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("prefs-corrupt-", 0) == 0)
                fault("the store set " + entry.path().filename().string() + " aside");
        for (const auto& [key, value] : rows) {
            std::optional<ke::PrefStore::Value> read;
            if (std::holds_alternative<int>(value) && store.HasKey(key)) read = store.GetInt(key, ~std::get<int>(value));
            else if (std::holds_alternative<float>(value) && store.HasKey(key)) read = store.GetFloat(key, -1.0f);
            else if (store.HasKey(key)) read = store.GetString(key);
            if (read != std::optional<ke::PrefStore::Value>(value))
                fault("the store reads \"" + key + "\" as " + kelvorn::DescribePrefValue(read) + ", the file holds " +
                      kelvorn::DescribePrefValue(value));
        }
        if (store.Count() != rows.size())
            fault("the store reads " + std::to_string(store.Count()) + " values, the file holds " + std::to_string(rows.size()));
    }
    std::printf("kill_session: check: %zu values, %d journal lines (%d cut), %d faults\n", rows.size(), journal.lines,
                journal.cutLines, faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> dir;
    int rounds = 1000;
    bool check = false;
    kelvorn::ToolArgs args("kill_session", kUsage);
    args.Option("--data-dir", dir).Option("--rounds", rounds).Flag("--check", check);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    if (!dir) return args.Fail("--data-dir is needed");
    if (rounds < 1) return args.Fail("--rounds is 1 or more");
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (check) return Check(*dir);
    kelvorn::RegisterGameContent();
    ke::Log::SetPrintLevel(ke::LogLevel::Warning);
    return Play(*dir, rounds);
}
