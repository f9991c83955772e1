#pragma once
// A fresh game with its services, and small level templates written on the
// fly into a fixture folder that the resources read before the shipped ones.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
class QZ_ScrewController;
}

namespace ke::test {

struct PanelSpec {
    Vec2 center;
    Vec2 size{3, 1};
    float cornerRadius = 0.4f;
    float rotation = 0;
    std::vector<Vec2> holes;  // in the panel's own space
    bool colorOverride = false;
    bool textureOverride = false;
};

struct LevelSpec {
    std::vector<std::vector<PanelSpec>> layers;  // bottom first
    bool hasTimer = false;
    float timerTime = 85;
};

// The JSON template of a level, in the layout the board expects.
Json LevelTemplate(const LevelSpec& spec);

class BoardTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the template as "Ni/Ni{n}" in the fixture folder.
    void WriteLevel(int n, const LevelSpec& spec);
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

    TempDir fixtures;
};

}  // namespace ke::test
