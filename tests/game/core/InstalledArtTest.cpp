#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {

// The sprites are kept for the process, so they must not depend on where the
// engine that first asks for them happens to read its resources from.
TEST(InstalledArtTest, SpritesComeFromTheInstalledAssetsWhateverTheEngineReadsFrom) {
    ke::test::TempDir elsewhere;
    ke::Engine engine;
    ke::Resources::SetAssetsRoot(elsewhere.path());
    EXPECT_NE(ke::DefaultSprites().Find("home/level_active"), nullptr);
}

}  // namespace
}  // namespace kelvorn
