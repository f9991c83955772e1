#pragma once
// The player's preference store: int, float and text values under text keys.
// Reads come from an in-memory mirror; every write goes to the database at
// once, so a killed process loses nothing it had written.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace ke {

class PrefStore {
public:
    static constexpr const char* kFileName = "prefs.db";
    static constexpr int kSchemaVersion = 1;

    using Value = std::variant<int, float, std::string>;

    // One change of the store as a watcher hears it: first as it is asked of
    // the database (done false), then once the database has taken it (done
    // true). A write the database refused is heard only the first time, so a
    // journal kept from these tells a lost write from one under way when the
    // process died.
    struct Change {
        enum class Kind { Set, Delete, DeleteAll };
        Kind kind = Kind::Set;
        bool done = false;
        std::string_view key;         // empty for DeleteAll
        const Value* value = nullptr;  // Set only
    };
    using Watcher = std::function<void(const Change&)>;

    // Until opened, the store keeps values in memory only.
    PrefStore();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (or creates) prefs.db in dataDir. A file that is not a sound
    // store is moved aside and replaced by a fresh one; an empty one (a first
    // start killed while creating it) is simply created anew. A sound file
    // that cannot be written is read, and the writes of this run stay in
    // memory (one error line). Returns false when no file can take writes;
    // the store then runs in memory.
    bool Open(const std::filesystem::path& dataDir);
    // A database that lives only as long as this store.
    bool OpenInMemory();
    // Closes the database and forgets every value.
    void Close();

    bool IsOnDisk() const { return !path_.empty(); }
    const std::filesystem::path& FilePath() const { return path_; }

    // A value stored as another kind than asked reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;
    size_t Count() const { return mirror_.size(); }

    // Each returns false (and logs) when the database refused the write; the
    // value in memory then stays what the database holds.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Makes everything written so far durable in the database file itself.
    bool Flush();

    // Runs SQLite's full integrity check on the open database.
    bool CheckIntegrity();

    // One watcher at a time; an empty one stops the telling. It must not
    // write to this store.
    void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Mirror = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    const Value* Find(std::string_view key) const;
    bool Write(std::string_view key, Value value);
    bool OpenExisting(const std::filesystem::path& file);
    bool ReadWithoutWriting(const std::filesystem::path& file);
    bool OpenFile(const std::filesystem::path& file, bool mustExist);
    bool Validate();
    // No table, no schema version: made by a first start killed before its
    // schema was committed, so nothing was ever stored in it.
    bool IsBlank();
    bool CreateSchema();
    bool Configure();
    bool PrepareStatements();
    bool LoadMirror();
    void CloseDatabase();
    bool Exec(const char* sql);
    void Tell(Change::Kind kind, bool done, std::string_view key, const Value* value) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::filesystem::path path_;
    Mirror mirror_;
    int lastCode_ = 0;
    std::string lastError_;
    Watcher watcher_;
};

}  // namespace ke
