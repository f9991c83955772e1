/*
 * Checks where the static Prefs calls land: in the installed PrefStore while one exists, otherwise
 * in a fallback that lives as long as the engine.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace ke {
namespace {

TEST(PrefsTest, ForwardsToTheInstalledStoreAndFallsBackWhenItIsGone) {
    Engine engine;
    Prefs::SetInt("k", 1);  // nothing installed yet: must simply work
    EXPECT_EQ(Prefs::GetInt("k"), 1);

    auto store = std::make_unique<PrefStore>();
    ASSERT_TRUE(store->OpenInMemory());
    Prefs::Install(store.get());
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetString("name", "x");
    EXPECT_EQ(store->GetString("name"), "x");

    // Destroying the store uninstalls it without a call to Install(nullptr). The fallback still
    // holds the k = 1 written before the install.
    store.reset();
    EXPECT_EQ(Prefs::Installed(), nullptr);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

TEST(PrefsTest, WithoutAStoreEachNewEngineStartsEmpty) {
    for (int round = 0; round < 2; ++round) {
        Engine engine;
        EXPECT_FALSE(Prefs::HasKey("k")) << "round " << round;
        Prefs::SetInt("k", 7);
        EXPECT_EQ(Prefs::GetInt("k"), 7);
    }
}

TEST(PrefsTest, TheInstalledStoreOutlivesEngines) {
    PrefStore store;
    ASSERT_TRUE(store.OpenInMemory());
    Prefs::Install(&store);
    {
        Engine engine;
        Prefs::SetInt("coins", 5);
    }
    Engine engine;
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    // Calls go back to this engine's own fallback, which never received coins.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

}  // namespace
}  // namespace ke
