/*
 * Lets a test play a level that it describes in code. A plan is written as a JSON template into a
 * folder laid over the game's resources, loaded through the game's own scene manager and played
 * with taps fed to the input system. A level must be written before it is loaded, and the old one
 * must have left before the next load. Time passes only as frames are stepped, mostly 0.02 s each,
 * so the waits are counted in frames.
 */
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
#include "game/scenes/Hub.h"
#include "game/screens/QZ_SceneManager.h"

namespace ke::test {

// One layer of three panels with three screws each, 3 x 3 = 9.
LevelPlan NineScrewLevel() {
    LevelPlan plan;
    plan.layers = {{PanelPlan{{-2.6f, 1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}},
                    PanelPlan{{2.6f, 1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}},
                    PanelPlan{{0, -1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}}}};
    return plan;
}

LevelPlan TwelveScrewLevel() {
    LevelPlan plan;
    // The layer must exist before the loop appends to it, as indexing an empty vector is
    // undefined.
    plan.layers.resize(1);
    // Two rows by two columns of panels with three screws each make 12. The columns work out at x
    // = -2.4 and 2.4, the rows at y = -1.5 and 1.5.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            plan.layers[0].push_back(PanelPlan{{-2.4f + 4.8f * static_cast<float>(col), -1.5f + 3.0f * static_cast<float>(row)},
                                               {3.6f, 1},
                                               0.4f,
                                               0,
                                               {{-1.2f, 0}, {0, 0}, {1.2f, 0}}});
    return plan;
}

void BoardTest::SetUp() {
    GameTest::SetUp();
    engine->UseManualClock();
    // Set before the host and hub are built, so that resources they load can already come from the
    // fixture folder.
    Resources::SetOverlayFolder(fixtures.path());
    kelvorn::BuildGameHost(standIns);
    kelvorn::BuildHub(standIns);
}

void BoardTest::TearDown() { GameTest::TearDown(); }

// The path is given without its extension and may name folders, which are created as needed.
void BoardTest::WriteTemplate(const std::string& path, const Json& doc) {
    std::filesystem::path file = fixtures.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything reads it.
    std::ofstream(file) << doc.dump(1);
    // Without this a template loaded earlier under the same path could be served from the cache in
    // place of the new one.
    Resources::ClearCache();
}

// Level 2 is written to Ni/Ni2.json.
void BoardTest::WriteLevel(int n, const LevelPlan& plan) { WriteTemplate("Ni/Ni" + std::to_string(n), LevelTemplate(plan)); }

void BoardTest::LoadLevel(int n, float settleSeconds) {
    // The level number goes in first, as the scene being loaded has to find it there.
    kelvorn::QZ_StatsData::_LevelOn(n);
    kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
    StepSeconds(settleSeconds, 0.02f);
}

void BoardTest::UnloadLevel() {
    kelvorn::QZ_SceneManager* sm = kelvorn::QZ_SceneManager::instance.Get();
    sm->UnloadAllScenes();
    // Switches run one at a time over several frames, and an interstitial
    // that opened meanwhile holds the game until it closes; a load asked for
    // before the old level has left would be skipped as "already loaded".
    for (int frame = 0; frame < 500 && (sm->IsSwitching() || !sm->loadedScenes.empty()); ++frame) StepFrames(1, 0.02f);
    // A failed assertion returns from this method only. The calling test runs on unless it checks
    // for the failure.
    ASSERT_FALSE(sm->IsSwitching()) << "the scene manager is still switching";
    ASSERT_TRUE(sm->loadedScenes.empty()) << "a level scene is still loaded";
}

// A frame follows both the press and the release, so the game sees the pointer down before it goes
// up again.
void BoardTest::TapAt(Vec2 screen) {
    Input::FeedPointerDown(0, screen);
    StepFrames(1, 0.02f);
    Input::FeedPointerUp(0, screen);
    StepFrames(1, 0.02f);
}

// Works out the screen point at the moment of the tap, so a moving screw should be left to settle
// first. It needs a main camera and a screw that is within its view.
void BoardTest::Tap(kelvorn::QZ_ScrewController* screw) {
    Camera* cam = Camera::main();
    Vec3 s = cam->WorldToScreenPoint(screw->transform()->position());
    TapAt({s.x, s.y});
}

// Gives an empty list when there is no manager and leaves out screws already destroyed. The
// pointers are plain ones, so fetch them again after stepping frames in which a screw may go.
std::vector<kelvorn::QZ_ScrewController*> BoardTest::Screws() const {
    std::vector<kelvorn::QZ_ScrewController*> out;
    if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get())
        for (const auto& r : sm->screwsList)
            if (auto* s = r.Get()) out.push_back(s);
    return out;
}

// Returns the first match in list order, or null if no live screw has the name.
kelvorn::QZ_ScrewController* BoardTest::ScrewNamed(const std::string& name) const {
    for (auto* s : Screws())
        if (s->name() == name) return s;
    return nullptr;
}

std::vector<kelvorn::QZ_ScrewController*> BoardTest::ScrewsOfColor(kelvorn::COLOR_TYPE color) const {
    std::vector<kelvorn::QZ_ScrewController*> out;
    for (auto* s : Screws())
        if (s->_ColorType == color) out.push_back(s);
    return out;
}

}  // namespace ke::test
