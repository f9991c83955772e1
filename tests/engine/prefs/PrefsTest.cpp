#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace ke {
namespace {

TEST(PrefsTest, ForwardsToTheInstalledStoreAndFallsBackWhenItIsGone) {
    Prefs::SetInt("k", 1);  // nothing installed yet: must simply work
    EXPECT_EQ(Prefs::GetInt("k"), 1);

    auto store = std::make_unique<PrefStore>();
    ASSERT_TRUE(store->OpenInMemory());
    Prefs::Install(store.get());
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetString("name", "x");
    EXPECT_EQ(store->GetString("name"), "x");

    store.reset();
    EXPECT_EQ(Prefs::Installed(), nullptr);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

}  // namespace
}  // namespace ke
