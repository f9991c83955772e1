/*
 * Writes preferences through PrefStore, then closes, kills, damages or locks the store and checks
 * what a later open reads back. Every test works in a temporary folder and judges the result by
 * three things: the values returned, the errors caught in a LogCapture, and the files that were
 * moved to a "prefs-corrupt" name. Together they draw the line between files that are set aside,
 * files made anew in place, and files that are read but left untouched. Two tests fork a child and
 * end it with SIGKILL, so that nothing in it gets a chance to close the database.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

namespace ke {
namespace {
namespace fs = std::filesystem;

using PrefStoreTest = test::TempDataDirTest;

std::string ReadFile(const fs::path& p) {
    // Binary mode matters, since these bytes are compared one for one and written back to damage a
    // file.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// "prefs-corrupt-YYYYMMDDTHHMMSSZ[-n].db[-wal|-shm]"
bool IsSetAsideName(std::string_view n) {
    // Both helpers cut what they match off the front of n, so they must be called in the order of
    // the name. A literal that does not match leaves n alone, which is what allows the optional
    // "-n" part to be tried.
    auto digits = [&](size_t count) {
        for (size_t i = 0; i < count; ++i, n.remove_prefix(1))
            if (n.empty() || !std::isdigit(static_cast<unsigned char>(n.front()))) return false;
        return true;
    };
    auto literal = [&](std::string_view s) {
        // substr cuts its length to what is left, so a name that is too short simply fails to
        // match.
        if (n.substr(0, s.size()) != s) return false;
        n.remove_prefix(s.size());
        return true;
    };
    if (!literal("prefs-corrupt-") || !digits(8) || !literal("T") || !digits(6) || !literal("Z")) return false;
    if (literal("-")) {
        // At least one digit has to follow the dash, and the loop takes the others: of
        // "-12.db-wal", digits takes the 1, the loop the 2, and ".db-wal" is left.
        if (!digits(1)) return false;
        while (!n.empty() && std::isdigit(static_cast<unsigned char>(n.front()))) n.remove_prefix(1);
    }
    // The whole remainder is compared, so a name with anything after the suffix is refused.
    return n == ".db" || n == ".db-wal" || n == ".db-shm";
}

std::vector<fs::path> SetAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (IsSetAsideName(e.path().filename().string())) found.push_back(e.path());
    // Directory order is arbitrary. Sorted, a ".db" comes before its "-shm" and "-wal", because a
    // name sorts ahead of longer names that begin with it.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(PrefStoreTest, EachKindKeepsItsOwnTypeAndOtherKindsReadAsDefault) {
    {
        PrefStore store;
        // The inner scope closes the first store, so the reads further down come from the file and
        // not from values kept in memory.
        ASSERT_TRUE(store.Open(dataDir.path()));
        store.SetInt("int", 3);
        store.SetFloat("float", 2.0f);  // integral floats must not come back as ints
        store.SetString("text", "12");  // nor numeric text as a number
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir.path()));
    EXPECT_EQ(store.GetInt("int", -1), 3);
    // No conversion between kinds: an int read as a float gives the caller's default, not 3.0.
    EXPECT_EQ(store.GetFloat("int", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetFloat("float", -1.5f), 2.0f);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetString("text", "d"), "12");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("text", -1.5f), -1.5f);
    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_TRUE(store.HasKey("float"));
}

TEST_F(PrefStoreTest, DeletesAndOverwritesReachTheFile) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dataDir.path()));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        // Overwrites with another kind. The key must end up with one value, the string, and not
        // keep the int beside it.
        store.SetString("b", "two");
        store.DeleteKey("a");
        // Deleting a key that does not exist is allowed and must not disturb the other changes.
        store.DeleteKey("never there");
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir.path()));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "two");
    store.DeleteAll();
    store.Close();
    ASSERT_TRUE(store.Open(dataDir.path()));
    EXPECT_EQ(store.Count(), 0u);
}

// A watcher's record of one change: "+" asked, "=" taken, then kind, key and value.
std::string Heard(const PrefStore::Change& c, const PrefStore& store) {
    // The kind is written as a letter before the value, so int 10 ("i10") and the string "10"
    // ("s10") give different lines.
    std::string line = c.done ? "=" : "+";
    switch (c.kind) {
        case PrefStore::Change::Kind::Set:
            line += " set " + std::string(c.key) + " ";
            if (const int* i = std::get_if<int>(c.value)) line += fmt::format("i{}", *i);
            else if (const float* f = std::get_if<float>(c.value)) line += fmt::format("f{}", *f);
            else line += "s" + std::get<std::string>(*c.value);
            // Once taken, a read already gives the new value.
            if (c.done) line += store.HasKey(c.key) ? "" : " (unread)";
            // This asks the store from inside the watcher, so a watcher must be able to read while
            // a change is being announced.
            break;
        case PrefStore::Change::Kind::Delete: line += " delete " + std::string(c.key); break;
        case PrefStore::Change::Kind::DeleteAll: line += " delete all"; break;
    }
    return line;
}

TEST_F(PrefStoreTest, AWatcherHearsEachChangeAskedThenTakenInOrder) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir.path()));
    std::vector<std::string> heard;
    store.SetWatcher([&](const PrefStore::Change& c) { heard.push_back(Heard(c, store)); });
    store.SetInt("coins", 10);
    store.SetFloat("volume", 0.5f);
    store.SetString("coins", "ten");
    // NaN is refused with false, and neither an "asked" nor a "taken" line may appear for it.
    EXPECT_FALSE(store.SetFloat("bad", std::nanf("")));  // refused before the database: nothing to hear
    store.DeleteKey("volume");
    store.DeleteAll();
    // An empty watcher stops the reports; the write after it must leave no line.
    store.SetWatcher({});
    store.SetInt("quiet", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"+ set coins i10", "= set coins i10", "+ set volume f0.5", "= set volume f0.5",
                                               "+ set coins sten", "= set coins sten", "+ delete volume", "= delete volume",
                                               "+ delete all", "= delete all"}));
}

TEST_F(PrefStoreTest, FlushPutsEveryValueIntoTheDatabaseFileItself) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir.path()));
    for (int i = 0; i < 50; ++i) store.SetInt(fmt::format("k{}", i), i);
    store.SetFloat("volume", 0.25f);
    // In SQLite's WAL mode committed values can still sit in the -wal file. The copy below leaves
    // that file out and the store stays open, so without a working flush values would be missing
    // from it.
    ASSERT_TRUE(store.Flush());

    // Only the main file, as a power cut after the flush would leave it.
    test::TempDir copy;
    fs::copy_file(store.FilePath(), copy.path() / PrefStore::kFileName);
    PrefStore reopened;
    LogCapture log;
    ASSERT_TRUE(reopened.Open(copy.path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(reopened.GetInt("k49", -1), 49);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    // 50 ints and the volume make 51.
    EXPECT_EQ(reopened.Count(), 51u);
}

TEST_F(PrefStoreTest, EveryValueWrittenBeforeSigkillIsThereOnReopen) {
    constexpr int kKillAfter = 300;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The child writes and reports the number of each finished round through the pipe; the parent
    // decides when to kill it. The kill thus lands at an arbitrary point of a later round.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child leaves through _exit on every path, so it does not run the test's destructors,
        // which belong to the parent as well, nor return into the test runner.
        close(fds[0]);
        Log::SetQuiet(true);
        PrefStore store;
        if (!store.Open(dataDir.path())) _exit(3);
        for (int i = 0; i < 10'000'000; ++i) {
            // The counter is written last and the report follows it. A reported i therefore means
            // that all four values of that round were accepted.
            bool ok = store.SetInt(fmt::format("int{}", i), i) && store.SetFloat(fmt::format("float{}", i), i * 0.5f) &&
                      store.SetString(fmt::format("text{}", i), fmt::format("value {}", i)) && store.SetInt("counter", i);
            if (!ok || write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
        }
        _exit(0);
    }
    // The parent must give up its own write end, or read would not see the end of the pipe after
    // the child's death and the loop would hang.
    close(fds[1]);
    int last = -1, got = 0;
    bool killed = false;
    // Goes on reading after the kill, because reports may still wait in the pipe. last must be the
    // final one, since every round up to it is checked.
    while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) {
        last = got;
        if (!killed && last >= kKillAfter) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that ended through _exit had a failed open, a failed write or no rounds left. In
    // none of these cases was a kill tested.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
    ASSERT_GE(last, kKillAfter);

    LogCapture log;
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir.path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // A kill is not damage: the store has to recover in place, without errors and without moving
    // the file away.
    EXPECT_TRUE(SetAside(dataDir.path()).empty());
    EXPECT_TRUE(store.CheckIntegrity());
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store.GetInt(fmt::format("int{}", i), -1), i);
        ASSERT_EQ(store.GetFloat(fmt::format("float{}", i), -1.0f), i * 0.5f);
        ASSERT_EQ(store.GetString(fmt::format("text{}", i)), fmt::format("value {}", i));
    }
    // The write after the last report may or may not have landed.
    int counter = store.GetInt("counter", -1);
    // Example: killed after writing counter 305 but before reporting it, the child leaves last =
    // 304 and counter = 305. It can't be two ahead, because a report lies between any two counter
    // writes.
    EXPECT_TRUE(counter == last || counter == last + 1) << counter << " after report " << last;
}

// One way to spoil a store. make gets the full path of the database in an empty folder and leaves
// there whatever the next open will find.
struct Damage {
    const char* name;
    std::function<void(const fs::path& db)> make;
    bool needsSqliteTool = false;
};

void RunSqliteTool(const fs::path& db, const std::string& sql) {
    // The SQL is put in single quotes for the shell, so it must not contain any itself. That is
    // why the string values in the rows below are written in double quotes, which SQLite accepts
    // here.
    ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' '{}'", db.string(), sql).c_str()), 0);
}

void MakeRealDatabase(const fs::path& db) {
    PrefStore store;
    // PrefStore is given the folder and adds its own file name, hence the parent path. The store
    // closes on return, before the file is damaged.
    ASSERT_TRUE(store.Open(db.parent_path()));
    // Enough rows to fill many pages, so that cutting the file removes real content and not just a
    // tail.
    for (int i = 0; i < 3000; ++i) store.SetString(fmt::format("key{}", i), fmt::format("a value long enough {}", i));
}

std::string RandomBytes(size_t n, unsigned seed) {
    // A fixed seed gives the same bytes in every run, so a failure can be repeated. The callers
    // use different seeds to make their files differ.
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

// Every row must end with the files set aside and an empty store. The other program's database
// carries user_version 1 but has no prefs table, and the later schema has the table but version 2,
// so neither sign is enough alone.
const Damage kDamage[] = {
    {"random bytes, with -wal and -shm",
     [](const fs::path& db) {
         WriteFile(db, RandomBytes(8192, 1));
         WriteFile(fs::path(db.string() + "-wal"), RandomBytes(4096, 2));
         WriteFile(fs::path(db.string() + "-shm"), RandomBytes(32768, 3));
     }},
    {"truncated database",
     [](const fs::path& db) {
         MakeRealDatabase(db);
         // Keeps two fifths of the file: of 100 pages, the first 40. The header survives and still
         // describes the full size.
         fs::resize_file(db, fs::file_size(db) * 2 / 5);
     }},
    {"zero length, with -wal",
     [](const fs::path& db) {
         WriteFile(db, "");
         WriteFile(fs::path(db.string() + "-wal"), RandomBytes(4096, 4));
     }},
    {"a -wal without its database",
     [](const fs::path& db) { WriteFile(fs::path(db.string() + "-wal"), RandomBytes(4096, 5)); }},
    {"another program's database",
     [](const fs::path& db) { RunSqliteTool(db, "CREATE TABLE other(x); INSERT INTO other VALUES(1); PRAGMA user_version=1;"); },
     true},
    {"a later schema version",
     [](const fs::path& db) { RunSqliteTool(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=2;"); },
     true},
    // Reads well, but SQLite refuses every write to it: nothing of a run would be kept.
    {"a header that forbids writing",
     [](const fs::path& db) {
         // Closed cleanly, so that the header SQLite reads is the file's own.
         RunSqliteTool(db, "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
                           "INSERT INTO prefs VALUES(\"key1\", \"kept\"); PRAGMA user_version=1;");
         std::string bytes = ReadFile(db);
         // The read version in the next byte stays as it was. SQLite therefore still opens and
         // reads the file, and the trouble shows only when something is written.
         bytes[18] = 14;  // the format's write version
         WriteFile(db, bytes);
     },
     true},
};

TEST_F(PrefStoreTest, DamagedFileIsSetAsideWithItsCompanionsAndDefaultsRead) {
    const bool haveTool = std::system("command -v sqlite3 >/dev/null 2>&1") == 0;
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.name);
        if (d.needsSqliteTool && !haveTool) {
            // A missing tool fails the test openly but does not end it, so the rows that need no
            // tool still run.
            ADD_FAILURE() << "the sqlite3 tool (installed by scripts/setup) is missing";
            continue;
        }
        test::TempDir dir;
        const fs::path db = dir.path() / PrefStore::kFileName;
        d.make(db);
        std::vector<std::string> before;
        // The state is taken before Open touches anything, in the order main file, -wal, -shm. The
        // loop further down uses the same order for its index.
        for (const char* suffix : {"", "-wal", "-shm"})
            before.push_back(fs::exists(db.string() + suffix) ? ReadFile(db.string() + suffix) : "<none>");

        LogCapture log;
        PrefStore store;
        // Open succeeds although the file was bad: the old one is moved away and a new store takes
        // its place on disk.
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "aside"));
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_EQ(store.GetString("key1", "default"), "default");

        // The files move together under one stamped name; the database and its
        // -wal byte for byte (the -shm is only an index SQLite may rebuild).
        std::vector<fs::path> aside = SetAside(dir.path());
        ASSERT_FALSE(aside.empty());
        std::string stem = aside.front().string();
        // Cuts after ".db", so the stem is the same whether the first file found is the database
        // or one of its companions.
        stem = stem.substr(0, stem.rfind(".db") + 3);
        size_t moved = 0;  // files that were there before
        for (size_t i = 0; i < 3; ++i) {
            const char* suffix = i == 0 ? "" : i == 1 ? "-wal" : "-shm";
            // A file that was not there before has nothing to compare. If SQLite made it during
            // the open, it is covered by the looser checks on names and count.
            if (before[i] == "<none>") continue;
            ++moved;
            ASSERT_TRUE(fs::exists(stem + suffix)) << suffix;
            if (i < 2) {
                EXPECT_EQ(ReadFile(stem + suffix), before[i]) << suffix;
            }
        }
        // Opening may have added an empty -wal and -shm; they go along, under the same name.
        for (const fs::path& p : aside) EXPECT_EQ(p.string().rfind(stem, 0), 0u) << p;
        EXPECT_GE(aside.size(), moved);

        // The fresh store works and is not set aside again.
        store.SetInt("after", 9);
        store.Close();
        // Forgets the error from the first open, so the count below concerns the second open
        // alone.
        log.Clear();
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_EQ(store.GetInt("after"), 9);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(SetAside(dir.path()).size(), aside.size());
    }
}

TEST_F(PrefStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    const fs::path db = dataDir.path() / PrefStore::kFileName;
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        // The previous round's store is closed by now, so this overwrites the fresh database it
        // left. The changed seed gives each round different bytes.
        WriteFile(db, RandomBytes(4096, 7 + round));
        PrefStore store;
        ASSERT_TRUE(store.Open(dataDir.path()));
    }
    // Normally both rounds get the same time stamp, and the second must not replace the first. If
    // the clock moves on between them the names differ anyway, so the result does not depend on
    // timing.
    EXPECT_EQ(SetAside(dataDir.path()).size(), 2u);
}

TEST_F(PrefStoreTest, UnusableFolderFallsBackToMemoryWithoutLosingWrites) {
    // A regular file in the middle of the path stops the folder from being created, even for root.
    const fs::path notAFolder = dataDir.path() / "file";
    WriteFile(notAFolder, "x");
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.Open(notAFolder / "inner"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing will be saved"));
    // Open returned false, yet the store must go on accepting and returning values for the rest of
    // the run.
    EXPECT_TRUE(store.SetInt("k", 4));
    EXPECT_EQ(store.GetInt("k"), 4);
}

// Makes a file or folder unwritable for as long as it lives, for root too:
// the immutable attribute where the file system has it (root ignores mode
// bits), else the mode bits (which then bind, not being root).
class Unwritable {
public:
    explicit Unwritable(fs::path p) : path_(std::move(p)) {
        if (SetImmutable(true)) {
            immutable_ = true;
        } else if (geteuid() != 0) {
            // Root gets no fallback, since mode bits would not stop it; ok() then stays false and
            // the caller can skip.
            struct stat st {};
            if (::stat(path_.c_str(), &st) == 0) {
                mode_ = st.st_mode & 07777;
                // A folder keeps its execute bit (0555), because without it the files inside could
                // not be opened for reading either.
                chmodded_ = ::chmod(path_.c_str(), fs::is_directory(path_) ? 0555 : 0444) == 0;
            }
        }
    }
    // Must run before the temporary folder is deleted, so the guard has to live in a narrower
    // scope than the folder.
    ~Unwritable() {
        if (immutable_) SetImmutable(false);
        if (chmodded_) ::chmod(path_.c_str(), mode_);
    }
    // A copy would lift the lock when it ends, while the first object still counts on it.
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    bool ok() const { return immutable_ || chmodded_; }

private:
    bool SetImmutable(bool on) {
        int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // The present flags are read first and one bit is changed, so other attributes of the
            // file are kept.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    fs::path path_;
    bool immutable_ = false;
    bool chmodded_ = false;
    mode_t mode_ = 0;
};

TEST_F(PrefStoreTest, AStoreThatCannotBeWrittenIsReadAndTheWritesStayInMemory) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        test::TempDir dir;
        const fs::path db = dir.path() / PrefStore::kFileName;
        {
            PrefStore store;
            ASSERT_TRUE(store.Open(dir.path()));
            ASSERT_TRUE(store.SetInt("level", 42));
            ASSERT_TRUE(store.SetString("name", "Ada"));
        }
        const std::string bytes = ReadFile(db);
        std::vector<fs::path> before;
        for (const auto& e : fs::directory_iterator(dir.path())) before.push_back(e.path().filename());
        std::sort(before.begin(), before.end());
        {
            // Two different obstacles. A locked file can't take writes itself; in a locked folder
            // the file could, but SQLite can't create the -wal and -shm beside it.
            Unwritable lock(folder ? dir.path() : db);
            if (!lock.ok()) GTEST_SKIP() << "this file system can make nothing unwritable for this user";
            // Writing to it must really fail, or the case means nothing.
            if (!folder) ASSERT_FALSE(std::ofstream(db, std::ios::app).is_open());
            else ASSERT_FALSE(std::ofstream(dir.path() / "probe").is_open());

            LogCapture log;
            PrefStore store;
            EXPECT_FALSE(store.Open(dir.path()));
            // Exactly one error for the open, and the same count is expected after the writes
            // below, so the log is not filled by every change kept in memory.
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "can be read but not written")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
            EXPECT_EQ(store.GetInt("level"), 42);
            EXPECT_EQ(store.GetString("name"), "Ada");
            EXPECT_TRUE(store.SetInt("level", 43));
            EXPECT_TRUE(store.DeleteKey("name"));
            // The changes hide the values read from disk: 43 in place of 42, and the deleted name
            // must not show through from the file.
            EXPECT_EQ(store.GetInt("level"), 43);
            EXPECT_FALSE(store.HasKey("name"));
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
        }
        // Nothing on disk changed, nothing was set aside.
        EXPECT_EQ(ReadFile(db), bytes);
        EXPECT_TRUE(SetAside(dir.path()).empty());
        PrefStore again;
        ASSERT_TRUE(again.Open(dir.path()));
        // The lock has ended with its scope, so the store opens normally again. The 43 lived in
        // memory only, and the 42 on disk is what remains.
        EXPECT_EQ(again.GetInt("level"), 42);
    }
}

// Contrast with the zero-length row of kDamage, whose -wal holds bytes: there the files are kept
// aside, here there is nothing to keep, so no error is logged and nothing is moved.
TEST_F(PrefStoreTest, AnEmptyFileLeftByAKilledFirstStartIsSimplyCreatedAnew) {
    for (bool withCompanions : {false, true}) {
        SCOPED_TRACE(withCompanions ? "with empty -wal and -shm" : "alone");
        test::TempDir dir;
        const fs::path db = dir.path() / PrefStore::kFileName;
        WriteFile(db, "");
        if (withCompanions) {
            WriteFile(fs::path(db.string() + "-wal"), "");
            WriteFile(fs::path(db.string() + "-shm"), "");
        }
        LogCapture log;
        {
            PrefStore store;
            ASSERT_TRUE(store.Open(dir.path()));
            EXPECT_EQ(store.Count(), 0u);
            EXPECT_TRUE(store.SetInt("coins", 7));
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(SetAside(dir.path()).empty());
        PrefStore store;
        // A second open shows that the file made in place of the old one is a lasting store and
        // not a fallback in memory.
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_EQ(store.GetInt("coins"), 7);
    }
}

// A first start killed while SQLite made the file: it may hold a header and
// an unfinished transaction, but never a value, so it is made anew in place.
TEST_F(PrefStoreTest, AFirstStartKilledBeforeItsSchemaCommittedIsCreatedAnew) {
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"switched to WAL", "PRAGMA journal_mode=WAL; PRAGMA user_version;"},
        {"schema begun", "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path db = dir.path() / PrefStore::kFileName;
        // The child uses SQLite directly, because PrefStore offers no way to stop halfway through
        // making its schema.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            sqlite3* h = nullptr;
            if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) _exit(3);
            if (sqlite3_exec(h, c.sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
            // Ends the child with the database still open, so neither a closing checkpoint nor a
            // rollback tidies the files. The exit code after it would show a kill that did not
            // work.
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        // Makes sure that the child really left a file; without one the open below would be an
        // ordinary first start.
        ASSERT_TRUE(fs::exists(db));

        LogCapture log;
        {
            PrefStore store;
            ASSERT_TRUE(store.Open(dir.path()));
            EXPECT_EQ(store.Count(), 0u);
            EXPECT_TRUE(store.SetInt("coins", 7));
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_TRUE(SetAside(dir.path()).empty());
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_EQ(store.GetInt("coins"), 7);
        // The remains of the broken transaction must not have leaked into the new database, so its
        // structure is checked as well as its value.
        EXPECT_TRUE(store.CheckIntegrity());
    }
}

}  // namespace
}  // namespace ke
