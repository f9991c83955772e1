#pragma once
// A fresh game with its services and the home scene's hub, composed by the
// game's own scene builders (with the suite's stand-ins, set before SetUp,
// for what it watches), and small level templates written on the fly into a
// fixture folder that the resources read before the shipped ones.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/scenes/LevelAuthoring.h"
#include "game/scenes/StandIns.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempDir.h"

#include "game/core/QZ_DataManager.h"

namespace kelvorn {
class QZ_ScrewController;
}

namespace ke::test {

using kelvorn::LevelPlan;
using kelvorn::PanelPlan;
using kelvorn::LevelTemplate;

// Nine screws in one layer, none covered: Aqua, Lavender and PaleGreen sets;
// PaleGreen's box comes in first and Lavender's waits behind it.
LevelPlan NineScrewLevel();

// Twelve screws in one layer, none covered: four panels of three in a square.
LevelPlan TwelveScrewLevel();

class BoardTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the template as "Ni/Ni{n}" in the fixture folder.
    void WriteLevel(int n, const LevelPlan& plan);
    void WriteTemplate(const std::string& path, const Json& doc);
    // Sets the player's level to n and loads the normal level scene, then
    // steps until the board is set up and the first toolbox has come in.
    void LoadLevel(int n, float settleSeconds = 1.0f);
    // Unloads the level scene, so that another can be loaded.
    void UnloadLevel();
    // A full press and release on the screw's tap collider.
    void Tap(kelvorn::QZ_ScrewController* screw);
    void TapAt(Vec2 screen);
    std::vector<kelvorn::QZ_ScrewController*> Screws() const;
    kelvorn::QZ_ScrewController* ScrewNamed(const std::string& name) const;
    std::vector<kelvorn::QZ_ScrewController*> ScrewsOfColor(kelvorn::COLOR_TYPE color) const;

    TempDir fixtures;
    kelvorn::StandIns standIns;
};

}  // namespace ke::test
