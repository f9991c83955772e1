// A level file that is broken in any way is refused whole, with one error
// line that names the file and what is wrong, and the game goes on as it does
// for a missing level: the level scene shows the "no level" toast and holds
// no screws. Each case is a small change to a one-panel level.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ResourceLimits.h"
#include "engine/resources/Resources.h"
#include "game/core/QZ_Toast.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/core/QZ_StatsData.h"
#include "tests/support/BoardFixture.h"
#include "engine/ui/Text.h"

namespace kelvorn {
namespace {

using ke::Json;
using ke::test::LevelPlan;
using ke::test::PanelPlan;

class BadLevelFileTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Level after level from level 6 on: no interstitial between the loads.
        QZ_StatsData::_AdRemoved(true);
    }
    bool NoLevelToastShown() const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == "Levels Completed! New Level on the way.") return true;
        return false;
    }
    void WriteText(const std::string& path, const std::string& text) {
        std::filesystem::path file = fixtures.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        ke::Resources::ClearCache();
    }
};

// One panel with two holes, as the board expects it.
Json GoodLevel() {
    LevelPlan plan;
    plan.layers = {{PanelPlan{{0, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}}};
    return ke::test::LevelTemplate(plan);
}

Json& Panel(Json& level) { return level["root"]["children"][0]["children"][0]; }
Json& PanelShape(Json& level) { return Panel(level)["components"][1]["fields"]["shape"]; }
Json& BodyShape(Json& level) { return Panel(level)["children"][0]["components"][0]["fields"]["sprite"]["shape"]; }
Json& FirstSlot(Json& level) { return Panel(level)["children"][2]; }

// The level as text after a change to its document.
std::function<std::string()> Changed(std::function<void(Json&)> change) {
    return [change] {
        Json doc = GoodLevel();
        change(doc);
        return doc.dump();
    };
}

std::string Nest(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Replaces the first occurrence of `marker` (a number put into the document)
// by raw text that JSON values cannot hold.
std::string Splice(const Json& doc, const std::string& marker, const std::string& raw) {
    std::string text = doc.dump();
    size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, marker.size(), raw);
    return text;
}

struct Case {
    const char* what;
    std::function<std::string()> text;  // the whole level file
    const char* fragment;               // of the one error line, beside the file name
};

TEST_F(BadLevelFileTest, EachIsRefusedWholeWithOneLineAndTheGameGoesOn) {
    const Case cases[] = {
        {"number beyond the range of a double",
         [] {
             Json doc = GoodLevel();
             Panel(doc)["transform"]["rotation"] = 4242.5;
             return Splice(doc, "4242.5", "1e400");
         },
         "number overflow"},
        {"objects nested tens of thousands deep",
         [] {
             Json doc = GoodLevel();
             Panel(doc)["children"].push_back(7777);
             return Splice(doc, "7777", Nest(30000, R"({"children": [)", "{}", "]}"));
         },
         "nest deeper than"},
        {"values nested tens of thousands deep",
         [] {
             Json doc = GoodLevel();
             Panel(doc)["components"][0]["fields"]["gravityScale"] = 7777;
             return Splice(doc, "7777", Nest(30000, "[", "1", "]"));
         },
         "nest deeper than"},
        {"more objects than a template may make",
         [] {
             Json doc = GoodLevel();
             Json& children = doc["root"]["children"];
             for (int i = 0; i < ke::kMaxTemplateObjects; ++i) children.push_back(Json::object());
             return doc.dump();
         },
         "objects"},
        {"two layer managers on the root",
         Changed([](Json& j) { j["root"]["components"].push_back({{"type", "QZ_LayersManager"}}); }), "2 QZ_LayersManager"},
        {"a layer manager on a layer",
         Changed([](Json& j) { j["root"]["children"][0]["components"].push_back({{"type", "QZ_LayersManager"}}); }),
         "2 QZ_LayersManager"},
        {"negative hole radius of the collider", Changed([](Json& j) { PanelShape(j)["holeRadius"] = -0.3; }), "holeRadius"},
        {"negative hole radius of the glass", Changed([](Json& j) { BodyShape(j)["holeRadius"] = -0.3; }), "holeRadius"},
        {"zero scale of a screw hole",
         Changed([](Json& j) { FirstSlot(j)["transform"]["scale"] = Json::array({0, 0, 1}); }), "transform.scale"},
        {"panel far away", Changed([](Json& j) { Panel(j)["transform"]["position"] = Json::array({1e30, 0}); }),
         "transform.position"},
        {"rotation beyond float range", Changed([](Json& j) { Panel(j)["transform"]["rotation"] = 1e39; }), "transform.rotation"},
        {"segments near 2^31",
         Changed([](Json& j) {
             PanelShape(j)["kind"] = "circle";
             PanelShape(j)["segments"] = 2147483647;
         }),
         "segments"},
        {"collider outline with a huge coordinate",
         Changed([](Json& j) {
             Json& fields = Panel(j)["components"][1]["fields"];
             fields.erase("shape");
             fields["paths"] = Json::parse("[[[-1.5, -0.5], [1e30, -0.5], [1.5, 0.5], [-1.5, 0.5]]]");
         }),
         "not finite or beyond"},
        {"glass outline with a huge coordinate", Changed([](Json& j) { BodyShape(j)["size"] = Json::array({3e30, 1}); }),
         "size"},
        {"glass with more holes than a shape holds",
         Changed([](Json& j) {
             Json holes = Json::array();
             for (int i = 0; i < 200000; ++i) holes.push_back(Json::array({0, 0}));
             BodyShape(j)["holes"] = holes;
         }),
         "holes"},
        {"body's gravity scale huge", Changed([](Json& j) { Panel(j)["components"][0]["fields"]["gravityScale"] = 1e30; }),
         "gravity scale"},
        {"a file far larger than any level",
         [] { return GoodLevel().dump() + std::string(ke::kMaxJsonFileBytes, ' '); }, "bytes"},
    };
    int n = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = fmt::format("Ni/Ni{}", n);
        WriteText(path, c.text());
        ke::LogCapture log;
        LoadLevel(n, 0.3f);
        EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
        std::string line = log.Lines().empty() ? "" : log.Lines().back().text;
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, path)) << line;
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, c.fragment)) << line;
        EXPECT_TRUE(Screws().empty());
        EXPECT_TRUE(NoLevelToastShown());
        UnloadLevel();
        ++n;
    }
    // The same board, well formed, plays.
    WriteTemplate("Ni/Ni4", GoodLevel());
    ke::LogCapture log;
    LoadLevel(4, 0.3f);
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0);
    EXPECT_EQ(Screws().size(), 2u);
}

// A board template the set-up copies (here one for an obstacle this level
// does not even use) that cannot be read refuses the level before it starts,
// in one line, instead of failing once per copy later.
TEST_F(BadLevelFileTest, ABrokenBoardTemplateRefusesTheLevelInOneLine) {
    for (const char* board : {"Board/Screw", "Board/ToolBox2", "Board/Bomb", "Board/Rope"}) {
        SCOPED_TRACE(board);
        WriteTemplate("Ni/Ni5", GoodLevel());
        WriteText(board, R"({"format": 1, "root": {"components": [{"type": "NoSuchThing"}]}})");
        ke::LogCapture log;
        LoadLevel(5, 0.3f);
        EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, std::string("board template '") + board + "'"))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_TRUE(Screws().empty());
        EXPECT_TRUE(NoLevelToastShown());
        UnloadLevel();
        std::filesystem::remove(fixtures.path() / (std::string(board) + ".json"));
        ke::Resources::ClearCache();
    }
}

}  // namespace
}  // namespace kelvorn
