/*
 * Checks how resources are found, ordered and loaded: natural name order, folder listing, path
 * rules, records and JSON, and the choice of the root folders. The fixture tests read the shared
 * asset files, while the last two build their own Engine because they test where the root comes
 * from and how long a setting lasts. Failing calls are checked twice, by their result and by how
 * many lines they log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"
#include "tests/support/TempDir.h"

namespace ke {
namespace {

struct ShopItem {
    std::string id;
    float price = 0;
    int amount = 0;
    static void Reflect(TypeBuilder<ShopItem>& t) {
        t.Field("id", &ShopItem::id).Field("price", &ShopItem::price).Field("amount", &ShopItem::amount);
    }
};

// The items are read through ShopItem's own Reflect, which is why an error inside one is reported
// with the nested path "items.price".
struct ShopTable {
    int version = 0;
    std::vector<ShopItem> items;
    static void Reflect(TypeBuilder<ShopTable>& t) { t.Field("version", &ShopTable::version).Field("items", &ShopTable::items); }
};

using ResourcesTest = test::ResourcesTest;

// Plain text order would put "Ni10" before "Ni2", as '1' sorts before '2'; here the runs compare
// as 2 < 10. When the values are equal, as in "a01" and "a1", the one with the leading zero comes
// first, so the two never count as the same. Letters keep their character order, so "B" precedes
// "a".
TEST(NaturalOrderTest, DigitRunsCompareByValue) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"Ni2", "Ni10", true}, {"Ni10", "Ni2", false}, {"Ni9", "Ni9", false},  {"Lv", "Lv1", true},
        {"x9y", "x10y", true}, {"a1b2", "a1b10", true}, {"abc", "abd", true},  {"SP/SP0", "SP/SP1", true},
        {"a01", "a1", true},   {"a1", "a01", false},     {"B", "a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST_F(ResourcesTest, FolderCountAndListInNaturalOrder) {
    // Subfolders are included. "Count/More/Lv3" comes last because paths are compared from the
    // start and "L" sorts before "M", whatever the numbers.
    EXPECT_EQ(Resources::List("Count"), (std::vector<std::string>{"Count/Lv1", "Count/Lv2", "Count/Lv9", "Count/Lv10",
                                                                  "Count/More/Lv3"}));
    EXPECT_EQ(Resources::Count<ObjectTemplate>("Count/"), 5);
    std::vector<std::string> names;
    // LoadAll must keep the order of List, so Lv3 from the subfolder stays at the end here too.
    for (const auto& t : Resources::LoadAll<ObjectTemplate>("Count")) names.push_back(t->rootName());
    EXPECT_EQ(names, (std::vector<std::string>{"Lv1", "Lv2", "Lv9", "Lv10", "Lv3"}));

    LogCapture log;
    // A folder that does not exist counts as empty and logs nothing, while a path that leaves the
    // resources folder also gives 0 but logs an error.
    EXPECT_EQ(Resources::Count<ObjectTemplate>("NoSuchFolder"), 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Resources::Count<ObjectTemplate>("../config"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, PathsStayInsideTheResourcesFolder) {
    struct Case {
        const char* path;
        bool folder;
        bool valid;
    } cases[] = {
        {"Ni/Ni3", false, true},   {"Ni", false, true},        {"", false, false},      {"", true, true},
        {"SP/", true, true},       {"SP/", false, false},      {"/abs", false, false},  {"..", false, false},
        {"a/../b", false, false},  {"a/./b", false, false},    {"a//b", false, false},  {"a\\b", false, false},
        {"..hidden", false, true},
    };
    // The folder flag changes two cases: an empty path and a trailing slash are valid for a folder
    // only. Dots are refused only as a whole segment, so "..hidden" is a valid name.
    for (const auto& c : cases) EXPECT_EQ(Resources::IsValidPath(c.path, c.folder), c.valid) << '"' << c.path << '"';

    LogCapture log;
    EXPECT_FALSE(Resources::FileOf("../config/Links"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines()[0].text.find("'../config/Links'"), std::string::npos);
    // A valid path is turned into a file under the resources folder with ".json" added.
    EXPECT_EQ(Resources::FileOf("Ni/Ni3"), Resources::ResourcesFolder() / "Ni" / "Ni3.json");
}

TEST_F(ResourcesTest, DataRecordsAndPlainJson) {
    ShopTable shop;
    ASSERT_TRUE(Resources::LoadRecord("Data/Shop", shop));
    EXPECT_EQ(shop.version, 3);
    ASSERT_EQ(shop.items.size(), 2u);
    EXPECT_EQ(shop.items[1].id, "coins_l");
    // 4.99 has no exact float form, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(shop.items[1].price, 4.99f);

    auto loaded = Resources::Load<ShopTable>("Data/Shop");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->items[0].amount, 500);
    auto json = Resources::Load<Json>("Data/Shop");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ((*json)["version"], 3);
    EXPECT_TRUE(Resources::Exists<Json>("Data/Shop"));

    // A record that fails keeps the target as it was and says where.
    LogCapture log;
    // shop still holds the good values from above, so version 3 afterwards shows that the failed
    // load wrote nothing into it.
    EXPECT_FALSE(Resources::LoadRecord("Data/BadShop", shop));
    EXPECT_EQ(shop.version, 3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("BadShop.json: items.price: expected a number"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_FALSE(Resources::Exists<ShopTable>("Data/Missing"));
    // Still the one line from BadShop: asking whether a missing record exists is not an error.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AssetsRootTest, EnvironmentThenBuildFolder) {
    Engine engine;
    const char* saved = std::getenv("KELVORN_ASSETS");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    std::string keep = saved ? saved : "";
    setenv("KELVORN_ASSETS", "/tmp/kelvorn-assets-probe", 1);
    // The root is reset after each change of the variable, so that the lookup is made again with
    // the new value.
    Resources::ResetAssetsRoot();
    EXPECT_EQ(Resources::AssetsRoot(), std::filesystem::path("/tmp/kelvorn-assets-probe"));
    EXPECT_EQ(Resources::ConfigFolder(), std::filesystem::path("/tmp/kelvorn-assets-probe/config"));
    unsetenv("KELVORN_ASSETS");
    Resources::ResetAssetsRoot();
    // The build's own assets folder, beside the tests' fixtures.
    EXPECT_EQ(std::filesystem::weakly_canonical(Resources::AssetsRoot()),
              std::filesystem::weakly_canonical(std::filesystem::path(KE_TEST_FIXTURES_DIR) / ".." / ".." / "assets"));
    Resources::SetAssetsRoot("/tmp/elsewhere");
    EXPECT_EQ(Resources::ResourcesFolder(), std::filesystem::path("/tmp/elsewhere/resources"));
    // Needed only if the variable was set at the start; otherwise the unsetenv above already left
    // it as it was.
    if (saved) setenv("KELVORN_ASSETS", keep.c_str(), 1);
}

// Folders set in one engine stay with it; nothing resets them by hand.
TEST(ResourceFoldersTest, EachNewEngineReadsFromTheDefaultFolders) {
    const std::filesystem::path defaultRoot = Resources::AssetsRoot();
    test::TempDir overlay;
    std::filesystem::create_directories(overlay.path() / "Board");
    std::ofstream(overlay.path() / "Board" / "GlassOver.json") << R"({"format": 1, "root": {"name": "Overlaid"}})";
    // The second round starts after an engine that had its root changed, so its first checks fail
    // if that setting outlives the engine.
    for (int round = 0; round < 2; ++round) {
        {
            // This engine lives only in the inner block, so it is gone before the next one is
            // created.
            Engine engine;
            EXPECT_EQ(Resources::AssetsRoot(), defaultRoot);
            EXPECT_EQ(Resources::OverlayFolder(), std::nullopt);
            auto shipped = Resources::LoadTemplate("Board/GlassOver");
            ASSERT_NE(shipped, nullptr);
            EXPECT_NE(shipped->rootName(), "Overlaid");
            Resources::SetOverlayFolder(overlay.path());
            // Same path as before, loaded again in the same engine: the overlay's file must win
            // over the template already loaded from the default folder.
            auto overlaid = Resources::LoadTemplate("Board/GlassOver");
            ASSERT_NE(overlaid, nullptr);
            EXPECT_EQ(overlaid->rootName(), "Overlaid");
        }
        Engine engine;
        EXPECT_EQ(Resources::OverlayFolder(), std::nullopt);
        // The copy parsed from the overlay is not what this engine reads.
        auto shipped = Resources::LoadTemplate("Board/GlassOver");
        ASSERT_NE(shipped, nullptr);
        EXPECT_NE(shipped->rootName(), "Overlaid");
        // Left set on purpose for the next round, and for the check after the loop, to find if it
        // leaks.
        Resources::SetAssetsRoot("/tmp/elsewhere");
    }
    EXPECT_EQ(Resources::AssetsRoot(), defaultRoot) << "without an engine";
}

}  // namespace
}  // namespace ke
