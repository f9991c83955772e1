#pragma once
// A record of what the player's store was asked and what it took, kept by a
// process that may be killed at any moment, and what that record says the
// store's file must hold afterwards.
//
// One line per change the store heard (ke::PrefStore::Change): "+" when the
// database is asked, "=" once it has taken it, with the key and the value.
// Each line goes to the file in one write, with nothing buffered in the
// process, so a killed process leaves every line it finished; a line cut
// short is one whose change had not been asked yet. Lines starting "#" are
// the writer's own marks.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace kelvorn {

class PrefsJournal {
public:
    PrefsJournal() = default;
    ~PrefsJournal();
    PrefsJournal(const PrefsJournal&) = delete;
    PrefsJournal& operator=(const PrefsJournal&) = delete;

    // Appends to `file` (made when missing). A last line left cut short by a
    // killed writer is ended first, spoilt, so it stays a line of its own
    // that is never read as a change.
    bool Open(const std::filesystem::path& file);
    void Note(const ke::PrefStore::Change& change);
    void Mark(std::string_view text);

private:
    void WriteLine(const std::string& line);
    int fd_ = -1;
};

// What one key of the store may hold: the value of its last change taken
// (none: absent), or one of the values of changes asked after it that were
// never heard taken (a change under way when the process died).
struct JournalKey {
    std::optional<ke::PrefStore::Value> taken;
    std::vector<std::optional<ke::PrefStore::Value>> underWay;
};

struct JournalReading {
    std::map<std::string, JournalKey> keys;
    std::vector<std::string> marks;
    int lines = 0;      // whole lines read
    int cutLines = 0;   // lines left unfinished or unreadable
};

JournalReading ReadPrefsJournal(const std::filesystem::path& file);

// The store's rows, each checked against the journal: one text per key that
// holds neither its last taken value nor a value under way, and per row the
// journal never named. Empty: the store holds what the journal says.
std::vector<std::string> CompareWithJournal(const JournalReading& journal,
                                            const std::map<std::string, ke::PrefStore::Value>& rows);

// Opens the store's file with SQLite itself (not through the store, which
// would set a damaged file aside), runs its full integrity check and reads
// every row. False with the reason when the file fails either.
bool ReadStoreRows(const std::filesystem::path& file, std::map<std::string, ke::PrefStore::Value>& rows, std::string& error);

std::string DescribePrefValue(const std::optional<ke::PrefStore::Value>& value);

}  // namespace kelvorn
