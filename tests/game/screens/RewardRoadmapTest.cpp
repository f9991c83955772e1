// The reward roadmap on the hub's own screen: the message at a step's end
// level, the rows' states, the once-only grant and the scroll to the last
// step reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/data/RoadMap_Data.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_RoadMapItem.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// Makes a step covering start to end, both included. Its index is left alone, because the roadmap
// assigns it when the rows are made.
RoadMap_Item Step(int start, int end, RESOURCE_TYPE type = RESOURCE_TYPE::HAMMER, int value = 2) {
    RoadMap_Item item;
    item.sprite = ke::DefaultSprites().Find("hammer");
    item.value = value;
    item.type = type;
    item.startLevel = start;
    item.endLevel = end;
    return item;
}

class RewardRoadmapTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StepFrames(1);
        dot = ke::GameObject::Create("Dot");
        Map()->_indicator = dot;
    }
    static QZ_RewardRoadmap* Map() { return QZ_RewardRoadmap::instance.Get(); }
    static Popup_Message* Box() { return Popup_Message::instance.Get(); }
    // The roadmap's steps, before it is first opened.
    static void Steps(std::vector<RoadMap_Item> steps) { Map()->_dataSet.rewardItems = std::move(steps); }
    // Needs the roadmap to have been opened once; at() throws for a row that does not exist.
    static QZ_RoadMapItem* Row(size_t i) { return Map()->_roadMapList.at(i).Get(); }
    // The default of 0.2 seconds ends before the one-second delay of a payment, so such an opening
    // grants nothing. Tests that want the reward pass a longer time.
    void Open(float seconds = 0.2f) {
        Map()->Show();
        StepSeconds(seconds);
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>())
            if (t->_text) out.push_back(t->_text->text);
        return out;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    ke::GameObject* dot = nullptr;
};

TEST_F(RewardRoadmapTest, TheHubBuildsTheRoadmapClosedWithTheShippedSteps) {
    ASSERT_TRUE(Map());
    ASSERT_TRUE(Map()->_parent);
    EXPECT_FALSE(Map()->_parent->activeSelf());
    const size_t steps = Map()->_dataSet.rewardItems.size();
    ASSERT_GT(steps, 0u);
    Open();
    EXPECT_TRUE(Map()->_parent->activeSelf());
    ASSERT_EQ(Map()->_roadMapList.size(), steps);
    for (size_t i = 0; i < steps; ++i) {
        ASSERT_TRUE(Row(i)) << i;
        ASSERT_TRUE(Row(i)->_data.has_value());
        EXPECT_EQ(Row(i)->_data->index, static_cast<int>(i));
        EXPECT_EQ(Row(i)->_stageValueText->text, std::to_string(Map()->_dataSet.rewardItems[i].endLevel));
    }
    // The road climbs: the first step is the lowest row.
    EXPECT_LT(Row(0)->transform()->position().y, Row(1)->transform()->position().y);
    // A second opening makes no more rows.
    Map()->Hide();
    Open();
    EXPECT_EQ(Map()->_roadMapList.size(), steps);
}

TEST_F(RewardRoadmapTest, TheMessageComesOnlyAtTheEndLevelOfAStep) {
    // Level 5 ends the first step and starts the second, and the message names the first one's
    // coins. The step from 7 to 7 begins and ends on one level and raises none.
    Steps({Step(1, 5, RESOURCE_TYPE::COIN, 100), Step(5, 10, RESOURCE_TYPE::GEMS, 3), Step(7, 7), Step(10, 15)});
    struct Case {
        int level;
        const char* message;  // nullptr: none
    };
    for (const Case& c : {Case{2, nullptr}, Case{4, nullptr}, Case{5, "Progress Reward Available COIN : 100"},
                          Case{6, nullptr}, Case{7, nullptr}, Case{9, nullptr}, Case{10, "Progress Reward Available GEMS : 3"},
                          Case{11, nullptr}}) {
        SCOPED_TRACE(c.level);
        // The box keeps its last text and action, so both are cleared to show what this level
        // alone brings.
        Box()->_title->text = "";
        Box()->_action = MESSAGE_ACTIONS::NONE;
        // Set to the opposite of what is expected, so the level change has to light the dot or put
        // it out itself.
        dot->SetActive(!c.message);
        QZ_StatsData::_LevelOn(c.level);
        EXPECT_EQ(Box()->_title->text, c.message ? "Reward Available" : "");
        if (c.message) {
            EXPECT_EQ(Box()->_message->text, c.message);
            EXPECT_EQ(Box()->_button->text, "Claim");
            EXPECT_EQ(Box()->_action, MESSAGE_ACTIONS::ROADMAP);
        }
        EXPECT_EQ(dot->activeSelf(), c.message != nullptr);
    }
}

TEST_F(RewardRoadmapTest, RowsShowTheirStateByTheLevel) {
    Steps({Step(5, 10)});
    QZ_RewardRoadmap& m = *Map();
    struct Case {
        int level;
        const char* state;
        ke::Color bg;
        ke::SpriteRef hexa;
        ke::Color stage;
        ke::Color bar;
        bool focus;
        float barValue;
    };
    // One step from 5 to 10 seen from five levels. The bar is held inside the step's range: level
    // 3 shows 5 and level 11 shows 10.
    const Case cases[] = {
        {3, "to come", m.bg_white, m.hexaBlue, m.text_blue, m.slider_grey, false, 5},
        {5, "current at its start", m.bg_white, m.hexaGreen, m.text_blue, m.slider_yellow, true, 5},
        {8, "current", m.bg_white, m.hexaGreen, m.text_blue, m.slider_yellow, true, 8},
        {10, "reached", m.bg_yellow, m.hexaYellow, m.text_dark, m.text_blue, false, 10},
        {11, "passed", m.bg_blue, m.hexaBlue, m.bg_dim, m.slider_blue, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        QZ_StatsData::_LevelOn(c.level);
        // Opening at level 10 runs long enough to pay the step. Clearing the flag afterwards keeps
        // the next case, level 11, from starting with a paid step.
        QZ_StatsData::SetRoadMapStatus(5, 10, false);
        Open(1.2f);
        QZ_RoadMapItem* row = Row(0);
        EXPECT_EQ(row->_bg->color, c.bg);
        EXPECT_EQ(row->_bgArrow->color, c.bg);
        EXPECT_EQ(row->_bgShadow->color.a, c.bg.a);
        // The shadow is the card's colour darkened by 0.4 and stopped at 0, with the card's own
        // alpha. The red channel stands for the others here.
        EXPECT_NEAR(row->_bgShadow->color.r, std::max(0.0f, c.bg.r - 0.4f), 1e-5);
        EXPECT_EQ(row->_hexa->sprite, c.hexa);
        EXPECT_EQ(row->_stageText->color, c.stage);
        EXPECT_EQ(row->_stageValueText->color, c.stage);
        EXPECT_EQ(row->_slider_indicator->color, c.bar);
        EXPECT_EQ(row->_focusBorder->activeSelf(), c.focus);
        EXPECT_EQ(row->_focusGlow->activeSelf(), c.focus);
        EXPECT_EQ(row->_nextLabel->activeSelf(), c.focus);
        if (c.focus) {
            EXPECT_FLOAT_EQ(row->_nextLabel->transform()->localScale().x, 1.0f);
        }
        EXPECT_NEAR(row->_slider->value(), c.barValue, 0.01f);
        EXPECT_EQ(row->_stageValueText->text, "10");
        Map()->Hide();
    }
}

TEST_F(RewardRoadmapTest, OpeningAtAStepsEndPaysItOnceASecondLater) {
    // Level 10 ends the second step, while the first was passed at 5 without being opened; it has
    // to stay unpaid.
    Steps({Step(1, 5), Step(5, 10, RESOURCE_TYPE::HAMMER, 2)});
    QZ_StatsData::_LevelOn(10);
    const int hammers = QZ_StatsData::_HammerOnGlass();
    // The waits add up: nothing is paid at 0.9 seconds, the hammers are there at 1.2, and by 1.8
    // the tick has grown to full size.
    Open(0.9f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers);
    EXPECT_TRUE(Row(1)->_giftWrap->gameObject()->activeSelf());
    StepSeconds(0.3f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 2);
    EXPECT_TRUE(QZ_StatsData::GetRoadMapStatus(5, 10));
    EXPECT_TRUE(Has(Toasts(), "Earned 2 HAMMER"));
    StepSeconds(0.6f);
    QZ_RoadMapItem* row = Row(1);
    EXPECT_TRUE(row->_claimed);
    EXPECT_TRUE(row->_checkBox->activeSelf());
    EXPECT_FLOAT_EQ(row->_checkBox->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(row->_giftWrap->gameObject()->activeSelf());
    EXPECT_TRUE(row->_icon->gameObject()->activeSelf());
    EXPECT_TRUE(row->_rewardText->gameObject()->activeSelf());
    EXPECT_EQ(row->_rewardText->text, "2");
    // Opening it again at the same level, or the row's late second call, pays nothing more.
    Map()->Hide();
    Open(2.0f);
    // Calls the grant directly, as a late second call would. The stored flag for 5 to 10 has to
    // stop it, since the level still matches.
    row->GrantReward();
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 2);
    // The earlier step, passed long ago, was never paid.
    EXPECT_FALSE(QZ_StatsData::GetRoadMapStatus(1, 5));
}

TEST_F(RewardRoadmapTest, APassedStepNeverPays) {
    Steps({Step(5, 10, RESOURCE_TYPE::GEMS, 5)});
    QZ_StatsData::_LevelOn(10);  // the message came, the roadmap was not opened
    QZ_StatsData::_LevelOn(11);
    EXPECT_FALSE(dot->activeSelf());
    const int gems = QZ_StatsData::_Gems();
    // Well beyond the payment delay, so a wrongly granted reward would have shown up.
    Open(2.0f);
    EXPECT_EQ(QZ_StatsData::_Gems(), gems);
    EXPECT_FALSE(QZ_StatsData::GetRoadMapStatus(5, 10));
    EXPECT_TRUE(Row(0)->_giftWrap->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->_checkBox->activeSelf());
}

TEST_F(RewardRoadmapTest, AOneLevelStepRaisesNoMessageButPaysWhenShownAtItsLevel) {
    // The step from 7 to 7 gets no message, yet its end level is the current one, so opening the
    // roadmap there pays it like any other.
    Steps({Step(1, 5), Step(7, 7, RESOURCE_TYPE::GEMS, 3)});
    Box()->_title->text = "";
    QZ_StatsData::_LevelOn(7);
    EXPECT_EQ(Box()->_title->text, "");
    const int gems = QZ_StatsData::_Gems();
    Open(1.2f);
    EXPECT_EQ(QZ_StatsData::_Gems(), gems + 3);
    EXPECT_TRUE(QZ_StatsData::GetRoadMapStatus(7, 7));
}

TEST_F(RewardRoadmapTest, EachKindOfRewardCreditsItsStock) {
    struct Case {
        RESOURCE_TYPE type;
        int (*stock)();
        // Coins and energy have tests of their own, because they do not simply add to a stock at
        // once. CHECK_POINT has no stock, so gems are watched for a gain of 0.
        int gain;  // of a reward of 3
    };
    const Case cases[] = {
        {RESOURCE_TYPE::GEMS, &QZ_StatsData::_Gems, 3},           {RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot, 3},
        {RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass, 3}, {RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox, 3},
        {RESOURCE_TYPE::FREEZE_TIME, &QZ_StatsData::_FreezeTime, 3}, {RESOURCE_TYPE::CHECK_POINT, &QZ_StatsData::_Gems, 0},
    };
    std::vector<RoadMap_Item> steps;
    // The end level differs for each step, from 2 to 7. Steps sharing a range would share one paid
    // flag, and the second would count as paid already.
    for (size_t i = 0; i < std::size(cases); ++i) steps.push_back(Step(1, 2 + static_cast<int>(i), cases[i].type, 3));
    Steps(steps);
    Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(ToString(cases[i].type));
        // Puts the player on this step's end level before the baseline is read, so the difference
        // below comes from the direct grant.
        QZ_StatsData::_LevelOn(2 + static_cast<int>(i));
        const int before = cases[i].stock();
        Row(i)->GrantReward();
        EXPECT_EQ(cases[i].stock() - before, cases[i].gain);
        // Even a kind with nothing to credit is told and marked paid.
        EXPECT_TRUE(QZ_StatsData::GetRoadMapStatus(1, 2 + static_cast<int>(i)));
        EXPECT_TRUE(Has(Toasts(), "Earned 3 " + ToString(cases[i].type)));
    }
}

TEST_F(RewardRoadmapTest, EnergyGivesMinutesOfInfiniteEnergyAtOnce) {
    Steps({Step(1, 5, RESOURCE_TYPE::ENERGY, 30)});
    QZ_StatsData::_LevelOn(5);
    const int energy = QZ_StatsData::_Energy();
    Open(1.1f);
    // The value 30 is taken as minutes and stored at once, without waiting for a flight; the
    // energy count itself stays as it was.
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 30);
    EXPECT_EQ(QZ_StatsData::_Energy(), energy);
}

TEST_F(RewardRoadmapTest, CoinsCountWhenTheirFlightLands) {
    Steps({Step(1, 5, RESOURCE_TYPE::COIN, 100)});
    QZ_StatsData::_LevelOn(5);
    const int coins = QZ_StatsData::_Coins();
    Open(1.1f);
    // The step is marked paid when the flight starts, while the coins arrive later. Opening the
    // roadmap again in between therefore cannot pay twice.
    EXPECT_TRUE(QZ_StatsData::GetRoadMapStatus(1, 5));
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    StepSeconds(4.0f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + 100);
}

TEST_F(RewardRoadmapTest, TheMessagesButtonOpensTheRoadmapWhichPays) {
    Steps({Step(5, 10, RESOURCE_TYPE::HAMMER, 2)});
    const int hammers = QZ_StatsData::_HammerOnGlass();
    QZ_StatsData::_LevelOn(10);
    EXPECT_TRUE(dot->activeSelf());
    // The level change gave the box its ROADMAP action, so this click opens the roadmap, which
    // puts out the dot and pays after its usual delay.
    Box()->Click_Action();
    StepSeconds(1.2f);
    EXPECT_TRUE(Map()->_parent->activeSelf());
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 2);
}

TEST_F(RewardRoadmapTest, TheLastStepReachedIsScrolledIntoView) {
    std::vector<RoadMap_Item> steps;
    // Gives the ranges 1 to 5, 6 to 10 and on to 56 to 60, so row 7 is the step that ends at 40.
    for (int i = 0; i < 12; ++i) steps.push_back(Step(1 + 5 * i, 5 + 5 * i));
    Steps(steps);
    ke::RectTransform* content = Map()->scrollViewRect.Get();
    ASSERT_TRUE(content);
    // Before the end of the first step nothing is scrolled.
    QZ_StatsData::_LevelOn(3);
    Open(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    Map()->Hide();
    // At level 42 the step ending at 40 comes a quarter of the screen above the list's bottom.
    QZ_StatsData::_LevelOn(42);
    Open(1.0f);
    ke::RectTransform* view = content->parent()->AsRect();
    // The position is taken as the middle of the list's visible area, so half its height leads to
    // the lower edge.
    const float bottom = view->position().y - view->size().y / 2;
    // The division is done on whole numbers and drops the remainder: a height of 1922 gives 480,
    // not 480.5.
    const float quarter = static_cast<float>(static_cast<int>(ke::Application::ScreenSize().y) / 4);
    EXPECT_NEAR(Row(7)->transform()->position().y, bottom + quarter, 2.0f);
}

TEST_F(RewardRoadmapTest, TheLastStepReachedIsTheLatestEndAtOrBelowTheLevelFirstInOrder) {
    Steps({Step(1, 5), Step(3, 5), Step(5, 10)});
    Open();  // the steps get their rows' indexes
    struct Case {
        int level;
        int index;  // -1: none
    };
    // Two steps end at 5, and the one listed first wins, so levels 5 and 9 give index 0. Level 10
    // moves on to index 2, level 50 stays there, and level 4 is before any end and gives none.
    for (const Case& c : {Case{4, -1}, Case{5, 0}, Case{9, 0}, Case{10, 2}, Case{50, 2}}) {
        SCOPED_TRACE(c.level);
        std::optional<RoadMap_Item> step = Map()->GetPreviousReward(c.level);
        EXPECT_EQ(step ? step->index : -1, c.index);
    }
}

TEST_F(RewardRoadmapTest, TheButtonsCloseAndExplain) {
    Open();
    Map()->Click_Info();
    StepFrames(1);
    EXPECT_TRUE(Has(Toasts(), "Win levels, Claim Rewards!"));
    // Invokes the button found in the built screen, so its wiring is tested along with the
    // closing. The path follows the object names, and renaming either object breaks the lookup.
    Map()->_parent->transform()->Find("Card/Close")->gameObject()->GetComponent<ke::Button>()->onClick.Invoke();
    EXPECT_FALSE(Map()->_parent->activeSelf());
}

// Two steps with one range would share one claimed flag and both pay.
TEST_F(RewardRoadmapTest, AStepThatRepeatsARangeOrIsFaultyIsSkipped) {
    // The first and the last entry are kept. Between them stand a repeated range, a start below 1,
    // an end before its start, a value of 0 and an unknown kind. The last step shares level 5 with
    // the first, which is allowed because the ranges differ.
    WriteTemplate("Data/RoadMapFixture", ke::Json::parse(R"({"rewardItems": [
        {"sprite": "coin", "value": 50, "type": "COIN", "startLevel": 1, "endLevel": 5},
        {"sprite": "gem", "value": 5, "type": "GEMS", "startLevel": 1, "endLevel": 5},
        {"sprite": "gem", "value": 5, "type": "GEMS", "startLevel": 0, "endLevel": 3},
        {"sprite": "gem", "value": 5, "type": "GEMS", "startLevel": 9, "endLevel": 6},
        {"sprite": "gem", "value": 0, "type": "GEMS", "startLevel": 6, "endLevel": 9},
        {"sprite": "gem", "value": 5, "type": "NO_SUCH_KIND", "startLevel": 6, "endLevel": 9},
        {"sprite": "gem", "value": 5, "type": "GEMS", "startLevel": 5, "endLevel": 10}]})"));
    RoadMap_Data data = RoadMap_Data::Load("Data/RoadMapFixture");
    ASSERT_EQ(data.rewardItems.size(), 2u);
    // Of two entries with the same range the earlier one stays, so the kind is COIN and not GEMS.
    EXPECT_EQ(data.rewardItems[0].type, RESOURCE_TYPE::COIN);
    EXPECT_EQ(data.rewardItems[1].endLevel, 10);
    EXPECT_TRUE(RoadMap_Data::Load("Data/NoSuchRoadMap").rewardItems.empty());
}

}  // namespace
}  // namespace kelvorn
