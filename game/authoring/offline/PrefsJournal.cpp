/*
 * Writes store changes as tab-separated lines to an append-only file, and later checks a SQLite
 * file against them. Open gets a descriptor, after which Note and Mark each build one escaped line
 * and hand it to WriteLine. Reading works from the files alone: ReadPrefsJournal folds the lines,
 * in order, into the values each key may hold, ReadStoreRows loads the rows, and
 * CompareWithJournal sets the two side by side. Writer and reader share the line layout, so a
 * change to the fields in Note needs the same change in the reader.
 */
#include "game/authoring/offline/PrefsJournal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <set>

#include "engine/core/Log.h"

namespace kelvorn {
namespace fs = std::filesystem;
using Value = ke::PrefStore::Value;
using Kind = ke::PrefStore::Change::Kind;

namespace {

// Keys and texts may hold anything: the field separator and line ends are escaped.
std::string Escape(std::string_view s) {
    // The backslash is escaped too, or a text holding a real backslash and a t would read back as
    // a tab.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Undoes Escape. A lone backslash at the end, or an escape that Escape never writes, gives no
// value, and the reader then refuses a change line.
std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Empty fields are kept, so a set of an empty text still has its five fields, and there is always
// at least one field, so the reader can look at f[0]. The views point into the caller's line and
// must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The whole text must be a number: an empty one, or anything left over after the digits, gives no
// value. The copy is there because strtol and strtof need a terminated string.
std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    if (type == "i") {
        // strtol only sets errno on failure, hence the reset above. The range test then turns away
        // what fits a long but not an int, such as 2147483648.
        long v = std::strtol(s.c_str(), &end, 10);
        if (s.empty() || *end || errno || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return std::optional<Value>(std::in_place, std::in_place_type<int>, static_cast<int>(v));
    }
    if (type == "f") {
        float v = std::strtof(s.c_str(), &end);
        if (s.empty() || *end) return std::nullopt;
        return std::optional<Value>(std::in_place, std::in_place_type<float>, v);
    }
    if (type == "s") {
        std::optional<std::string> u = Unescape(text);
        if (!u) return std::nullopt;
        return std::optional<Value>(std::in_place, std::in_place_type<std::string>, std::move(*u));
    }
    return std::nullopt;
}

// Two absent values are the same, and the type counts as well as the number: int 1 and float 1
// differ. The index test must stay ahead of std::get, which throws when b holds another type.
bool Same(const std::optional<Value>& a, const std::optional<Value>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->index() != b->index()) return false;
    // Floats compare by value as the store reads them back (0.0 and -0.0 alike).
    if (const float* f = std::get_if<float>(&*a)) return *f == std::get<float>(*b);
    return *a == *b;
}

}  // namespace

std::string DescribePrefValue(const std::optional<Value>& value) {
    if (!value) return "absent";
    if (const int* i = std::get_if<int>(&*value)) return fmt::format("int {}", *i);
    if (const float* f = std::get_if<float>(&*value)) return fmt::format("float {}", *f);
    return fmt::format("text \"{}\"", Escape(std::get<std::string>(*value)));
}

PrefsJournal::~PrefsJournal() {
    if (fd_ >= 0) ::close(fd_);
}

// May be called again for another file, as the old descriptor is closed first. After a failed open
// fd_ is negative, and WriteLine drops whatever it is given.
bool PrefsJournal::Open(const fs::path& file) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        ke::Log::Error("Journal: cannot open {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && st.st_size > 0) {
        char last = '\n';
        // fd_ is open for writing only, so the last byte is read through a second descriptor. If
        // that fails, last counts as a newline and nothing is added.
        int rd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (rd >= 0) {
            if (::pread(rd, &last, 1, st.st_size - 1) != 1) last = '\n';
            ::close(rd);
        }
        // A field too many: however far the cut line got, it no longer reads
        // as a change (its change was never asked).
        if (last != '\n') WriteLine("\t~");
    }
    return true;
}

void PrefsJournal::WriteLine(const std::string& line) {
    if (fd_ < 0) return;
    const std::string whole = line + '\n';
    size_t done = 0;
    // write may take only part of the line, so the loop goes on from done. An interrupted call is
    // simply tried again; other failures are logged and given up.
    while (done < whole.size()) {
        ssize_t n = ::write(fd_, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ke::Log::Error("Journal: write failed: {}", std::strerror(errno));
            return;
        }
        done += static_cast<size_t>(n);
    }
}

// The reader tells lines apart by their field counts: five for a set, three for a delete, two for
// a clear. For a set, c.value must point to a value.
void PrefsJournal::Note(const ke::PrefStore::Change& c) {
    std::string line = c.done ? "=" : "+";
    switch (c.kind) {
        case Kind::Set: {
            line += "\tset\t" + Escape(c.key);
            if (const int* i = std::get_if<int>(c.value)) line += fmt::format("\ti\t{}", *i);
            else if (const float* f = std::get_if<float>(c.value)) line += fmt::format("\tf\t{}", *f);
            else line += "\ts\t" + Escape(std::get<std::string>(*c.value));
            break;
        }
        case Kind::Delete: line += "\tdel\t" + Escape(c.key); break;
        case Kind::DeleteAll: line += "\tclear"; break;
    }
    WriteLine(line);
}

void PrefsJournal::Mark(std::string_view text) { WriteLine("#\t" + Escape(text)); }

// Replays the journal from the top, so later lines overrule earlier ones. For a key set to 5 and
// taken, then asked to become 6, the entry ends with taken 5 and 6 under way: the store may hold
// either.
JournalReading ReadPrefsJournal(const fs::path& file) {
    JournalReading r;
    std::ifstream in(file, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) {
            // Cut short by the kill: its change was not asked yet.
            ++r.cutLines;
            break;
        }
        std::string_view line(all.data() + start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::vector<std::string_view> f = Fields(line);
        if (f[0] == "#" && f.size() == 2) {
            if (std::optional<std::string> mark = Unescape(f[1])) r.marks.push_back(*mark);
            ++r.lines;
            continue;
        }
        const bool asked = f[0] == "+", taken = f[0] == "=";
        std::optional<std::string> key = f.size() >= 3 ? Unescape(f[2]) : std::nullopt;
        std::optional<Value> value;
        bool ok = (asked || taken) && f.size() >= 2;
        if (ok && f[1] == "set") {
            // The size test comes first, so f[3] and f[4] are read only when they exist.
            ok = f.size() == 5 && key && (value = ParseValue(f[3], f[4])).has_value();
        } else if (ok && f[1] == "del") {
            ok = f.size() == 3 && key;
        } else if (ok && f[1] == "clear") {
            ok = f.size() == 2;
        } else {
            ok = false;
        }
        if (!ok) {
            ++r.cutLines;
            continue;
        }
        ++r.lines;
        // A clear names no key, so it acts on the keys met so far: once taken, each becomes absent
        // with nothing under way; while only asked, absent is added to what each may hold.
        if (f[1] == "clear") {
            for (auto& [k, entry] : r.keys) {
                if (taken) entry = JournalKey{};
                else entry.underWay.push_back(std::nullopt);
            }
            continue;
        }
        // A taken change replaces the whole entry, which also drops the values asked before it,
        // its own "+" line among them. For a delete the value is empty, so the key counts as
        // absent.
        JournalKey& entry = r.keys[*key];
        if (taken) entry = JournalKey{value, {}};
        else entry.underWay.push_back(value);
    }
    return r;
}

// Starts from the journal's keys so that a value lost from the store is found too, although it has
// no row. The second loop then catches rows under keys the journal lacks.
std::vector<std::string> CompareWithJournal(const JournalReading& journal, const std::map<std::string, Value>& rows) {
    std::vector<std::string> faults;
    for (const auto& [key, entry] : journal.keys) {
        auto row = rows.find(key);
        std::optional<Value> held = row == rows.end() ? std::nullopt : std::optional<Value>(row->second);
        if (Same(held, entry.taken)) continue;
        bool underWay = false;
        for (const std::optional<Value>& v : entry.underWay) underWay = underWay || Same(held, v);
        if (underWay) continue;
        faults.push_back(fmt::format("\"{}\" holds {}, the journal's last taken value is {}", Escape(key), DescribePrefValue(held),
                                     DescribePrefValue(entry.taken)));
    }
    for (const auto& [key, value] : rows)
        if (!journal.keys.count(key))
            faults.push_back(fmt::format("\"{}\" holds {}, which the journal never wrote", Escape(key), DescribePrefValue(value)));
    return faults;
}

// rows is emptied first and filled as the read goes, so after a false return it may hold only part
// of the table.
bool ReadStoreRows(const fs::path& file, std::map<std::string, Value>& rows, std::string& error) {
    rows.clear();
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        // A start killed before the store made its file wrote nothing.
        return true;
    }
    sqlite3* db = nullptr;
    // Opened for writing because SQLite may have to recover what a killed process left behind
    // before it can read. Without the create flag a missing file is an error, not a new empty one.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The reason is copied into a string before the close, since sqlite3_errmsg points into the
    // connection. A failed open can still hand back a handle, so that path closes it too.
    auto fail = [&](std::string why) {
        error = std::move(why);
        sqlite3_close_v2(db);
        return false;
    };
    if (rc != SQLITE_OK) return fail(fmt::format("cannot open: {}", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));

    sqlite3_stmt* st = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(db));
    // The check gives a single row saying ok, or a row per problem; these are joined with "; " and
    // so no longer equal ok.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (!verdict.empty()) verdict += "; ";
        verdict += t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(fmt::format("integrity check did not run: {}", sqlite3_errmsg(db)));
    if (verdict != "ok") return fail("integrity check: " + verdict);

    // A file made but never given its table holds no values yet.
    bool hasTable = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st, nullptr) == SQLITE_OK)
        hasTable = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (!hasTable) {
        sqlite3_close_v2(db);
        return true;
    }
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(db));
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        // The type is the one SQLite stored for this row's value, so rows can mix types. A float
        // widened to double narrows back to the same float.
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: rows.emplace(key, static_cast<int>(sqlite3_column_int64(st, 1))); break;
            case SQLITE_FLOAT: rows.emplace(key, static_cast<float>(sqlite3_column_double(st, 1))); break;
            case SQLITE_TEXT:
                rows.emplace(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                              static_cast<size_t>(sqlite3_column_bytes(st, 1))));
                break;
            // A blob or null still gets a row, as a text that shows up as a fault unless the
            // journal names that very text.
            default: rows.emplace(key, std::string("<neither int, float nor text>")); break;
        }
    }
    sqlite3_finalize(st);
    // The loop also ends on an error; anything but SQLITE_DONE means the rows are incomplete.
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return true;
}

}  // namespace kelvorn
