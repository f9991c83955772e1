// Every shipped template loads, and every level sets up, without an error
// line: the levels with no feature on and with every feature on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_SceneManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Templates(const std::string& folder) {
    std::vector<std::string> out;
    fs::path dir = ke::Resources::ResourcesFolder() / folder;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string FirstError(const ke::LogCapture& log) {
    for (const auto& l : log.Lines())
        if (l.level >= ke::LogLevel::Error) return l.text;
    return "";
}

class ShippedTemplatesTest : public ke::test::BoardTest {
protected:
    // Loads the level scene of its kind for the template and sets it up: with
    // the flags of a player at that level (a normal level at its own number,
    // the others at level 1), or with every feature on.
    void SetUpLevel(const std::string& path, bool features) {
        std::string folder = path.substr(0, 2);
        int n = std::stoi(path.substr(5));
        InfoMaster* info = InfoMaster::instance.Get();
        std::string scene = info->scene_game;
        QZ_StatsData::_LevelOn(folder == "Ni" ? n : features ? 36 : 1);
        if (folder == "WD") {
            QZ_StatsData::_WoodenLevelOn(n);
            scene = info->scene_wooden;
        } else if (folder == "SP") {
            QZ_StatsData::_SplLevelOn(n);
            scene = info->scene_special;
        }
        QZ_StatsData::_Feature_Shutter(features);
        QZ_StatsData::_Feature_Ice(features);
        QZ_StatsData::_Feature_Bombo(features);
        QZ_StatsData::_Feature_Rope(features);
        QZ_StatsData::_Feature_Pattern(features);
        QZ_StatsData::_Feature_LockKey(features);
        QZ_StatsData::_Feature_TIMED(features);
        QZ_SceneManager::instance->LoadSceneAdditive(scene);
        // Set up, its layers still held still (they let go at 0.1 s).
        ke::test::StepSeconds(0.06f, 0.02f);
    }
};

TEST_F(ShippedTemplatesTest, BoardTemplatesCopyCleanly) {
    for (const std::string& path : Templates("Board")) {
        ke::LogCapture log;
        ke::GameObject* go = ke::Instantiate(path);
        EXPECT_NE(go, nullptr) << path;
        EXPECT_EQ(log.Count(ke::LogLevel::Error), 0) << path << ": " << FirstError(log);
        if (go) ke::Destroy(go);
    }
}

// The level set as shipped: numbered without gaps, and each level shaped as
// the board needs it.
TEST_F(ShippedTemplatesTest, TheLevelSetIsComplete) {
    EXPECT_EQ(Templates("Ni").size(), 100u);
    EXPECT_EQ(Templates("WD").size(), 25u);
    EXPECT_EQ(Templates("SP").size(), 11u);
    for (int n = 1; n <= 100; ++n) EXPECT_TRUE(fs::exists(ke::Resources::ResourcesFolder() / fmt::format("Ni/Ni{}.json", n))) << n;
    for (int n = 1; n <= 25; ++n) EXPECT_TRUE(fs::exists(ke::Resources::ResourcesFolder() / fmt::format("WD/WD{}.json", n))) << n;
    for (int n = 0; n <= 10; ++n) EXPECT_TRUE(fs::exists(ke::Resources::ResourcesFolder() / fmt::format("SP/SP{}.json", n))) << n;
}

class LevelSetUp : public ShippedTemplatesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelSetUp, WithoutAndWithFeatures) {
    const std::string folder = GetParam();
    for (bool features : {false, true}) {
        for (const std::string& path : Templates(folder)) {
            SCOPED_TRACE(path + (features ? " with every feature" : ""));
            ke::LogCapture log;
            SetUpLevel(path, features);
            EXPECT_EQ(log.Count(ke::LogLevel::Error), 0) << FirstError(log);
            QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
            ASSERT_NE(lm, nullptr);
            EXPECT_GE(lm->layersList.size(), 1u);
            EXPECT_LE(lm->layersList.size(), 15u);
            auto screws = Screws();
            EXPECT_EQ(screws.size() % 3, 0u);
            EXPECT_FALSE(QZ_ToolBoxManager::instance->toolBoxList.empty());
            int holes = 0, overBoard = 0;
            for (QZ_Layer* layer : lm->GetComponentsInChildren<QZ_Layer>(true))
                for (QZ_PanelController* p : layer->GetComponentsInChildren<QZ_PanelController>(true)) {
                    for (const auto& s : p->slotsList) holes += s ? 1 : 0;
                    // Inside the visible board, clear of the row and the toolboxes.
                    auto* c = p->GetComponent<ke::PolygonCollider2D>();
                    for (ke::Vec2 v : c->Shape().outline) {
                        ke::Vec3 w = p->transform()->TransformPoint({v.x, v.y, 0});
                        if (w.x < -5.0f || w.x > 5.0f || w.y < -7.1f || w.y > 3.5f) ++overBoard;
                    }
                }
            EXPECT_EQ(static_cast<int>(screws.size()), holes);
            EXPECT_EQ(overBoard, 0);
            // The layers let go, the screws test their cover, the first box comes in.
            ke::test::StepSeconds(0.6f, 0.02f);
            EXPECT_EQ(log.Count(ke::LogLevel::Error), 0) << FirstError(log);
            // Each screw carries at most one obstacle (those still there: the
            // steps may have taken some away).
            for (QZ_ScrewController* s : Screws()) {
                int n = (s->_shutterAssigned ? 1 : 0) + (s->_iceAssigned ? 1 : 0) + (s->_bombAssigned ? 1 : 0) +
                        (s->_ropeAssigned ? 1 : 0) + (s->_lockAssigned ? 1 : 0) + (s->_keyAssigned ? 1 : 0);
                EXPECT_LE(n, 1) << s->name();
            }
            // The next level replaces this one.
            UnloadLevel();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelSetUp, ::testing::Values("Ni", "WD", "SP"));

}  // namespace
}  // namespace kelvorn
