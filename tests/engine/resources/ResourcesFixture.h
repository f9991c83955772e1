#pragma once
// An engine per test with the assets root on the test fixtures.
#include <filesystem>

#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace ke::test {

inline std::filesystem::path FixtureAssets() {
    return std::filesystem::path(KE_TEST_FIXTURES_DIR) / "resources" / "assets";
}

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetAssetsRoot(FixtureAssets());
    }
};

}  // namespace ke::test
