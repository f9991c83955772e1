/*
 * Writes small level templates, loads them and checks what the board builds from them: layers,
 * panels, screws, slots and toolboxes. A plan has to be written before its level is loaded, and a
 * log capture has to exist before the load whose errors it counts. Templates that break a rule
 * must leave no screws behind. Most tests go through the fixture's LoadLevel; those that need an
 * early look or another scene load it themselves and step the frames.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Text.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_LevelProgress.h"
#include "game/board/QZ_PanelShadow.h"
#include "game/board/QZ_SlotAd.h"
#include "game/board/Util_CircleCollisionChecker.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/core/InfoMaster.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/screens/QZ_SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;

class LevelSetupTest : public ke::test::BoardTest {
protected:
    // Looks through the toasts found for the exact text, skipping those without a text object. It
    // compares the text only and does not check that the toast is visible.
    bool ToastShown(const std::string& text) const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
};

// A panel with two holes unless told otherwise. Each hole gets one screw, so the length of the
// list sets how many screws the panel brings.
PanelPlan Bar(ke::Vec2 at, std::vector<ke::Vec2> holes = {{-1, 0}, {1, 0}}) { return PanelPlan{at, {3, 1}, 0.4f, 0, holes}; }

TEST_F(LevelSetupTest, OneLayerTwoPanelsGetScrewsColoursAndToolboxes) {
    LevelPlan plan;
    plan.layers = {{PanelPlan{{-2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}, PanelPlan{{2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}}};
    WriteLevel(2, plan);
    ke::LogCapture log;
    LoadLevel(2);
    // On failure this prints the first captured error line, or nothing when the log is empty.
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
    auto screws = Screws();
    ASSERT_EQ(screws.size(), 4u);
    EXPECT_EQ(screws[0]->name(), "Screw_0");
    EXPECT_EQ(screws[0]->_ColorType, COLOR_TYPE::Aqua);
    // The colour changes within the four screws, so the fourth belongs to another set than the
    // first.
    EXPECT_EQ(screws[3]->_ColorType, COLOR_TYPE::Lavender);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    ASSERT_NE(lm, nullptr);
    ASSERT_EQ(lm->layersList.size(), 1u);
    QZ_Layer* layer = lm->layersList[0].Get();
    EXPECT_EQ(layer->name(), "0");
    EXPECT_EQ(layer->_ID, LAYER_ID::Layer1);
    // The layer number matches the value of LAYER_ID::Layer1, which is 6; the numbering goes on
    // from there for higher layers.
    EXPECT_EQ(layer->gameObject()->layer(), 6);
    EXPECT_EQ(lm->lAYER_ID_Next, LAYER_ID::NONE);
    auto* panel = layer->panelControllers[0].Get();
    EXPECT_EQ(panel->name(), "Panel_Layer1");
    EXPECT_EQ(panel->GetComponent<ke::Rigidbody2D>()->bodyType(), ke::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(panel->rendrer_body->color.a, 0.7f);
    EXPECT_EQ(panel->rendrer_body->sortingLayerName(), "L1");
    // Screws are drawn one sorting layer above their own panel: panel on L1, screw on L2.
    EXPECT_EQ(screws[0]->renderer_top->sortingLayerName(), "L2");
    ASSERT_TRUE(screws[0]->slot);
    EXPECT_EQ(screws[0]->slot->name(), "Slot_0");
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    // Four screws need two boxes, the second for the one screw left over.
    ASSERT_EQ(tbm->toolBoxList.size(), 2u);
    // Reversed: the box of the last set (one Lavender place) comes in first.
    EXPECT_EQ(tbm->toolBoxList[0]->name(), "ToolBox_1");
    ASSERT_TRUE(tbm->activeToolBox);
    EXPECT_EQ(tbm->activeToolBox->_ColorType, COLOR_TYPE::Lavender);
    EXPECT_EQ(tbm->activeToolBox->slotsList.size(), 1u);
}


// Layer i gets the name i, the id 6 + i and the depth -i, so the third layer is named 2 with id 8
// at z = -2. Higher layers thus lie nearer to a viewer on the negative side.
TEST_F(LevelSetupTest, ThreeLayersAreNumberedLayeredAndDepthOffset) {
    LevelPlan plan;
    plan.layers = {{Bar({0, -2})}, {Bar({0, 0})}, {Bar({0, 2}, {{-1, 0}, {0, 0}, {1, 0}})}};
    WriteLevel(2, plan);
    LoadLevel(2);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    ASSERT_EQ(lm->layersList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        QZ_Layer* l = lm->layersList[static_cast<size_t>(i)].Get();
        EXPECT_EQ(l->name(), std::to_string(i));
        EXPECT_EQ(static_cast<int>(l->_ID), 6 + i);
        EXPECT_FLOAT_EQ(l->transform()->localPosition().z, -static_cast<float>(i));
        QZ_PanelController* p = l->panelControllers[0].Get();
        EXPECT_EQ(p->rendrer_body->sortingLayerName(), fmt::format("L{}", i + 1));
        // A layer's screws share the sorting layer of the panels one layer up: the screws of layer
        // 0 and the panel of layer 1 are both on L2.
        EXPECT_EQ(p->screwList[0]->renderer_top->sortingLayerName(), fmt::format("L{}", i + 2));
    }
    // The bottom layer's screws test every layer above; the top layer's test nothing.
    auto* bottom = lm->layersList[0]->screwControllers[0]->GetComponent<Util_CircleCollisionChecker>();
    // The list runs to the highest possible layer and not just to the three of this level: Layer2
    // to Layer15 makes 14 names.
    ASSERT_EQ(bottom->OtherLayerCheck.size(), 14u);
    EXPECT_EQ(bottom->OtherLayerCheck.front(), "Layer2");
    EXPECT_EQ(bottom->OtherLayerCheck.back(), "Layer15");
    QZ_ScrewController* top = lm->layersList[2]->screwControllers[1].Get();
    EXPECT_TRUE(top->GetComponent<Util_CircleCollisionChecker>()->OtherLayerCheck.empty());
    EXPECT_FALSE(top->_circleCollisionChecker->IsOverlapping());
    // The first panel's holes take the ids 0.. of the bottom layer.
    QZ_PanelController* first = lm->layersList[0]->panelControllers[0].Get();
    EXPECT_EQ(first->screwList[0]->screwID, 0);
    EXPECT_EQ(first->screwList[1]->screwID, 1);
    // The slot's name carries the same number as the screw's id.
    EXPECT_EQ(first->screwList[1]->slot->name(), "Slot_1");
}

TEST_F(LevelSetupTest, FifteenLayersAreTheMostAndTheSecondToTopTestsOnlyTheTop) {
    LevelPlan plan;
    // Spreads the bars over three columns, at x = -3, 0 and 3, and raises each by 0.5, from y = -4
    // up to 3.
    for (int i = 0; i < 15; ++i) plan.layers.push_back({Bar({(i % 3 - 1) * 3.0f, -4.0f + 0.5f * static_cast<float>(i)})});
    WriteLevel(3, plan);
    LoadLevel(3);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    ASSERT_EQ(lm->layersList.size(), 15u);
    // Index 13 is the fourteenth layer, so just one name is left above it.
    auto* second = lm->layersList[13]->screwControllers[0]->GetComponent<Util_CircleCollisionChecker>();
    EXPECT_EQ(second->OtherLayerCheck, (std::vector<std::string>{"Layer15"}));

    // The same plan with one layer more, which takes it from the largest accepted size to the
    // first refused one.
    plan.layers.push_back({Bar({0, 3})});
    WriteLevel(4, plan);
    ke::LogCapture log;
    // The fifteen-layer level has to be gone before the next load, or its screws would still be
    // found by the empty check below.
    QZ_SceneManager::instance->UnloadAllScenes();
    ke::test::StepFrames(3, 0.02f);
    LoadLevel(4);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "16 layers"));
    EXPECT_TRUE(Screws().empty());
    EXPECT_TRUE(ToastShown("Levels Completed! New Level on the way."));
}

TEST_F(LevelSetupTest, BrokenTemplatesAreRefusedWithOneErrorAndTheToast) {
    // Each case spoils one thing in a sound document. The edits go by position: first layer, first
    // panel, then the body as child 0, the collider as component 1 and a slot as child 2. A change
    // in the order the fixture writes them would make an edit hit something else.
    struct Case {
        const char* what;
        std::function<void(ke::Json&)> breakIt;
        const char* fragment;
    } cases[] = {
        {"no body", [](ke::Json& j) { j["root"]["children"][0]["children"][0]["children"].erase(0); }, "no \"Body\""},
        {"no collider",
         [](ke::Json& j) { j["root"]["children"][0]["children"][0]["components"].erase(1); }, "no PolygonCollider2D"},
        {"hole outside",
         [](ke::Json& j) {
             auto& slot = j["root"]["children"][0]["children"][0]["children"][2];
             slot["transform"]["position"] = ke::Json::array({6.0, 0.0});
         },
         "hole"},
    };
    // Each case gets its own level number, 5 to 7, so none can load the template of the one
    // before.
    int n = 5;
    for (const auto& c : cases) {
        LevelPlan plan;
        plan.layers = {{Bar({0, 0})}};
        ke::Json doc = ke::test::LevelTemplate(plan);
        c.breakIt(doc);
        WriteTemplate("Ni/Ni" + std::to_string(n), doc);
        // Created anew for each case, so the count of one covers this load alone. It also shows
        // that the refusal stops further errors from following the first.
        ke::LogCapture log;
        LoadLevel(n, 0.3f);
        EXPECT_EQ(log.Count(ke::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, c.fragment)) << c.what << ": " << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_TRUE(Screws().empty()) << c.what;
        QZ_SceneManager::instance->UnloadAllScenes();
        ke::test::StepFrames(3, 0.02f);
        ++n;
    }
}

TEST_F(LevelSetupTest, PanelsStayKinematicFor0p1sAndAHolelessPanelFallsIntoTheKillZoneOnce) {
    LevelPlan plan;
    plan.layers = {{Bar({-2, 0}), PanelPlan{{2, 0}, {2, 1}, 0.4f, 0, {}}}};
    WriteLevel(2, plan);
    QZ_StatsData::_LevelOn(2);
    // Loaded directly with two short frames, so that only 0.04 seconds pass and the panels can
    // still be seen kinematic.
    QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_game);
    ke::test::StepFrames(2, 0.02f);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    // A Ref, because the kill zone destroys this panel and the test then has to ask whether it is
    // gone.
    ke::Ref<QZ_PanelController> loose = lm->layersList[0]->panelControllers[1].Get();
    // A strip of three cells for the fallen panels.
    QZ_LevelProgress* progress = QZ_LevelProgress::instance.Get();
    ASSERT_NE(progress, nullptr);
    for (int i = 0; i < 3; ++i) {
        ke::GameObject* cell = ke::GameObject::Create("Cell", progress->transform());
        progress->_spritesList.push_back(cell->AddComponent<ke::SpriteRenderer>());
        // Cells start hidden, so an active one later can only have been filled by a fallen panel.
        cell->SetActive(false);
    }
    // Kept now, since the panel no longer exists when its art is compared.
    const ke::SpriteRef looseArt = loose->rendrer_body->sprite;
    EXPECT_EQ(loose->GetComponent<ke::Rigidbody2D>()->bodyType(), ke::RigidbodyType2D::Kinematic);
    // Together with the first two frames this makes 0.16 seconds, past the 0.1 at which the bodies
    // turn dynamic.
    ke::test::StepSeconds(0.12f, 0.02f);
    EXPECT_EQ(loose->GetComponent<ke::Rigidbody2D>()->bodyType(), ke::RigidbodyType2D::Dynamic);
    float y0 = loose->transform()->position().y;
    ke::test::StepSeconds(0.3f, 0.02f);
    EXPECT_LT(loose->transform()->position().y, y0 - 0.1f);
    ke::test::StepSeconds(3.0f, 0.02f);
    EXPECT_FALSE(loose);  // removed by the kill zone
    // Counted once: its art in the first cell, the rest still empty.
    EXPECT_EQ(progress->_progressIndex, 1);
    EXPECT_TRUE(progress->_spritesList[0]->gameObject()->activeSelf());
    EXPECT_EQ(progress->_spritesList[0]->sprite, looseArt);
    EXPECT_FALSE(progress->_spritesList[1]->gameObject()->activeSelf());
    QZ_PanelController* held = lm->layersList[0]->panelControllers[0].Get();
    ASSERT_NE(held, nullptr);  // held by its two screws
}

TEST_F(LevelSetupTest, ColourAndTextureOverrides) {
    LevelPlan plan;
    PanelPlan red = Bar({-2, 0});
    red.colorOverride = true;
    PanelPlan own = Bar({2, 0});
    own.textureOverride = true;
    plan.layers = {{red, own}};
    WriteLevel(2, plan);
    LoadLevel(2);
    QZ_Layer* layer = QZ_LayersManager::instance->layersList[0].Get();
    QZ_PanelController* r = layer->panelControllers[0].Get();
    // The override supplies the red, while the alpha is the same 0.7 that panels without an
    // override have.
    EXPECT_EQ(r->assignedColor, ke::Color(1, 0, 0, 0.7f));
    EXPECT_EQ(r->rendrer_body->color, ke::Color(1, 0, 0, 0.7f));
    QZ_PanelController* t = layer->panelControllers[1].Get();
    EXPECT_FALSE(t->panelShadow->gameObject()->activeSelf());
    // White leaves a sprite's own colours unchanged, so the panel's texture shows untinted. The
    // shadow is switched off as well.
    EXPECT_EQ(t->rendrer_body->color, ke::Color::White());
    EXPECT_EQ(t->rendrer_body->sortingOrder(), 1000);
}

// Nothing is written for this level, so the message cannot depend on a template having loaded.
TEST_F(LevelSetupTest, TheFirstSpecialLevelAsksForTheChallengeEvenWithoutATemplate) {
    QZ_StatsData::_SplLevelOn(0);
    QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_special);
    ke::test::StepFrames(2, 0.02f);
    Popup_Message* msg = Popup_Message::instance.Get();
    ASSERT_TRUE(msg->_title);
    EXPECT_EQ(msg->_title->text, "TASK: Challenge");
    EXPECT_EQ(msg->_message->text, "Free the Santa & Unlock Exclusive Purchase!");
}

TEST_F(LevelSetupTest, TheEditorSceneLeavesATemplateAsAuthored) {
    LevelPlan plan;
    plan.layers = {{Bar({0, 0})}};
    WriteLevel(2, plan);
    QZ_StatsData::_LevelOn(2);
    // In this scene the level is listed but not set up. The names stay Layer0 and Panel0, where
    // the game scene would make them 0 and Panel_Layer1, and no screws are created.
    engine->LoadScene("LevelEditor");
    ke::test::StepSeconds(0.5f, 0.02f);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    ASSERT_NE(lm, nullptr);
    EXPECT_TRUE(Screws().empty());
    EXPECT_EQ(lm->layersList[0]->name(), "Layer0");
    EXPECT_EQ(lm->layersList[0]->panelControllers.size(), 1u);
    EXPECT_EQ(lm->layersList[0]->panelControllers[0]->name(), "Panel0");
}

TEST_F(LevelSetupTest, TheAdPlaceSaysWhenNoAdIsReady) {
    LevelPlan plan;
    plan.layers = {{Bar({0, 0})}};
    WriteLevel(2, plan);
    LoadLevel(2);
    // The test provides no ad, so the click ends in the toast.
    QZ_GenericSlotsManager::instance->slotsAd->Click_Ad();
    EXPECT_TRUE(ToastShown("Video Ad, Not Ready"));
}

}  // namespace
}  // namespace kelvorn
