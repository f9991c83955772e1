// The kill test's journal: what it says a store must hold after a process
// died at any line, and that every value survives its way through the file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/authoring/offline/PrefsJournal.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {

using Value = ke::PrefStore::Value;
using Kind = ke::PrefStore::Change::Kind;
using Rows = std::map<std::string, Value>;

// One change heard by the journal: asked, or asked and taken.
struct Step {
    Kind kind;
    std::string key;
    // Empty for Delete and DeleteAll, which carry no value.
    std::optional<Value> value;
    // When false, the journal hears only the asking, as if the process had died before the store
    // took the change.
    bool taken = true;
};

Step Set(std::string key, Value v, bool taken = true) { return {Kind::Set, std::move(key), std::move(v), taken}; }
Step Del(std::string key, bool taken = true) { return {Kind::Delete, std::move(key), std::nullopt, taken}; }
Step Clear(bool taken = true) { return {Kind::DeleteAll, "", std::nullopt, taken}; }

// The change only points at the step's value, so the step has to live until Note returns. A step
// without a value passes null.
void Hear(PrefsJournal& journal, const Step& s, bool done) {
    ke::PrefStore::Change c;
    c.kind = s.kind;
    c.done = done;
    c.key = s.key;
    c.value = s.value ? &*s.value : nullptr;
    journal.Note(c);
}

class PrefsJournalTest : public ke::test::TempDataDirTest {
protected:
    std::filesystem::path File() const { return dataDir.path() / "journal"; }
    // Plays each step as a store would report it: first asked, then, if taken, done. The journal
    // is closed when the helper returns, before a test reads the file. Opening a file that already
    // exists adds to it, which the cut line test relies on. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void Write(const std::vector<Step>& steps) {
        PrefsJournal journal;
        ASSERT_TRUE(journal.Open(File()));
        for (const Step& s : steps) {
            Hear(journal, s, false);
            if (s.taken) Hear(journal, s, true);
        }
    }
    // Adds the bytes as given, with no line end, so a test can leave the last line unfinished.
    void Append(const std::string& bytes) {
        std::ofstream out(File(), std::ios::binary | std::ios::app);
        out << bytes;
    }
};

TEST_F(PrefsJournalTest, TheStoreMustHoldEachKeysLastTakenValueOrOneUnderWay) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Rows rows;
        size_t faults;
    };
    // A row is right when it equals the key's last taken value or one asked for after that. With
    // 10 taken and 20 only asked, both 10 and 20 pass. With 20 only asked and 30 then taken, 20 is
    // a fault, since the later change overtook it. A key the journal never heard of is a fault
    // too, and so is the int 1 where the float 1.0 was taken.
    const Case cases[] = {
        {"last taken value held", {Set("coins", 10), Set("coins", 20)}, {{"coins", 20}}, 0},
        {"an older value held", {Set("coins", 10), Set("coins", 20)}, {{"coins", 10}}, 1},
        {"a taken value lost", {Set("coins", 10), Set("level", 2)}, {{"coins", 10}}, 1},
        {"the write under way landed", {Set("coins", 10), Set("coins", 20, false)}, {{"coins", 20}}, 0},
        {"the write under way did not land", {Set("coins", 10), Set("coins", 20, false)}, {{"coins", 10}}, 0},
        {"under way, then overtaken", {Set("coins", 20, false), Set("coins", 30)}, {{"coins", 20}}, 1},
        {"a deleted key gone", {Set("coins", 10), Del("coins")}, {}, 0},
        {"a deleted key still there", {Set("coins", 10), Del("coins")}, {{"coins", 10}}, 1},
        {"a delete under way", {Set("coins", 10), Del("coins", false)}, {}, 0},
        {"everything cleared", {Set("coins", 10), Set("name", std::string("x")), Clear()}, {{"name", std::string("x")}}, 1},
        {"a clear under way", {Set("coins", 10), Clear(false)}, {}, 0},
        {"a row never written", {Set("coins", 10)}, {{"coins", 10}, {"gems", 1}}, 1},
        {"the same number of another kind", {Set("volume", 1.0f)}, {{"volume", 1}}, 1},
        {"a float read back as float", {Set("volume", 0.1f)}, {{"volume", 0.1f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the case would add its lines to those of the case before. Removing a file
        // that is not there yet, as in the first round, is no error.
        std::filesystem::remove(File());
        Write(c.steps);
        JournalReading r = ReadPrefsJournal(File());
        EXPECT_EQ(r.cutLines, 0);
        EXPECT_EQ(CompareWithJournal(r, c.rows).size(), c.faults);
    }
}

TEST_F(PrefsJournalTest, KeysAndTextsComeBackWhateverTheyHold) {
    // Tabs part the fields of a journal line and a newline ends it, so a key holding either must
    // be escaped on its way out. The text holds a real backslash followed by n, which must not
    // come back as a newline.
    const std::string key = "odd\tkey\nwith \\ and \r";
    const std::string text = "line one\nline\ttwo \\n not an escape";
    Write({Set(key, text), Set("neg", -7), Set("tiny", 1e-30f)});
    JournalReading r = ReadPrefsJournal(File());
    // Stops here if a key is missing, as at() below would throw.
    ASSERT_EQ(r.keys.size(), 3u);
    EXPECT_EQ(r.keys.at(key).taken, std::optional<Value>(text));
    EXPECT_EQ(r.keys.at("neg").taken, std::optional<Value>(-7));
    EXPECT_EQ(r.keys.at("tiny").taken, std::optional<Value>(1e-30f));
}

TEST_F(PrefsJournalTest, ALineCutShortByTheKillIsNotReadAndTheNextWriterStartsAfreshLine) {
    Write({Set("coins", 10)});
    // With no line end, the 2 may be the first digit of 20 or 250, so the line cannot count as a
    // change.
    Append("+\tset\tcoins\ti\t2");  // the kill came half way through the line
    JournalReading r = ReadPrefsJournal(File());
    EXPECT_EQ(r.cutLines, 1);
    EXPECT_TRUE(r.keys.at("coins").underWay.empty());

    // The file still ends in the cut line. If the new writer simply went on from there, its first
    // line would run into the broken one and be lost with it.
    Write({Set("gems", 3)});
    r = ReadPrefsJournal(File());
    EXPECT_EQ(r.cutLines, 1);
    EXPECT_EQ(r.keys.at("gems").taken, std::optional<Value>(3));
    // Two whole lines for coins and two for gems, asked and taken each; the cut line is counted
    // apart.
    EXPECT_EQ(r.lines, 4);
}

TEST_F(PrefsJournalTest, MarksAreKeptInOrder) {
    {
        // The inner scope closes the journal before the file is read.
        PrefsJournal journal;
        ASSERT_TRUE(journal.Open(File()));
        journal.Mark("run 1");
        journal.Mark("round 1");
    }
    EXPECT_EQ(ReadPrefsJournal(File()).marks, (std::vector<std::string>{"run 1", "round 1"}));
}

}  // namespace
}  // namespace kelvorn
