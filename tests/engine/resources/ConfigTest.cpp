/*
 * Checks how JSON config files fill a plain record and a component through the field lists in
 * their Reflect functions. Each test loads on a fresh engine whose assets root is the fixture
 * folder, then compares the values with the defaults written in the structs. The failure cases
 * also capture the log, so a refused config must leave its target alone and say why in one line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Config.h"
#include "tests/engine/resources/ResourcesFixture.h"

namespace ke {
namespace {

struct AppLinks {
    std::string storeUrl, privacyUrl, termsUrl, sceneHome;
    std::string sceneGame = "Game";
    static void Reflect(TypeBuilder<AppLinks>& t) {
        t.Field("storeUrl", &AppLinks::storeUrl)
            .Field("privacyUrl", &AppLinks::privacyUrl)
            .Field("termsUrl", &AppLinks::termsUrl)
            .Field("sceneHome", &AppLinks::sceneHome)
            .Field("sceneGame", &AppLinks::sceneGame);
    }
};

// Written by CfgLoader::Awake, so a later loader overwrites it when it wakes. Read it before
// creating another one.
std::string g_prefixAtAwake;

struct CfgLoader : Component {
    std::string _levelPrefix = "Ni/Ni";
    bool isWooden = false;
    static void Reflect(TypeBuilder<CfgLoader>& t) {
        t.Field("_levelPrefix", &CfgLoader::_levelPrefix).Field("isWooden", &CfgLoader::isWooden);
    }

protected:
    void Awake() override { g_prefixAtAwake = _levelPrefix; }
};
KE_REGISTER_COMPONENT(CfgLoader);

using ConfigTest = test::ResourcesTest;

TEST_F(ConfigTest, RecordReadsTheFileAndKeepsWhatItLeavesOut) {
    AppLinks links;
    ASSERT_TRUE(LoadConfig("Links", links));
    EXPECT_EQ(links.storeUrl, "https://store.example/kelvorn");
    EXPECT_EQ(links.termsUrl, "https://example.org/terms");
    EXPECT_EQ(links.sceneHome, "Home");
    // "Game" is also the struct's default, so this holds when the file gives no sceneGame.
    EXPECT_EQ(links.sceneGame, "Game");
}

TEST_F(ConfigTest, ComponentReadsItsFieldsBeforeItWakes) {
    GameObject* go = GameObject::Create("Loader");
    auto* loader = AddConfiguredComponent<CfgLoader>(go, "CfgLoader");
    EXPECT_EQ(loader->_levelPrefix, "WD/WD");
    EXPECT_TRUE(loader->isWooden);
    // Finding "WD/WD" here and not the default "Ni/Ni" shows that the config was applied before
    // Awake copied the prefix.
    EXPECT_EQ(g_prefixAtAwake, "WD/WD");

    auto* other = GameObject::Create("Other")->AddComponent<CfgLoader>();
    ASSERT_TRUE(ApplyConfig(other));  // named after its type
    EXPECT_EQ(other->_levelPrefix, "WD/WD");
}

TEST_F(ConfigTest, MissingOrMalformedConfigLeavesDefaults) {
    struct Case {
        const char* name;
        const char* what;
    } cases[] = {
        {"NoSuchConfig", "NoSuchConfig.json does not exist"},
        {"BadLoader", "BadLoader.json: CfgLoader.isWooden: expected true or false"},
        {"BadJson", "BadJson.json: not valid JSON"},
        {"../resources/Data/Shop", "refused"},
    };
    for (const auto& c : cases) {
        auto* loader = GameObject::Create("Loader")->AddComponent<CfgLoader>();
        // A new capture per case keeps the count below to this case's own messages.
        LogCapture log;
        EXPECT_FALSE(ApplyConfig(loader, c.name)) << c.name;
        // An ASSERT, because the next check reads Lines()[0] and must not run on an empty list.
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_NE(log.Lines()[0].text.find(c.what), std::string::npos) << log.Lines()[0].text;
        // BadLoader's good first field is undone with the bad one.
        EXPECT_EQ(loader->_levelPrefix, "Ni/Ni") << c.name;
        EXPECT_FALSE(loader->isWooden) << c.name;
    }
    AppLinks links;
    LogCapture log;
    EXPECT_FALSE(LoadConfig("CfgLoader", links));  // fields of another type
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(links.sceneGame, "Game");
}

}  // namespace
}  // namespace ke
