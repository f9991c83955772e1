/*
 * Keeps preferences in an SQLite file in WAL mode and answers reads from a hash map filled when
 * the file is opened. Open decides what becomes of the file: it is used, only read, left alone,
 * set aside or created, and where no file can take writes a database in memory stands in. A write
 * tells the watcher, goes to the database, then to the map, then tells the watcher again, so the
 * map never gets ahead of an open database. The opening steps leave their failure in lastCode_ and
 * lastError_, from which Open chooses its next step.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>

namespace ke {
namespace fs = std::filesystem;

namespace {

// How long SQLite keeps retrying a lock held by another connection before the call fails with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

// Does not follow links, so a dangling link still counts as present and its name is not taken for
// free. A path that cannot be examined counts as absent.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Renames the database and its -wal and -shm companions to one free
// "prefs-corrupt-<UTC stamp>[-n].db" name, so the three still open together.
bool MoveAside(const fs::path& file, std::string_view reason) {
    const fs::path dir = file.parent_path();
    const std::string stamp = UtcStamp();
    fs::path target;
    // A name is used only when all three files of the set are free under it. A second set moved
    // within the same second gets "-2" before ".db".
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? fmt::format("prefs-corrupt-{}.db", stamp) : fmt::format("prefs-corrupt-{}-{}.db", stamp, n);
        target = dir / name;
        if (!Exists(target) && !Exists(WithSuffix(target, "-wal")) && !Exists(WithSuffix(target, "-shm"))) break;
    }
    // One failed rename does not stop the others, and what has moved is not moved back. On false,
    // Open stays in memory instead of creating a new database beside the remains.
    bool movedAll = true;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, WithSuffix(target, suffix), ec);
        if (ec) {
            Log::Error("Preferences: could not move {} aside: {}", from.string(), ec.message());
            movedAll = false;
        }
    }
    if (movedAll)
        Log::Error("Preferences: {} is unusable ({}); set it aside as {} and starting from defaults", file.string(), reason,
                   target.filename().string());
    return movedAll;
}

// Syncing the folder makes its entries durable, such as the name of a newly created prefs.db;
// syncing a file's contents alone need not do that.
bool SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Another program holds the file, or we may not write it: the file itself
// may be fine, so it stays where it is.
bool LeaveInPlace(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY;
}

// Failures that say nothing against the file's contents: it may not be
// written, a companion file cannot be made, or another program holds it.
bool MayBeSoundButUnwritable(int code) {
    // Wider than LeaveInPlace: for SQLITE_CANTOPEN, SQLITE_PERM and SQLITE_IOERR Open tries to
    // read the file, and when that fails too it goes on to move the file aside.
    int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_IOERR ||
           primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Sizes that say a start was killed while it created the store: SQLite had
// made the file but written nothing yet (the header comes with the switch to
// WAL, before any value), so nothing was ever in it.
bool UnfinishedFirstOpen(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != 0 || ec) return false;
    const fs::path wal = WithSuffix(file, "-wal");
    // An empty database beside a -wal with content does not count as unfinished. OpenExisting
    // refuses that pair and Open sets it aside with the -wal kept.
    if (!Exists(wal)) return true;
    return fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) == 0 && !ec;
}

void LogStartedAnew(const fs::path& file) {
    Log::Info("Preferences: {} was left empty by a start that did not finish; starting it anew", file.string());
}

// Whether an SQLite file's header says it may be read but not written (its
// write version above 2: a later format, or damage).
bool HeaderForbidsWriting(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    // The explicit length 16 keeps the closing NUL, which belongs to SQLite's signature. A file
    // shorter than 20 bytes has already returned false and is left for SQLite to judge.
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           static_cast<unsigned char>(header[18]) > 2;
}

// SQLite's URI for opening `file` with the given query, the path escaped.
std::string FileUri(const fs::path& file, std::string_view query) {
    // For example, "/d/a#1?.db" with "mode=ro" gives "file:/d/a%231%3F.db?mode=ro". Unescaped, the
    // # or ? would end the path early, and a literal % could be decoded as an escape.
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() {
    // Uninstalls before closing, so Prefs does not keep a pointer to a destroyed store. If another
    // store has been installed meanwhile, it stays.
    if (Prefs::Installed() == this) Prefs::Install(nullptr);
    CloseDatabase();
}

bool PrefStore::Open(const fs::path& dataDir) {
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("Preferences: cannot create the data folder {}: {}; nothing will be saved", dataDir.string(), ec.message());
        OpenInMemory();
        return false;
    }
    const fs::path file = dataDir / kFileName;

    if (UnfinishedFirstOpen(file)) {
        // Removal errors are not tested here: if the file is still there, the Exists check below
        // finds it and passes it to OpenExisting.
        std::error_code rm;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(file, suffix), rm);
        LogStartedAnew(file);
    }

    if (!Exists(file)) {
        // A -wal left without its database would be replayed into the new one.
        if ((Exists(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-shm"))) &&
            !MoveAside(file, "its -wal or -shm file was left without the database")) {
            OpenInMemory();
            return false;
        }
    } else if (OpenExisting(file)) {
        path_ = file;
        return true;
    } else {
        // Copied now because ReadWithoutWriting runs steps that overwrite both fields. The mirror
        // is cleared as well, since LoadMirror may have stopped halfway.
        const std::string reason = lastError_;
        const int code = lastCode_;
        CloseDatabase();
        mirror_.clear();
        // A sound file that may not be written (read-only file or folder,
        // another program holding it) still shows the player's progress.
        if (MayBeSoundButUnwritable(code) && ReadWithoutWriting(file)) {
            Log::Error("Preferences: {} can be read but not written ({}); progress is read from it, and changes this run stay in memory",
                       file.string(), reason);
            // path_ stays empty on this way out, so IsOnDisk is false and Flush has nothing to do,
            // although the mirror holds the file's values.
            return false;
        }
        // Must come before MoveAside, or a database that another program has open would be renamed
        // under it.
        if (LeaveInPlace(code)) {
            Log::Error("Preferences: cannot use {} ({}); nothing will be saved this run", file.string(), reason);
            OpenInMemory();
            return false;
        }
        if (!MoveAside(file, reason)) {
            OpenInMemory();
            return false;
        }
    }

    // Reached with no prefs.db in place: it was missing, was removed as unfinished, or was moved
    // aside. The order matters: WAL is switched on before any value is stored, and the statements
    // can only be prepared once the table exists. path_ is set last, so a failed creation never
    // looks like a store on disk.
    if (OpenFile(file, false) && Configure() && CreateSchema() && PrepareStatements() && LoadMirror()) {
        path_ = file;
        SyncFolder(dataDir);
        return true;
    }
    Log::Error("Preferences: cannot create {} ({}); nothing will be saved", file.string(), lastError_);
    CloseDatabase();
    mirror_.clear();
    OpenInMemory();
    return false;
}

// Starts with Close, which drops the mirror; ReadWithoutWriting therefore opens its own memory
// database to keep the values it has read. Configure is not called, as a memory database cannot
// switch to WAL. If even this fails, db_ is null and writes go to the mirror alone.
bool PrefStore::OpenInMemory() {
    Close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        CreateSchema() && PrepareStatements())
        return true;
    Log::Error("Preferences: cannot open a database in memory ({}); keeping values unsaved", lastError_);
    CloseDatabase();
    return false;
}

void PrefStore::Close() {
    CloseDatabase();
    mirror_.clear();
    path_.clear();
}

// Leaves mirror_ and path_ alone, which ReadWithoutWriting relies on. It may be called in any
// state: finalizing a null statement does nothing, and the pointers are nulled afterwards. It is
// also needed after a failed open, because SQLite usually hands out a handle even then.
void PrefStore::CloseDatabase() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Fills the mirror from the file, then swaps the connection for an empty memory database that
// takes this run's writes. The values read are not copied into that database: deleting one of them
// matches no row there, which SQLite counts as success, and the mirror then drops it.
bool PrefStore::ReadWithoutWriting(const fs::path& file) {
    // Read-only first, which still sees the -wal; immutable where even that
    // needs a write (a WAL index in a folder that takes no new file).
    for (const char* query : {"mode=ro", "immutable=1"}) {
        const std::string uri = FileUri(file, query);
        int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        bool read = rc == SQLITE_OK;
        if (read) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, kBusyTimeoutMs);
            read = Validate() && LoadMirror();
        }
        CloseDatabase();
        if (read) {
            // Writes land in a database that lives as long as this store.
            if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
                CreateSchema() && PrepareStatements())
                return true;
            CloseDatabase();
        }
        // Values from a failed attempt must go, since LoadMirror uses emplace and would keep them
        // over those read by the next attempt.
        mirror_.clear();
    }
    return false;
}

// On failure db_ may still be open and the mirror partly filled; Open cleans up both. The checks
// that need no connection come first, so such files are refused before SQLite touches them.
bool PrefStore::OpenExisting(const fs::path& file) {
    std::error_code ec;
    // SQLite would take an empty file for a new database and drop its -wal.
    if (fs::file_size(file, ec) == 0 && !ec) {
        lastCode_ = SQLITE_NOTADB;
        lastError_ = "the file is empty";
        return false;
    }
    if (HeaderForbidsWriting(file)) {
        // SQLite would read such a file and refuse every write to it, so a
        // run would keep nothing; our own files never say so: not a sound store.
        lastCode_ = SQLITE_CORRUPT;
        lastError_ = "its header forbids writing";
        return false;
    }
    if (!OpenFile(file, true)) return false;
    // SQLite may open a write-protected file read-only and still report success, so the open call
    // alone does not show that writes will work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        lastCode_ = SQLITE_READONLY;
        lastError_ = "it may not be written";
        return false;
    }
    // Asked before Validate, which would reject a blank file because its schema version is 0 and
    // not 1.
    if (IsBlank()) {
        LogStartedAnew(file);
        if (!Configure() || !CreateSchema() || !PrepareStatements() || !LoadMirror()) return false;
    } else if (!Validate() || !Configure() || !PrepareStatements() || !LoadMirror()) {
        return false;
    }
    // The file has proved sound, so undo the setting from OpenFile: closing the last connection
    // may again fold the -wal into the database and delete it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

bool PrefStore::IsBlank() {
    auto single = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        // Stays -1 when the query fails, so an unreadable file does not pass for blank and goes on
        // to Validate, which records the reason.
        int value = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return value;
    };
    return single("SELECT count(*) FROM sqlite_master") == 0 && single("PRAGMA user_version") == 0;
}

bool PrefStore::OpenFile(const fs::path& file, bool mustExist) {
    // SQLITE_OPEN_NOMUTEX means SQLite does not serialize calls on this connection, and the mirror
    // has no lock either: a store must not be used by two threads at once.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mustExist ? 0 : SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        lastCode_ = rc;
        // A failed open normally still yields a handle that holds the message; it is null only
        // when SQLite could not allocate one. Success proves little, as SQLite reads the contents
        // only when a later statement needs them.
        lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file proves sound, closing must not fold the -wal into it nor
    // delete the -wal: both would be moved aside as they are.
    if (mustExist) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

bool PrefStore::Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        lastCode_ = rc;
        // The message belongs to SQLite, so it is copied before it is freed; freeing null is
        // harmless.
        lastError_ = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Checks in turn the pages, the schema version and the shape of the table, without changing the
// file, so it also works on the read-only connection of ReadWithoutWriting. The first failure is
// recorded and ends the check.
bool PrefStore::Validate() {
    auto fail = [&](int code, std::string why) {
        lastCode_ = code;
        lastError_ = std::move(why);
        return false;
    };

    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    std::string verdict;
    // A sound database gives the single row "ok"; otherwise each row names a problem, and they are
    // joined into one text, cut to 200 characters for the message.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (!verdict.empty()) verdict += "; ";
        verdict += t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict.substr(0, 200));

    int version = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    // SQLITE_FORMAT is in neither list of codes that spare a file, so Open sets aside a database
    // with another version. Raising kSchemaVersion without a migration would do that to existing
    // stores.
    if (version != kSchemaVersion) return fail(SQLITE_FORMAT, fmt::format("schema version {}, expected {}", version, kSchemaVersion));

    // Exactly: key TEXT PRIMARY KEY, value with no declared type.
    int columns = 0;
    bool shapeOk = true;
    if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) return fail(SQLITE_FORMAT, "no prefs table");
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        // Field 1 of a row is the column's name, field 2 its declared type, and field 5 its place
        // in the primary key, 0 when it is not part of it.
        const std::string name = text(1), type = text(2);
        const int pk = sqlite3_column_int(st, 5);
        if (columns == 0) shapeOk = shapeOk && name == "key" && sqlite3_stricmp(type.c_str(), "TEXT") == 0 && pk == 1;
        // The type must be empty because a declared one could convert values. With NUMERIC, 2.0
        // would be kept as the integer 2, load as an int, and GetFloat would return its default.
        if (columns == 1) shapeOk = shapeOk && name == "value" && type.empty() && pk == 0;
        ++columns;
    }
    sqlite3_finalize(st);
    if (columns != 2 || !shapeOk) return fail(SQLITE_FORMAT, "the prefs table has another shape");
    return true;
}

bool PrefStore::Configure() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    std::string mode;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        mode = t ? reinterpret_cast<const char*>(t) : "";
    }
    if (rc != SQLITE_ROW) {
        lastCode_ = rc;
        lastError_ = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return false;
    if (sqlite3_stricmp(mode.c_str(), "wal") != 0) {
        // This code makes MayBeSoundButUnwritable true, so Open tries to read the file before it
        // considers moving it.
        lastCode_ = SQLITE_CANTOPEN;
        lastError_ = "journal mode " + mode + " instead of wal";
        return false;
    }
    // This setting is not stored in the file and must be made on each open. In WAL mode NORMAL
    // syncs at checkpoints and not at each commit, so a killed process loses nothing, but a power
    // cut may take the latest writes unless Flush has run.
    return Exec("PRAGMA synchronous=NORMAL");
}

bool PrefStore::CreateSchema() {
    // Table and version are committed together, so a kill leaves both or neither, which is what
    // IsBlank depends on. The 1 must match kSchemaVersion, or Validate would reject the new file
    // at the next start.
    if (Exec("BEGIN IMMEDIATE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1; COMMIT;")) return true;
    // Called directly and not through Exec, so that a failing rollback does not replace the
    // recorded cause.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Needs the prefs table to exist, as SQLite resolves names while preparing. If a later statement
// fails, the earlier ones stay set until CloseDatabase finalizes them.
bool PrefStore::PrepareStatements() {
    auto prep = [&](const char* sql, sqlite3_stmt** out) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        if (rc == SQLITE_OK) return true;
        lastCode_ = rc;
        lastError_ = sqlite3_errmsg(db_);
        return false;
    };
    return prep("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", &upsert_) &&
           prep("DELETE FROM prefs WHERE key = ?1", &delete_) && prep("DELETE FROM prefs", &deleteAll_);
}

bool PrefStore::LoadMirror() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // Taking the length from SQLite keeps any NUL bytes inside the text. It is asked after
            // sqlite3_column_text, so it counts the UTF-8 form.
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            // The stored type picks the kind held in the mirror, and so which getter will find the
            // value.
            switch (sqlite3_column_type(st, 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(st, 1);
                    // For example, 2147483648 is one above INT_MAX and is skipped with a warning;
                    // a cast would turn it into another number.
                    if (v < INT_MIN || v > INT_MAX)
                        Log::Warn("Preferences: ignoring \"{}\": {} does not fit an int", key, v);
                    else
                        mirror_.emplace(std::move(key), static_cast<int>(v));
                    break;
                }
                case SQLITE_FLOAT: {
                    double v = sqlite3_column_double(st, 1);
                    // A finite 1e39 is beyond FLT_MAX, about 3.4e38, and is skipped. Infinities
                    // pass, since SetFloat accepts them and they convert unchanged.
                    if (std::isfinite(v) && std::fabs(v) > FLT_MAX)
                        Log::Warn("Preferences: ignoring \"{}\": {} does not fit a float", key, v);
                    else
                        mirror_.emplace(std::move(key), static_cast<float>(v));
                    break;
                }
                case SQLITE_TEXT: {
                    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    mirror_.emplace(std::move(key), std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 1))));
                    break;
                }
                default: Log::Warn("Preferences: ignoring \"{}\": its value is neither int, float nor text", key); break;
            }
        }
    }
    // Anything but SQLITE_DONE means that rows may be missing, so a partly filled mirror counts as
    // a failure.
    if (rc != SQLITE_DONE) {
        lastCode_ = rc;
        lastError_ = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// The pointer leads into the mirror and holds until that key is erased or the mirror is cleared.
const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? nullptr : &it->second;
}

// Kinds are not converted: after SetInt("k", 3), GetFloat("k", 0.5f) returns 0.5.
int PrefStore::GetInt(std::string_view key, int def) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

bool PrefStore::SetInt(std::string_view key, int value) { return Write(key, value); }

bool PrefStore::SetFloat(std::string_view key, float value) {
    // SQLite would keep a NaN as NULL, which reads back as no value at all.
    if (std::isnan(value)) {
        Log::Error("Preferences: refusing to store NaN under \"{}\"", key);
        return false;
    }
    return Write(key, value);
}

bool PrefStore::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }

// The key and value are passed by reference to data owned by the caller or the mirror, so a
// watcher that keeps them beyond the call must copy them.
void PrefStore::Tell(Change::Kind kind, bool done, std::string_view key, const Value* value) const {
    if (!watcher_) return;
    Change c;
    c.kind = kind;
    c.done = done;
    c.key = key;
    c.value = value;
    watcher_(c);
}

bool PrefStore::Write(std::string_view key, Value value) {
    Tell(Change::Kind::Set, false, key, &value);
    if (db_) {
        // SQLITE_STATIC makes SQLite use the bytes in place without a copy. That holds because key
        // and value outlive the step, and the bindings are cleared before this method returns.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value))
            sqlite3_bind_int(upsert_, 2, *i);
        else if (const float* f = std::get_if<float>(&value))
            sqlite3_bind_double(upsert_, 2, static_cast<double>(*f));
        else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        int rc = sqlite3_step(upsert_);
        // Runs after a failed step too: until it is reset, the statement cannot be bound again. rc
        // keeps the result of the step.
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc != SQLITE_DONE) {
            Log::Error("Preferences: could not save \"{}\": {}", key, sqlite3_errmsg(db_));
            return false;
        }
    }
    auto it = mirror_.find(key);
    // A std::string key is built only for a new entry. An existing entry may change its kind, say
    // from int to text.
    if (it == mirror_.end()) it = mirror_.emplace(std::string(key), std::move(value)).first;
    else it->second = std::move(value);
    Tell(Change::Kind::Set, true, key, &it->second);
    return true;
}

// Deleting an absent key succeeds: the statement matches no row and still ends in SQLITE_DONE, and
// the watcher hears both calls.
bool PrefStore::DeleteKey(std::string_view key) {
    Tell(Change::Kind::Delete, false, key, nullptr);
    if (db_) {
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(delete_);
        sqlite3_reset(delete_);
        sqlite3_clear_bindings(delete_);
        if (rc != SQLITE_DONE) {
            Log::Error("Preferences: could not delete \"{}\": {}", key, sqlite3_errmsg(db_));
            return false;
        }
    }
    auto it = mirror_.find(key);
    if (it != mirror_.end()) mirror_.erase(it);
    Tell(Change::Kind::Delete, true, key, nullptr);
    return true;
}

bool PrefStore::DeleteAll() {
    Tell(Change::Kind::DeleteAll, false, {}, nullptr);
    if (db_) {
        int rc = sqlite3_step(deleteAll_);
        sqlite3_reset(deleteAll_);
        if (rc != SQLITE_DONE) {
            Log::Error("Preferences: could not delete every value: {}", sqlite3_errmsg(db_));
            return false;
        }
    }
    // Cleared only after the database has agreed, so a refused delete leaves every value readable.
    mirror_.clear();
    Tell(Change::Kind::DeleteAll, true, {}, nullptr);
    return true;
}

bool PrefStore::Flush() {
    if (!db_ || path_.empty()) return true;
    // With synchronous=NORMAL a completed checkpoint syncs the WAL, copies it
    // into the database file and syncs that too.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: could not flush {}: {}", path_.string(), sqlite3_errmsg(db_));
        return false;
    }
    SyncFolder(path_.parent_path());
    return true;
}

bool PrefStore::CheckIntegrity() {
    // With no database there is nothing to check, and the answer is true. A failure leaves its
    // reason in lastError_; the store stays open and the file stays in place.
    return !db_ || Validate();
}

}  // namespace ke
