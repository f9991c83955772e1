// The board's invariants: a board in play holds them frame after frame, and
// each way a board can break is named by the check.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/authoring/offline/SoakInvariants.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;

// Loads a small level through the game's own board code and asks a BoardInvariants object for
// breach lines, an empty list meaning a sound board. Each test calls Check on the intact board
// first, so that whatever it reports later comes from what the test did. One test plays the board
// and checks it frame by frame, the table of corruptions breaks one thing at a time and looks for
// the matching phrase, and the last test follows the census of screws across two loads.
constexpr float kDt = 0.02f;

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The helpers are public because the corruption lambdas stand outside the class and reach the
// board through a reference to the fixture.
class BoardInvariantsTest : public ke::test::BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        WriteLevel(2, ke::test::NineScrewLevel());
        LoadLevel(2);
    }
    QZ_ScrewController* Named(const std::string& name) const { return ScrewNamed(name); }
    // Read afresh at each call, so a pointer kept from an earlier call may name a box that is no
    // longer the active one.
    static QZ_ToolBoxController* Active() { return QZ_ToolBoxManager::instance->activeToolBox.Get(); }
    static QZ_Slot* RowPlace(size_t i) { return QZ_GenericSlotsManager::instance->slotsList.at(i).Get(); }
    static QZ_Slot* BoxPlace(size_t i) { return Active()->slotsList.at(i).Get(); }
    // A screw of the active box's colour, tapped and flown home.
    QZ_ScrewController* PlacedInActive() {
        // The level must still hold a screw of the active colour, since front() on an empty list
        // is undefined.
        QZ_ScrewController* s = ScrewsOfColor(Active()->_ColorType).front();
        Tap(s);
        // 150 frames of 0.02 s give the screw 3 s of game time to land before a caller looks at
        // the places.
        StepFrames(150, kDt);
        return s;
    }
    // Googletest builds a new fixture for each test, so no census carries over from one test to
    // the next.
    BoardInvariants check;
};

TEST_F(BoardInvariantsTest, ABoardInPlayHoldsThemEveryFrame) {
    ASSERT_TRUE(check.Check().empty());
    EXPECT_EQ(check.CensusSize(), 9);
    // Every screw tapped, one by one, some into the box and some to the row.
    for (QZ_ScrewController* s : Screws()) {
        Tap(s);
        // 40 frames leave 0.8 s between taps. Checking after each one catches a breach that would
        // last a single frame, and the assertion stops at the first.
        for (int f = 0; f < 40; ++f) {
            ke::Engine::Current().Step(kDt);
            auto breaches = check.Check();
            ASSERT_TRUE(breaches.empty()) << Joined(breaches);
        }
    }
}

struct Corruption {
    const char* what;
    std::function<void(BoardInvariantsTest&)> corrupt;
    const char* named;  // a piece of the breach line
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Corruption.
void PrintTo(const Corruption& c, std::ostream* os) { *os << c.what; }

class BoardInvariantsBreachTest : public BoardInvariantsTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(BoardInvariantsBreachTest, IsNamed) {
    ASSERT_TRUE(check.Check().empty());
    GetParam().corrupt(*this);
    std::string found = Joined(check.Check());
    // A substring is enough: one corruption may break several rules, and the other lines found do
    // not matter.
    EXPECT_NE(found.find(GetParam().named), std::string::npos) << GetParam().what << ":\n" << found;
}

// The table is built before any fixture exists, so each lambda gets the fixture as a parameter and
// captures nothing.
const Corruption kCorruptions[] = {
    {"a screw marked tapped while still in its hole", [](BoardInvariantsTest& t) { t.Named("Screw_0")->_clicked = true; },
     "(Screw_0) is in 0 states"},
    {"a screw in its hole also waiting as stranded",
     [](BoardInvariantsTest& t) { QZ_GenericSlotsManager::instance->AddStranded(t.Named("Screw_1")); },
     "(Screw_1) is in 2 states"},
    {"a second screw bound to a hole",
     [](BoardInvariantsTest& t) { t.Named("Screw_2")->slot = t.Named("Screw_3")->slot; }, "holds 2 screws"},
    {"a booked place with no screw", [](BoardInvariantsTest& t) { t.RowPlace(0)->isBooked = true; },
     "is booked without a screw"},
    {"a booked place whose screw is bound elsewhere",
     [](BoardInvariantsTest& t) {
         // Only the place's side of the link is set. Screw_4 still points at its own hole, and
         // that mismatch is the breach.
         QZ_Slot* p = t.RowPlace(1);
         p->isBooked = true;
         p->screwAssigned = t.Named("Screw_4");
     },
     "which is bound elsewhere"},
    {"one screw held by two places",
     [](BoardInvariantsTest& t) {
         QZ_ScrewController* s = t.PlacedInActive();
         QZ_Slot* other = nullptr;
         // Keeps the last free place. With one screw landed in a box of three, two places are
         // free, so one is found.
         for (size_t i = 0; i < t.Active()->slotsList.size(); ++i)
             if (t.BoxPlace(i)->IsFree()) other = t.BoxPlace(i);
         other->isBooked = true;
         other->screwAssigned = s;
         s->slot = other;  // bound to the second, the first still holds it
     },
     "is held by 2 places"},
    {"a toolbox place occupied by no screw placed there",
     [](BoardInvariantsTest& t) {
         // Screw_5 was never tapped, so the box counts one occupied place against no screw placed
         // there.
         QZ_Slot* p = t.BoxPlace(0);
         p->isOccupied = true;
         p->isBooked = true;
         p->screwAssigned = t.Named("Screw_5");
     },
     "has 1 occupied places but 0 screws placed in it"},
    {"a toolbox marked full with free places", [](BoardInvariantsTest& t) { t.Active()->isFilled = true; },
     "is marked full with 0 of 3 places occupied"},
    {"a screw destroyed within the load",
     [](BoardInvariantsTest& t) {
         ke::Destroy(t.Named("Screw_6")->gameObject());
         StepFrames(1, kDt);
     },
     "a screw of the level was destroyed"},
    {"a screw made after the set-up",
     [](BoardInvariantsTest&) {
         QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
         ke::Instantiate(sm->screwTemplate, sm->transform(), ke::Vec3{});
     },
     "was made after the level had set up"},
};

INSTANTIATE_TEST_SUITE_P(EachBreach, BoardInvariantsBreachTest, ::testing::ValuesIn(kCorruptions));

// The same check object lives through both loads. Its census goes from 9 to 0 and then to 12, not
// 21, and CensusSize is read after a Check each time.
TEST_F(BoardInvariantsTest, ANewLevelLoadStartsANewCensus) {
    ASSERT_TRUE(check.Check().empty());
    UnloadLevel();
    EXPECT_TRUE(check.Check().empty());
    EXPECT_EQ(check.CensusSize(), 0);
    WriteLevel(3, ke::test::TwelveScrewLevel());
    LoadLevel(3);
    EXPECT_TRUE(check.Check().empty());
    EXPECT_EQ(check.CensusSize(), 12);
}

}  // namespace
}  // namespace kelvorn
