/*
 * Exercises the hub's quest board from a stored launch to the end of its last set. A test hands
 * the manager its sets, steps one frame so that they load, then reports events, clicks rows or
 * moves a manual clock, and reads the outcome from the rows, the stored keys and the toasts.
 * Values that should be found at launch have to be stored before that first frame. The closing
 * tests check the catalogue: which entries the loader drops or repairs, and which rules a set must
 * meet. Parameterised suites cover the counting rules and the reward kinds, where a new case is
 * one more table entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_Toast.h"
#include "game/data/QuestData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_Quest_Item.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// The instant at which the clock starts in each test. Hours are measured from here, so a set of 2
// hours loaded at launch ends at 12:00.
const ke::DateTime kStart = ke::DateTime::Utc(2026, 5, 4, 10, 0, 0);

// Builds an earnable quest whose title follows from its id: id 1 gives "Quest 1", the text the
// toast checks search for. Status and progress keep the item's own defaults.
Quest_Item Quest(int id, QUEST_TYPE type, int target, RESOURCE_TYPE reward = RESOURCE_TYPE::COIN, int value = 10) {
    Quest_Item q;
    q.id = id;
    q.task._type = type;
    q.task._title = "Quest " + std::to_string(id);
    q.task._target = target;
    q.reward._type = reward;
    q.reward._value = value;
    q.reward._icon = ke::DefaultSprites().Get("coin");
    return q;
}

// Wraps quests into a set with a special quest under id 99, so ordinary quests must not use that
// id. The special target goes in as 0, yet with five quests it is still EARNING after four claims
// and EARNED after the fifth: the threshold comes from the number of quests, not from this value.
QuestData Set(int id, std::vector<Quest_Item> quests, int hours = 24) {
    QuestData set;
    set.id = id;
    set.questItems = std::move(quests);
    set.hoursActive = hours;
    set.special = Quest(99, QUEST_TYPE::QUESTS_COMPLETE, 0, RESOURCE_TYPE::GEMS, 7);
    set.special.task._title = "Claim every quest";
    return set;
}

// The hub's quest board on its shipped template, with the sets a test gives
// (before the first frame, which is the launch) and a wall clock it moves.
class QuestsTest : public ke::test::BoardTest {
protected:
    // The base builds the hub first, because the manager instance has to exist before the button
    // and dot can be attached. No frame is stepped here, which leaves room to store values and
    // choose sets before the launch.
    void SetUp() override {
        BoardTest::SetUp();
        clock = &engine->UseManualClock(kStart);
        // Reports count from level 3 upwards, so level 4 lets a test report progress without
        // setting a level itself.
        QZ_StatsData::_LevelOn(4);
        button = ke::GameObject::Create("QuestButton");
        dot = ke::GameObject::Create("Dot", button->transform());
        // Starts dark, so a lit dot later in a test is the manager's doing.
        dot->SetActive(false);
        Manager()->_questBtn = button;
        Manager()->_indicator = dot;
    }
    static QZ_QuestManager* Manager() { return QZ_QuestManager::instance.Get(); }
    // The sets must be in place before the frame is stepped, since that frame loads the active
    // one. A second call on the same manager would not be a new launch; Restart is there for that.
    void Launch(std::vector<QuestData> sets) {
        Manager()->_questsData = std::move(sets);
        StepFrames(1);
    }
    // Gives null for an id that has no row. Progress and Status dereference the result unchecked,
    // so they are for quests that are on the board.
    static QZ_Quest_Item* Row(int questId) { return Manager()->RowOf(questId); }
    static int Progress(int questId) { return Row(questId)->_itemData->task._progress; }
    static QUEST_STATUS Status(int questId) { return Row(questId)->_itemData->status; }
    // With over set, the amount replaces the progress instead of being added to it, as streaks
    // need. The colour matters to SCREW_COLOR quests; other kinds ignore it.
    static void Report(QUEST_TYPE type, int amount = 1, bool over = false, COLOR_TYPE color = COLOR_TYPE::Aqua) {
        Manager()->UpdateProgress(type, amount, over, color);
    }
    // Matches text and colour together, because the same quest can raise an earned toast and a
    // grey hint. Toasts without a text object are passed over.
    int Toasts(const std::string& text, TOAST_COLOR color) const {
        int n = 0;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text && t->_color == color) ++n;
        return n;
    }
    // Sets an absolute time counted from kStart, not a step from the present: going from 1.99 to 2
    // moves the clock by 36 seconds. Nothing reacts until a frame is stepped afterwards.
    void AtHours(double hours) { clock->SetUtc(kStart + ke::TimeSpan::FromSeconds(hours * 3600)); }
    // Quits the app and starts it again on the same store, at the same time.
    void Restart(std::vector<QuestData> sets) {
        // The clock was handed out by the engine about to be destroyed, so its time is copied out
        // first.
        const ke::DateTime now = clock->UtcNow();
        // Resetting before the assignment destroys the old engine first. Assigning directly would
        // construct the new one while the old one still existed.
        engine.reset();
        engine = std::make_unique<ke::Engine>();
        clock = &engine->UseManualClock(now);
        // Set before the host and hub are built, so that what they load can come from the fixture
        // folder again.
        ke::Resources::SetOverlayFolder(fixtures.path());
        BuildGameHost(standIns);
        BuildHub(standIns);
        // The members still point at objects of the previous engine, so both are created anew and
        // attached to the new manager before the launch.
        button = ke::GameObject::Create("QuestButton");
        dot = ke::GameObject::Create("Dot", button->transform());
        dot->SetActive(false);
        Manager()->_questBtn = button;
        Manager()->_indicator = dot;
        Launch(std::move(sets));
    }

    // These three are plain pointers into the running engine. Restart replaces them, so a copy
    // taken before a restart must not be used after it.
    ke::ManualWallClock* clock = nullptr;
    ke::GameObject* button = nullptr;
    ke::GameObject* dot = nullptr;
};

// ---- counting ----

struct Report1 {
    QUEST_TYPE type;
    // The defaults make {QT::WIN_LEVELS} a complete entry: one report that adds 1.
    int amount = 1;
    bool over = false;
    COLOR_TYPE color = COLOR_TYPE::Aqua;
};

// One quest, the reports it receives in order, and the progress and status expected afterwards.
struct CountCase {
    const char* name;
    QUEST_TYPE type;
    int target;
    COLOR_TYPE screwColor;
    // Stored after the launch and before the reports. Its value decides the outcome for the
    // MAX_ENERGY cases alone.
    int energy;
    std::vector<Report1> reports;
    int progress;
    QUEST_STATUS status;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class QuestCounting : public QuestsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(QuestCounting, ReportsOfItsKindCountAsTheKindSays) {
    const CountCase& c = GetParam();
    Quest_Item q = Quest(1, c.type, c.target);
    q.task._screwColor = c.screwColor;
    Launch({Set(1, {q})});
    // Energy is stored before any report because a MAX_ENERGY report is judged by the energy held
    // at that moment.
    QZ_StatsData::_Energy(c.energy);
    for (const Report1& r : c.reports) Report(r.type, r.amount, r.over, r.color);
    EXPECT_EQ(Progress(1), c.progress);
    EXPECT_EQ(Status(1), c.status);
    // What the row shows is what is stored.
    EXPECT_EQ(QZ_QuestManager::GetQuestsProgress(1, 1), c.progress);
    EXPECT_EQ(QZ_QuestManager::GetQuest_Status(1, 1), static_cast<int>(c.status));
    // The label shows the progress unclamped too: three screws reported against a target of 2 read
    // "3/2".
    EXPECT_EQ(Row(1)->_txtSlider->text, std::to_string(c.progress) + "/" + std::to_string(c.target));
}

using QT = QUEST_TYPE;
using QS = QUEST_STATUS;
constexpr COLOR_TYPE kAqua = COLOR_TYPE::Aqua;
constexpr COLOR_TYPE kLav = COLOR_TYPE::Lavender;
// Each case name becomes part of the test's name, so it must be unique and made of letters and
// digits. The streak cases show replacing against adding: reports of 1 and then 2 leave 2, not 3,
// and a following 0 drops it to 0. After a report of 3 has earned the quest, the same 0 changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Quests, QuestCounting,
    ::testing::Values(
        CountCase{"EachReportAdds", QT::WIN_LEVELS, 3, kAqua, 5, {{QT::WIN_LEVELS}, {QT::WIN_LEVELS}}, 2, QS::EARNING},
        CountCase{"OtherKindsDoNotCount", QT::WIN_LEVELS, 3, kAqua, 5, {{QT::PLAY_LEVEL}, {QT::LOSE_LEVEL}}, 0, QS::EARNING},
        CountCase{"ReachingTheTargetEarns", QT::PLAY_LEVEL, 2, kAqua, 5, {{QT::PLAY_LEVEL}, {QT::PLAY_LEVEL}}, 2, QS::EARNED},
        CountCase{"ProgressIsNotClamped", QT::UNSCREW_SCREWS, 2, kAqua, 5, {{QT::UNSCREW_SCREWS, 3}}, 3, QS::EARNED},
        CountCase{"AnEarnedQuestIgnoresReports", QT::PLAY_LEVEL, 1, kAqua, 5, {{QT::PLAY_LEVEL}, {QT::PLAY_LEVEL}}, 1, QS::EARNED},
        CountCase{"AStreakSetsTheProgress", QT::REACH_STREAK, 3, kAqua, 5,
                  {{QT::REACH_STREAK, 1, true}, {QT::REACH_STREAK, 2, true}}, 2, QS::EARNING},
        CountCase{"AResetStreakDropsToZero", QT::REACH_STREAK, 3, kAqua, 5,
                  {{QT::REACH_STREAK, 1, true}, {QT::REACH_STREAK, 2, true}, {QT::REACH_STREAK, 0, true}}, 0, QS::EARNING},
        CountCase{"AnEarnedStreakStaysEarned", QT::REACH_STREAK, 3, kAqua, 5,
                  {{QT::REACH_STREAK, 3, true}, {QT::REACH_STREAK, 0, true}}, 3, QS::EARNED},
        CountCase{"FullEnergyCounts", QT::MAX_ENERGY, 3, kAqua, QZ_Global::MAX_ENERGY, {{QT::MAX_ENERGY}}, 1, QS::EARNING},
        CountCase{"EnergyBelowFullDoesNot", QT::MAX_ENERGY, 3, kAqua, QZ_Global::MAX_ENERGY - 1, {{QT::MAX_ENERGY}}, 0,
                  QS::EARNING},
        CountCase{"OnlyScrewsOfItsColour", QT::SCREW_COLOR, 5, kLav, 5,
                  {{QT::SCREW_COLOR, 1, false, kAqua}, {QT::SCREW_COLOR, 1, false, kLav}, {QT::SCREW_COLOR, 1, false, kLav}},
                  2, QS::EARNING},
        CountCase{"ScrewsOfEveryColourForUnscrewing", QT::UNSCREW_SCREWS, 5, kLav, 5,
                  {{QT::UNSCREW_SCREWS, 1, false, kAqua}, {QT::UNSCREW_SCREWS, 1, false, kLav}}, 2, QS::EARNING}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// One report reaches all rows of its kind and not just the first match. Rows 1 and 3 go to 1, the
// PLAY_LEVEL row between them stays at 0.
TEST_F(QuestsTest, EveryRowOfTheKindCountsTheSameReport) {
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5), Quest(2, QT::PLAY_LEVEL, 5), Quest(3, QT::WIN_LEVELS, 2)})});
    Report(QT::WIN_LEVELS);
    EXPECT_EQ(Progress(1), 1);
    EXPECT_EQ(Progress(2), 0);
    EXPECT_EQ(Progress(3), 1);
    // The special quest counts claims only.
    EXPECT_EQ(Progress(99), 0);
}

TEST_F(QuestsTest, ReportsBelowTheQuestLevelAreIgnored) {
    struct Case {
        int level;
        int progress;
    };
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 9)})});
    // The level jumps up and down on purpose: what counts is the level at the time of the report.
    // Progress runs 0, 0, 1, 1, 2, so falling back to level 2 blocks the report but keeps what was
    // gained at level 3.
    for (const Case& c : {Case{2, 0}, Case{1, 0}, Case{3, 1}, Case{2, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.level);
        QZ_StatsData::_LevelOn(c.level);
        Report(QT::WIN_LEVELS);
        EXPECT_EQ(Progress(1), c.progress);
    }
}

TEST_F(QuestsTest, ATappedScrewCountsForUnscrewingAndForItsColour) {
    // The unlock announcements of level 4 are behind the player already.
    for (RESOURCE_TYPE t : {RESOURCE_TYPE::SLOTS, RESOURCE_TYPE::HAMMER, RESOURCE_TYPE::TOOLBOX, RESOURCE_TYPE::QUEST})
        BoolPrefs::SetBool(QZ_Commons::UnlockedKey(t), true);
    // Written before LoadLevel(4) asks for it, so the board gets this known layout with both
    // colours on it.
    WriteLevel(4, ke::test::NineScrewLevel());
    // Targets of 9 keep both quests EARNING, since an earned quest would stop counting.
    Quest_Item aqua = Quest(2, QT::SCREW_COLOR, 9);
    aqua.task._screwColor = COLOR_TYPE::Aqua;
    Launch({Set(1, {Quest(1, QT::UNSCREW_SCREWS, 9), aqua})});
    LoadLevel(4);
    auto lavender = ScrewsOfColor(COLOR_TYPE::Lavender);
    auto cyan = ScrewsOfColor(COLOR_TYPE::Aqua);
    ASSERT_FALSE(lavender.empty());
    ASSERT_FALSE(cyan.empty());
    // Goes through real taps instead of Report, so the link from the board to the quests is
    // covered. The lavender screw counts for quest 1 only, the aqua one for both, which gives 2
    // and 1.
    Tap(lavender[0]);
    StepSeconds(0.5f);
    Tap(cyan[0]);
    StepSeconds(0.5f);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Progress(2), 1);
}

// ---- earning and claiming ----

TEST_F(QuestsTest, AnEarnedQuestToastsLightsTheDotAndShowsItsClaimButton) {
    // A target of 2 separates progress from earning: the first report must change neither dot nor
    // toasts, the second triggers both and swaps the row's buttons.
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 2)})});
    Report(QT::PLAY_LEVEL);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(Toasts("Quest 1", TOAST_COLOR::QUEST), 0);
    Report(QT::PLAY_LEVEL);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(Toasts("Quest 1", TOAST_COLOR::QUEST), 1);
    EXPECT_TRUE(Row(1)->_btn_Claim->activeSelf());
    EXPECT_TRUE(Row(1)->_bgEarned->activeSelf());
    EXPECT_FALSE(Row(1)->_btn_Go->activeSelf());
    // Once earned, more reports raise no second toast.
    Report(QT::PLAY_LEVEL);
    EXPECT_EQ(Toasts("Quest 1", TOAST_COLOR::QUEST), 1);
    // Only showing the board puts the dot out.
    Manager()->Hide();
    EXPECT_TRUE(dot->activeSelf());
    Manager()->Show();
    EXPECT_FALSE(dot->activeSelf());
}

// The hint is the quest's title followed by " to Claim" in grey, which keeps it apart from the
// earned toast that carries the bare title in the QUEST colour.
TEST_F(QuestsTest, TheInfoTapTellsWhatToDoToClaim) {
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 2)})});
    Row(1)->Click_Info();
    EXPECT_EQ(Toasts("Quest 1 to Claim", TOAST_COLOR::GREY), 1);
}

TEST_F(QuestsTest, TheExtraSlotsUnlockCountsOncePerInstallation) {
    // A target the unlock can never reach shows that it is counted once.
    Launch({Set(1, {Quest(1, QT::UNLOCK_BOOSTER, 2)})});
    // Enters through the unlock itself, not through Report, so the once-only rule is tested where
    // the unlock happens. The repeated call leaves the progress at 1.
    QZ_Commons::instance->UnlockedResource(RESOURCE_TYPE::SLOTS);
    EXPECT_EQ(Progress(1), 1);
    QZ_Commons::instance->UnlockedResource(RESOURCE_TYPE::SLOTS);
    EXPECT_EQ(Progress(1), 1);
}

TEST_F(QuestsTest, LoadingASetWithAnEarnedQuestLightsTheDot) {
    // The arguments are set id and quest id. No report follows, so the dot can be lit by nothing
    // but the stored EARNED status read at launch.
    QZ_QuestManager::SetQuest_Status(1, 2, QS::EARNED);
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 2), Quest(2, QT::WIN_LEVELS, 2)})});
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(Status(2), QS::EARNED);
}

TEST_F(QuestsTest, AClaimPaysOnceWhenItsCoinsLand) {
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 1, RESOURCE_TYPE::COIN, 30), Quest(2, QT::WIN_LEVELS, 1)})});
    // Kept as a baseline, so the checks hold whatever amount the player starts with.
    const int coins = QZ_StatsData::_Coins();
    Report(QT::PLAY_LEVEL);
    Manager()->Show();
    Row(1)->Click_Claim();
    // Claimed when tapped, paid when the fly-by lands.
    EXPECT_EQ(QZ_QuestManager::GetQuest_Status(1, 1), static_cast<int>(QS::CLAIMED));
    EXPECT_GT(FlyByUI::instance->ActiveItems(), 0);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    // Long enough for the coins to finish their flight; the empty item list below confirms that
    // they did.
    StepSeconds(4);
    EXPECT_EQ(FlyByUI::instance->ActiveItems(), 0);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + 30);
    // The row is CLAIMED by now, so a second click must neither start a flight nor pay. The wait
    // gives a wrong payment time to arrive.
    Row(1)->Click_Claim();
    StepSeconds(4);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + 30);
    EXPECT_TRUE(Row(1)->_fgClaimed->activeSelf());
    EXPECT_TRUE(Row(1)->_tick->activeSelf());
    EXPECT_FALSE(Row(1)->_btn_Claim->activeSelf());
    // Counts claimed quests against the set's ordinary ones; the special quest is not among the
    // two.
    EXPECT_EQ(Manager()->_textCounter->text, "1/2");
}

TEST_F(QuestsTest, AQuestStillEarningPaysNothing) {
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 2, RESOURCE_TYPE::GEMS, 4)})});
    const int gems = QZ_StatsData::_Gems();
    // Calls the handler directly although the row is not earned. The handler must check the status
    // itself and not rely on the claim button being hidden.
    Row(1)->Click_Claim();
    EXPECT_EQ(QZ_StatsData::_Gems(), gems);
    EXPECT_EQ(Status(1), QS::EARNING);
}

// Ties a reward kind to the stored value it should change, with a function to read that value and
// one to set it.
struct CreditCase {
    const char* name;
    RESOURCE_TYPE type;
    int (*stored)();
    void (*store)(int);
};

void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.name; }

class QuestRewards : public QuestsTest, public ::testing::WithParamInterface<CreditCase> {};

// Coins and energy fly in first; the other kinds are credited at the tap.
TEST_P(QuestRewards, AClaimCreditsItsKindsStoredValue) {
    const CreditCase& c = GetParam();
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 1, c.type, 3)})});
    // Starting from 2 tells adding from replacing. A reward of 3 gives 5 where it is added; for
    // energy the stored minutes are replaced and read 3.
    c.store(2);
    Report(QT::PLAY_LEVEL);
    Row(1)->Click_Claim();
    StepSeconds(4);
    // An energy reward is minutes of infinite energy, not energy.
    EXPECT_EQ(c.stored(), c.type == RESOURCE_TYPE::ENERGY ? 3 : 5);
}

// The reader and the setter of a value share one name. The types of the two pointer members select
// the right overload, so the order in each entry must stay reader, then setter.
INSTANTIATE_TEST_SUITE_P(
    Quests, QuestRewards,
    ::testing::Values(CreditCase{"Coins", RESOURCE_TYPE::COIN, &QZ_StatsData::_Coins, &QZ_StatsData::_Coins},
                      CreditCase{"Energy", RESOURCE_TYPE::ENERGY, &QZ_StatsData::_InfinityEnergy, &QZ_StatsData::_InfinityEnergy},
                      CreditCase{"Gems", RESOURCE_TYPE::GEMS, &QZ_StatsData::_Gems, &QZ_StatsData::_Gems},
                      CreditCase{"Slots", RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot, &QZ_StatsData::_ExtraSlot},
                      CreditCase{"Hammer", RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass, &QZ_StatsData::_HammerOnGlass},
                      CreditCase{"Toolbox", RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox, &QZ_StatsData::_ExtraToolBox},
                      CreditCase{"FreezeTime", RESOURCE_TYPE::FREEZE_TIME, &QZ_StatsData::_FreezeTime, &QZ_StatsData::_FreezeTime}),
    [](const ::testing::TestParamInfo<CreditCase>& info) { return std::string(info.param.name); });

TEST_F(QuestsTest, AKindWithNothingToCreditIsClaimedWithAWarning) {
    Launch({Set(1, {Quest(1, QT::PLAY_LEVEL, 1, RESOURCE_TYPE::CHECK_POINT, 3)})});
    Report(QT::PLAY_LEVEL);
    // Capturing starts after the quest is earned, so the warning found below comes from the claim.
    ke::LogCapture log;
    Row(1)->Click_Claim();
    EXPECT_EQ(Status(1), QS::CLAIMED);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Warning, "CHECK_POINT"));
}

TEST_F(QuestsTest, ClaimingTheLastQuestEarnsTheSpecialQuest) {
    std::vector<Quest_Item> quests;
    // Same kind and target 1 throughout, so the single report below earns all five at once and
    // only the claims remain to be watched.
    for (int i = 1; i <= 5; ++i) quests.push_back(Quest(i, QT::WIN_LEVELS, 1));
    Launch({Set(1, quests)});
    Report(QT::WIN_LEVELS);
    for (int i = 1; i <= 4; ++i) Row(i)->Click_Claim();
    EXPECT_EQ(Progress(99), 4);
    EXPECT_EQ(Status(99), QS::EARNING);
    EXPECT_EQ(Toasts("Claim every quest", TOAST_COLOR::QUEST), 0);
    // The fifth claim is the turning point: the special progress goes from 4 to 5, which earns it
    // and raises its own toast.
    Row(5)->Click_Claim();
    EXPECT_EQ(Manager()->_textCounter->text, "5/5");
    EXPECT_EQ(Status(99), QS::EARNED);
    EXPECT_EQ(Toasts("Claim every quest", TOAST_COLOR::QUEST), 1);
    const int gems = QZ_StatsData::_Gems();
    // Clicked twice in a row; the gems rise by 7 and not by 14, so the special quest obeys the
    // same once-only rule.
    Row(99)->Click_Claim();
    Row(99)->Click_Claim();
    EXPECT_EQ(QZ_StatsData::_Gems(), gems + 7);
}

TEST_F(QuestsTest, ASetWithoutQuestsHasItsSpecialQuestEarnedAtOnce) {
    // With no quests there is nothing to claim, so a progress of 0 already meets the target of 0
    // at launch.
    Launch({Set(1, {})});
    EXPECT_EQ(Row(99)->_itemData->task._target, 0);
    EXPECT_EQ(Status(99), QS::EARNED);
    EXPECT_EQ(Manager()->_textCounter->text, "0/0");
}

// ---- sets and their period ----

TEST_F(QuestsTest, TheTimerReplacesTheSetAndClearsItsKeysWhileTheBoardIsClosed) {
    // Quest id 1 occurs in both sets with different targets, so the checks at the end can tell a
    // replaced row from one left over.
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5), Quest(2, QT::PLAY_LEVEL, 1)}, 2), Set(2, {Quest(1, QT::WIN_LEVELS, 4)})});
    Report(QT::WIN_LEVELS);
    Report(QT::PLAY_LEVEL);
    ASSERT_TRUE(ke::Prefs::HasKey("QMI_1_1"));
    ASSERT_TRUE(ke::Prefs::HasKey("QMS_1_2"));
    // Guards the premise: the board is closed, so the change of set has to come from the frame
    // update and not from opening it.
    ASSERT_FALSE(Manager()->_bg->activeSelf());
    // 36 seconds before the end the set still stands. At exactly 2 hours it is over, so the limit
    // itself counts as expired.
    AtHours(1.99);
    StepFrames(1);
    EXPECT_EQ(QZ_QuestManager::_QuestsIndex(), 0);
    AtHours(2);
    StepFrames(1);
    EXPECT_EQ(QZ_QuestManager::_QuestsIndex(), 1);
    // A key is a prefix, the set id and the quest id. Both prefixes go for both quests and also
    // for the special quest 99, whether or not a value was ever stored there.
    for (const char* key : {"QMI_1_1", "QMS_1_1", "QMI_1_2", "QMS_1_2", "QMI_1_99", "QMS_1_99"}) EXPECT_FALSE(ke::Prefs::HasKey(key)) << key;
    // The next set starts its full period now.
    EXPECT_EQ(QZ_TimeManager::Instance()->GetSavedTime(QZ_QuestManager::kTimerKey), clock->UtcNow());
    ASSERT_TRUE(QZ_QuestManager::_dataSet);
    EXPECT_EQ(QZ_QuestManager::_dataSet->id, 2);
    EXPECT_EQ(Row(1)->_itemData->task._target, 4);
    EXPECT_EQ(Progress(1), 0);
    // The new set has one quest where the old one had two, so the second row must be hidden
    // instead of showing the old quest.
    EXPECT_FALSE(Manager()->_questsItems[1]->gameObject()->activeSelf());
}

TEST_F(QuestsTest, ASetThatRanOutWhileClosedEndsOnTheFirstFrame) {
    QZ_QuestManager::SetQuestsProgress(1, 1, 3);
    // The period began three days ago while each set lasts 24 hours. That would cover all three
    // sets if expired time were carried over, but the next set starts its period now.
    ke::Prefs::SetString(QZ_QuestManager::kTimerKey, (kStart - ke::TimeSpan::FromDays(3)).ToIsoString());
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5)}), Set(2, {Quest(1, QT::WIN_LEVELS, 5)}), Set(3, {})});
    // A further frame shows that the second set is not ended right behind the first.
    StepFrames(1);
    // Only the set that ran out ends; the next one is not skipped.
    EXPECT_EQ(QZ_QuestManager::_QuestsIndex(), 1);
    EXPECT_EQ(QZ_QuestManager::_dataSet->id, 2);
    EXPECT_FALSE(ke::Prefs::HasKey("QMI_1_1"));
    EXPECT_EQ(Progress(1), 0);
}

TEST_F(QuestsTest, AfterTheLastSetTheButtonHidesAndReportsAreIgnored) {
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5)}, 1)});
    EXPECT_TRUE(button->activeSelf());
    AtHours(1);
    StepFrames(2);
    // The index moves one past the last set. That state means no active set, so _dataSet is empty
    // and the button hides.
    EXPECT_EQ(QZ_QuestManager::_QuestsIndex(), 1);
    EXPECT_FALSE(QZ_QuestManager::_dataSet);
    EXPECT_FALSE(button->activeSelf());
    // With no active set a report must store nothing, otherwise keys of the ended set would come
    // back.
    Report(QT::WIN_LEVELS);
    EXPECT_FALSE(ke::Prefs::HasKey("QMI_1_1"));
    Manager()->Show();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(QuestsTest, SingleSessionProgressResetsAtLaunchOnly) {
    Quest_Item session = Quest(1, QT::WIN_LEVELS, 10);
    session.task._singleSession = true;
    Quest_Item earned = Quest(2, QT::WIN_LEVELS, 3);
    earned.task._singleSession = true;
    // Three stored quests with different fates at launch: the single-session one drops from 4 to
    // 0, the earned one keeps its status although it is single-session, and the ordinary one keeps
    // its 4.
    QZ_QuestManager::SetQuestsProgress(1, 1, 4);
    QZ_QuestManager::SetQuestsProgress(1, 2, 3);
    QZ_QuestManager::SetQuest_Status(1, 2, QS::EARNED);
    QZ_QuestManager::SetQuestsProgress(1, 3, 4);
    Launch({Set(1, {session, earned, Quest(3, QT::WIN_LEVELS, 10)})});
    EXPECT_EQ(Row(1)->_txtSlider->text, "0/10");
    EXPECT_EQ(Status(2), QS::EARNED);
    EXPECT_EQ(Progress(3), 4);
    // Moves quest 1 to 1 and quest 3 to 5. If showing the board reset single-session progress,
    // quest 1 would fall back to 0.
    Report(QT::WIN_LEVELS);
    // Opening the board is no launch.
    Manager()->Show();
    EXPECT_EQ(Progress(1), 1);
    EXPECT_EQ(Progress(3), 5);
}

TEST_F(QuestsTest, ProgressAndClaimsSurviveARestartButSingleSessionProgressDoesNot) {
    Quest_Item session = Quest(3, QT::WIN_LEVELS, 10);
    session.task._singleSession = true;
    // Launch and Restart move their sets into the manager, so a fresh but equal list is built for
    // each call.
    auto sets = [&] { return std::vector<QuestData>{Set(1, {Quest(1, QT::WIN_LEVELS, 10), Quest(2, QT::PLAY_LEVEL, 1), session})}; };
    Launch(sets());
    for (int i = 0; i < 4; ++i) Report(QT::WIN_LEVELS);
    Report(QT::PLAY_LEVEL);
    Row(2)->Click_Claim();
    // Three hours are well inside the default period of 24, so the set is still running after the
    // restart.
    AtHours(3);
    Restart(sets());
    EXPECT_EQ(Row(1)->_txtSlider->text, "4/10");
    EXPECT_EQ(Row(3)->_txtSlider->text, "0/10");
    EXPECT_EQ(Status(2), QS::CLAIMED);
    EXPECT_EQ(Manager()->_textCounter->text, "1/3");
    // The set's period runs on from its first load.
    EXPECT_EQ(QZ_TimeManager::Instance()->GetSavedTime(QZ_QuestManager::kTimerKey), kStart);
}

TEST_F(QuestsTest, AfterTheLastSetTheButtonStaysHiddenAcrossRestarts) {
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5)}, 1)});
    AtHours(1);
    StepFrames(2);
    // The same catalogue is offered again. Since the index past its end is stored, the finished
    // set does not start over.
    Restart({Set(1, {Quest(1, QT::WIN_LEVELS, 5)}, 1)});
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(QZ_QuestManager::_dataSet);
}

TEST_F(QuestsTest, ASetLongerThanTheBoardShowsTheRowsThereAre) {
    const size_t rows = Manager()->_questsItems.size();
    ASSERT_GT(rows, 0u);
    std::vector<Quest_Item> quests;
    // The <= is intended: it makes one quest more than there are rows, with ids from 1 to rows +
    // 1.
    for (size_t i = 0; i <= rows; ++i) quests.push_back(Quest(static_cast<int>(i) + 1, QT::WIN_LEVELS, 1));
    ke::LogCapture log;
    Launch({Set(1, quests)});
    for (auto& row : Manager()->_questsItems) EXPECT_TRUE(row->_itemData.has_value());
    EXPECT_EQ(Row(static_cast<int>(rows) + 1), nullptr);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Warning, "rows"));
    // Reporting still works with a quest that has no row; the quests that do have one are earned
    // as usual.
    Report(QT::WIN_LEVELS);
    EXPECT_EQ(Status(1), QS::EARNED);
}

TEST_F(QuestsTest, TheTabsSelectExactlyOneAndShowItsPage) {
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5)})});
    Manager()->Show();
    // Gives the tab buttons their first frames after the board was opened, the order in which an
    // initial selection could get lost.
    StepFrames(2);
    RadioCheckView* tabs = Manager()->_radioCheckView.Get();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->radioButtons.size(), 2u);
    // The board opens on the quests tab, even though its buttons first run after it opened.
    EXPECT_TRUE(tabs->radioButtons[0]->isSelected);
    EXPECT_TRUE(tabs->radioButtons[0]->activeBg->activeSelf());
    struct Case {
        void (QZ_QuestManager::*click)();
        int selected;
    };
    // Goes to achievements, back, and to achievements again, so both directions are covered.
    // Ending there matters: reopening the board below must return to the quests tab by itself.
    for (const Case& c : {Case{&QZ_QuestManager::Click_Achievements, 1}, Case{&QZ_QuestManager::Click_Quests, 0},
                          Case{&QZ_QuestManager::Click_Achievements, 1}}) {
        SCOPED_TRACE(c.selected);
        (Manager()->*c.click)();
        StepFrames(1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(tabs->radioButtons[i]->isSelected, i == c.selected);
            EXPECT_EQ(tabs->radioButtons[i]->activeBg->activeSelf(), i == c.selected);
        }
        EXPECT_EQ(Manager()->_questBg->activeSelf(), c.selected == 0);
        EXPECT_EQ(Manager()->_achievementBg->activeSelf(), c.selected == 1);
    }
    Manager()->Click_Back();
    EXPECT_FALSE(Manager()->_bg->activeSelf());
    Manager()->Show();
    StepFrames(1);
    EXPECT_TRUE(tabs->radioButtons[0]->isSelected);
}

// The active set is reached through the class and not through an instance, so it could outlive the
// engine. It has to be empty once another engine stands in its place.
TEST_F(QuestsTest, TheActiveSetGoesWithItsEngine) {
    Launch({Set(1, {Quest(1, QT::WIN_LEVELS, 5)})});
    ASSERT_TRUE(QZ_QuestManager::_dataSet);
    engine.reset();
    engine = std::make_unique<ke::Engine>();
    EXPECT_FALSE(QZ_QuestManager::_dataSet);
}

// ---- the catalogue ----

TEST_F(QuestsTest, TheShippedSetsAreSoundAndFitTheBoard) {
    ke::LogCapture log;
    std::vector<QuestData> sets = QuestData::LoadSets();
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0);
    ASSERT_FALSE(sets.empty());
    const int rows = static_cast<int>(Manager()->_questsItems.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        // Problem returns an empty text for a sound set. It needs the set's position because one
        // rule depends on it, and the real row count because a set must fit the board.
        EXPECT_EQ(sets[i].Problem(static_cast<int>(i), rows), "") << "set " << i;
        for (const Quest_Item& q : sets[i].questItems) {
            EXPECT_FALSE(q.task._title.empty());
            EXPECT_TRUE(q.reward._icon) << "set " << i << ", quest " << q.id;
        }
    }
    // The board the hub builds carries the shipped sets.
    EXPECT_EQ(Manager()->_questsData.size(), sets.size());
}

TEST(QuestSetProblems, EachRuleOfASetIsChecked) {
    struct Case {
        const char* name;
        int setIndex;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*change)(QuestData&);
        const char* problem;  // a fragment; empty: sound
    };
    const Case cases[] = {
        {"Sound", 0, [](QuestData&) {}, ""},
        {"NoHours", 0, [](QuestData& s) { s.hoursActive = 0; }, "hoursActive"},
        {"NeverReported", 0, [](QuestData& s) { s.questItems[0].task._type = QT::MAX_ENERGY; }, "never reported"},
        {"BoosterInTheFirstSet", 0, [](QuestData& s) { s.questItems[0].task._type = QT::UNLOCK_BOOSTER; }, ""},
        {"BoosterLater", 1, [](QuestData& s) { s.questItems[0].task._type = QT::UNLOCK_BOOSTER; }, "first set"},
        {"RepeatedId", 0, [](QuestData& s) { s.questItems[1].id = s.questItems[0].id; }, "used twice"},
        {"SpecialSharesAnId", 0, [](QuestData& s) { s.special.id = s.questItems[1].id; }, "special quest shares"},
        {"TooManyForTheRows", 0, [](QuestData& s) { s.questItems.push_back(Quest(7, QT::WIN_LEVELS, 1)); }, "rows"},
        {"NoTarget", 0, [](QuestData& s) { s.questItems[0].task._target = 0; }, "target"},
        {"UnnamedColour", 0, [](QuestData& s) { s.questItems[0].task._screwColor = static_cast<COLOR_TYPE>(77); }, "colour"},
        {"UnnamedReward", 0, [](QuestData& s) { s.special.reward._type = static_cast<RESOURCE_TYPE>(77); }, "reward kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound set of two quests, built anew for each case and checked against two rows, so a
        // case breaks just the rule it names. A third quest is therefore already too many, and the
        // colour is checked even though quest 1 is a WIN_LEVELS quest.
        QuestData set = Set(1, {Quest(1, QT::WIN_LEVELS, 1), Quest(2, QT::PLAY_LEVEL, 1)});
        c.change(set);
        const std::string problem = set.Problem(c.setIndex, 2);
        // A sound case needs its own branch: a search for an empty fragment succeeds in any text,
        // so the other branch would let a reported problem pass.
        if (std::string(c.problem).empty()) EXPECT_EQ(problem, "");
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(QuestsTest, ABrokenEntryIsLoggedAndLeftOutButEverySetKeepsItsPlace) {
    const ke::Json good = {{"id", 1}, {"task", {{"_type", "WIN_LEVELS"}, {"_title", "Win"}, {"_target", 2}}},
                           {"reward", {{"_type", "COIN"}, {"_value", 5}, {"_icon", "coin"}}}};
    // Copies the good entry, gives it an id and replaces one section, so each entry differs from a
    // valid one in a known way.
    auto with = [&](int id, const char* key, ke::Json task) {
        ke::Json q = good;
        q["id"] = id;
        q[key] = std::move(task);
        return q;
    };
    ke::Json doc = {{"sets", ke::Json::array({
        {{"id", 1}, {"hoursActive", 5}, {"questItems", ke::Json::array({
            good,
            with(2, "task", {{"_type", "FLY_AWAY"}, {"_title", "Unknown kind"}, {"_target", 1}}),
            with(3, "task", {{"_type", "IN_TIME"}, {"_title", "Never reported"}, {"_target", 1}}),
            with(1, "task", {{"_type", "PLAY_LEVEL"}, {"_title", "Repeated id"}, {"_target", 1}}),
            with(4, "task", {{"_type", "UNLOCK_BOOSTER"}, {"_title", "Booster"}, {"_target", 1}})})},
         {"special", with(9, "task", {{"_type", "QUESTS_COMPLETE"}, {"_title", "All"}, {"_target", 0}})}},
        "not a set",
        {{"id", 3}, {"hoursActive", 0}, {"questItems", ke::Json::array({
            with(4, "task", {{"_type", "UNLOCK_BOOSTER"}, {"_title", "Booster"}, {"_target", 1}}),
            with(5, "task", {{"_type", "PLAY_LEVEL"}, {"_title", "Play"}, {"_target", 1}})})},
         {"special", with(5, "task", {{"_type", "QUESTS_COMPLETE"}, {"_title", "All"}, {"_target", 0}})}},
        {{"id", "four"}, {"questItems", ke::Json::array({good})}}})}};
    WriteTemplate("Data/QuestsBroken", doc);
    ke::LogCapture log;
    std::vector<QuestData> sets = QuestData::LoadSets("Data/QuestsBroken");
    // Four entries give four sets, even though the second is no set at all. The manager stores its
    // place as an index, so dropping an entry would shift the sets behind it.
    ASSERT_EQ(sets.size(), 4u);
    std::vector<int> first;
    for (const Quest_Item& q : sets[0].questItems) first.push_back(q.id);
    // Of ids 1, 2, 3, 1 and 4, the unknown kind, the kind that is not reported and the repeated id
    // are left out. The booster quest stays because this is the first set; in the third set the
    // same quest is dropped.
    EXPECT_EQ(first, (std::vector<int>{1, 4}));
    EXPECT_EQ(sets[0].special.id, 9);
    EXPECT_TRUE(sets[1].questItems.empty());
    // A set that fails the rules for its place keeps what it can.
    ASSERT_EQ(sets[2].questItems.size(), 1u);
    EXPECT_EQ(sets[2].questItems[0].id, 5);
    // The entry says 0 hours, which would end the set at once; it is raised to 1.
    EXPECT_EQ(sets[2].hoursActive, 1);
    // Its special quest shared a quest's id: it pays nothing, under an id of its own.
    EXPECT_NE(sets[2].special.id, 5);
    EXPECT_EQ(sets[2].special.reward._value, 0);
    EXPECT_EQ(sets[3].questItems.size(), 1u);
    EXPECT_GE(log.Count(ke::LogLevel::Error), 7);
    EXPECT_TRUE(log.Contains("FLY_AWAY"));
}

// A missing catalogue is an error in the log but not a failure: the caller gets an empty list, the
// same as having no sets.
TEST_F(QuestsTest, AMissingCatalogueOffersNoQuests) {
    ke::LogCapture log;
    EXPECT_TRUE(QuestData::LoadSets("Data/NoSuchQuests").empty());
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "NoSuchQuests"));
}

}  // namespace
}  // namespace kelvorn
