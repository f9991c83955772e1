#include <gtest/gtest.h>

#include "engine/core/Log.h"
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

using ke::test::LevelSpec;
using ke::test::PanelSpec;

class LevelSetupTest : public ke::test::BoardTest {};

TEST_F(LevelSetupTest, OneLayerTwoPanelsGetScrewsColoursAndToolboxes) {
    LevelSpec spec;
    spec.layers = {{PanelSpec{{-2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}, PanelSpec{{2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}}};
    WriteLevel(2, spec);
    ke::LogCapture log;
    LoadLevel(2);
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
    auto screws = Screws();
    ASSERT_EQ(screws.size(), 4u);
    EXPECT_EQ(screws[0]->name(), "Screw_0");
    EXPECT_EQ(screws[0]->_ColorType, COLOR_TYPE::Aqua);
    EXPECT_EQ(screws[3]->_ColorType, COLOR_TYPE::Lavender);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    ASSERT_NE(lm, nullptr);
    ASSERT_EQ(lm->layersList.size(), 1u);
    QZ_Layer* layer = lm->layersList[0].Get();
    EXPECT_EQ(layer->name(), "0");
    EXPECT_EQ(layer->_ID, LAYER_ID::Layer1);
    EXPECT_EQ(layer->gameObject()->layer(), 6);
    EXPECT_EQ(lm->lAYER_ID_Next, LAYER_ID::NONE);
    auto* panel = layer->panelControllers[0].Get();
    EXPECT_EQ(panel->name(), "Panel_Layer1");
    EXPECT_EQ(panel->GetComponent<ke::Rigidbody2D>()->bodyType(), ke::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(panel->rendrer_body->color.a, 0.7f);
    EXPECT_EQ(panel->rendrer_body->sortingLayerName(), "L1");
    EXPECT_EQ(screws[0]->renderer_top->sortingLayerName(), "L2");
    ASSERT_TRUE(screws[0]->slot);
    EXPECT_EQ(screws[0]->slot->name(), "Slot_0");
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    ASSERT_EQ(tbm->toolBoxList.size(), 2u);
    // Reversed: the box of the last set (one Lavender place) comes in first.
    EXPECT_EQ(tbm->toolBoxList[0]->name(), "ToolBox_1");
    ASSERT_TRUE(tbm->activeToolBox);
    EXPECT_EQ(tbm->activeToolBox->_ColorType, COLOR_TYPE::Lavender);
    EXPECT_EQ(tbm->activeToolBox->slotsList.size(), 1u);
}

}  // namespace
}  // namespace kelvorn
