// The quest board drawn offscreen with the shipped first set, one quest
// earned and two under way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_QuestManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new ke::test::NoDisplayEnvironment);

class QuestBoardLookTest : public ke::test::BoardTest {
protected:
    static ke::Image Render() { return ke::test::DrawFrame(); }
    // A point of the design space, y up from the bottom.
    static ke::Rgba8 At(const ke::Image& f, float x, float y) {
        return f.At(static_cast<int>(x), static_cast<int>(ke::Application::kDesignHeight - y));
    }
    static ke::Vec2 DesignPoint(ke::Component* c) {
        ke::Vec3 p = c->transform()->position();
        return {p.x, p.y};
    }
};

TEST_F(QuestBoardLookTest, AnEarnedQuestShowsItsGreenClaimButtonAndTheOthersTheirBars) {
    StepFrames(1);
    QZ_StatsData::_LevelOn(4);
    QZ_QuestManager* quests = QZ_QuestManager::instance.Get();
    ASSERT_TRUE(quests && QZ_QuestManager::_dataSet);
    for (int i = 0; i < 3; ++i) quests->UpdateProgress(QUEST_TYPE::PLAY_LEVEL, 1, false, COLOR_TYPE::Aqua);
    quests->UpdateProgress(QUEST_TYPE::UNSCREW_SCREWS, 38, false, COLOR_TYPE::Aqua);
    quests->UpdateProgress(QUEST_TYPE::WIN_LEVELS, 1, false, COLOR_TYPE::Aqua);
    quests->Show();
    // Past the earned toast, so the board is seen as the player sees it.
    StepSeconds(4);
    ke::Image f = Render();
    QZ_Quest_Item* earned = quests->_questsItems.at(0).Get();
    ASSERT_TRUE(earned->_btn_Claim->activeInHierarchy());
    const ke::Vec2 claim = DesignPoint(earned->_btn_Claim->transform());
    const ke::Rgba8 c = At(f, claim.x, claim.y + 20);
    EXPECT_TRUE(c.g > c.r + 40 && c.g > c.b + 30) << ke::test::Str(c);
    // A quest under way shows no button where the claim would be.
    QZ_Quest_Item* going = quests->_questsItems.at(1).Get();
    EXPECT_FALSE(going->_btn_Claim->activeSelf());
    const ke::Vec2 empty = DesignPoint(going->_btn_Claim->transform());
    const ke::Rgba8 e = At(f, empty.x, empty.y + 20);
    EXPECT_FALSE(e.g > e.r + 40 && e.g > e.b + 30) << ke::test::Str(e);
}

TEST_F(QuestBoardLookTest, TheAchievementsTabLightsItsButtonAndHidesTheQuests) {
    StepFrames(1);
    QZ_QuestManager* quests = QZ_QuestManager::instance.Get();
    quests->Show();
    quests->Click_Achievements();
    StepSeconds(0.5f);
    ke::Image f = Render();
    RadioCheckItem* tab = quests->_radioCheckView->radioButtons.at(1).Get();
    const ke::Vec2 at = DesignPoint(tab->activeBg->transform());
    // The selected tab's face is orange; the quest rows are gone.
    const ke::Rgba8 c = At(f, at.x + 120, at.y - 30);
    EXPECT_TRUE(c.r > 200 && c.g > 110 && c.g < 190 && c.b < 80) << ke::test::Str(c);
    EXPECT_FALSE(quests->_questsItems.at(0)->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace kelvorn
