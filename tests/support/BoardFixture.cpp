#include "tests/support/BoardFixture.h"

#include <fstream>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"

namespace ke::test {

namespace {

Json Vec(Vec2 v) { return Json::array({v.x, v.y}); }

Json Panel(const PanelSpec& p, int index) {
    constexpr float kHole = 0.34f;
    Json holes = Json::array();
    for (Vec2 h : p.holes) holes.push_back(Vec(h));
    Json shape = {{"size", Vec(p.size)}, {"cornerRadius", p.cornerRadius}, {"holes", holes}, {"holeRadius", kHole}};
    Json children = Json::array();
    children.push_back({{"name", "Body"},
                        {"components",
                         {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"shape", shape}}}, {"sortingOrder", 1000}}}},
                          {{"type", "SpriteMask"},
                           {"fields", {{"sprite", {{"shape", shape}}}, {"isCustomRangeActive", true}}}}}}});
    children.push_back({{"name", "Shadow"},
                        {"components",
                         {{{"type", "QZ_PanelShadow"}},
                          {{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", {{"shape", shape}}}, {"material", "PanelShadow"}, {"sortingOrder", 998}}}}}}});
    for (Vec2 h : p.holes) {
        float s = kHole / 0.52f;
        children.push_back({{"name", "Slot"},
                            {"transform", {{"position", Vec(h)}, {"scale", Json::array({s, s, 1})}}},
                            {"components",
                             {{{"type", "QZ_Slot"}},
                              {{"type", "SpriteRenderer"}, {"fields", {{"sprite", "slot_hole"}, {"sortingOrder", 99}}}},
                              {{"type", "SpriteMask"}, {"fields", {{"sprite", "slot_mask"}}}}}}});
    }
    Json fields = Json::object();
    if (p.colorOverride) {
        fields["_Color_Override"] = true;
        fields["assignedColor"] = "#FF0000";
    }
    if (p.textureOverride) fields["_Texture_Override"] = true;
    return {{"name", "Panel" + std::to_string(index)},
            {"transform", {{"position", Vec(p.center)}, {"rotation", p.rotation}}},
            {"components",
             {{{"type", "Rigidbody2D"}},
              {{"type", "PolygonCollider2D"},
               {"fields",
                {{"shape",
                  {{"kind", "roundedRect"}, {"size", Vec(p.size)}, {"cornerRadius", p.cornerRadius}, {"holesFrom", "Slot"},
                   {"holeRadius", kHole}}}}}},
              {{"type", "QZ_PanelController"}, {"fields", fields}}}},
            {"children", children}};
}

}  // namespace

Json LevelTemplate(const LevelSpec& spec) {
    Json layers = Json::array();
    int panelIndex = 0;
    for (size_t i = 0; i < spec.layers.size(); ++i) {
        Json panels = Json::array();
        for (const PanelSpec& p : spec.layers[i]) panels.push_back(Panel(p, panelIndex++));
        layers.push_back({{"name", "Layer" + std::to_string(i)}, {"components", {{{"type", "QZ_Layer"}}}}, {"children", panels}});
    }
    Json root = {{"name", "Level"},
                 {"transform", {{"position", Json::array({0, -1.6, 0})}}},
                 {"components",
                  {{{"type", "QZ_LayersManager"}, {"fields", {{"hasTimer", spec.hasTimer}, {"timerTime", spec.timerTime}}}}}},
                 {"children", layers}};
    return {{"format", 1}, {"root", root}};
}

void BoardTest::SetUp() {
    GameTest::SetUp();
    engine->UseManualClock();
    Resources::SetOverlayFolder(fixtures.path());
    Input::Reset();
    kelvorn::BuildGameHost();
}

void BoardTest::TearDown() {
    GameTest::TearDown();
    Resources::SetOverlayFolder(std::nullopt);
    Input::Reset();
}

void BoardTest::WriteTemplate(const std::string& path, const Json& doc) {
    std::filesystem::path file = fixtures.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << doc.dump(1);
    Resources::ClearCache();
}

void BoardTest::WriteLevel(int n, const LevelSpec& spec) { WriteTemplate("Ni/Ni" + std::to_string(n), LevelTemplate(spec)); }

void BoardTest::LoadLevel(int n, float settleSeconds) {
    kelvorn::QZ_StatsData::_LevelOn(n);
    kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
    StepSeconds(settleSeconds, 0.02f);
}

void BoardTest::UnloadLevel() {
    kelvorn::QZ_SceneManager::instance->UnloadAllScenes();
    StepFrames(3, 0.02f);
}

void BoardTest::TapAt(Vec2 screen) {
    Input::FeedPointerDown(0, screen);
    StepFrames(1, 0.02f);
    Input::FeedPointerUp(0, screen);
    StepFrames(1, 0.02f);
}

void BoardTest::Tap(kelvorn::QZ_ScrewController* screw) {
    Camera* cam = Camera::main();
    Vec3 s = cam->WorldToScreenPoint(screw->transform()->position());
    TapAt({s.x, s.y});
}

std::vector<kelvorn::QZ_ScrewController*> BoardTest::Screws() const {
    std::vector<kelvorn::QZ_ScrewController*> out;
    if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get())
        for (const auto& r : sm->screwsList)
            if (auto* s = r.Get()) out.push_back(s);
    return out;
}

kelvorn::QZ_ScrewController* BoardTest::ScrewNamed(const std::string& name) const {
    for (auto* s : Screws())
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace ke::test
