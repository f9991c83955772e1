// Analytics on the stand-in: events named after the enumerations, sent at
// once (also before the start-up check), written as JSON lines that a later
// launch appends to.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/CloudCore.h"
#include "game/scenes/PlatformServices.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/InitializeCloudServices.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {

// A file that can't be opened gives an empty list, because the first getline fails. A newline at
// the end of the file adds no empty last entry.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class AnalyticsTest : public ke::test::GameTest {
protected:
    // The settings go in before the base set-up, so whatever reads the data folder from then on
    // gets this test's own folder.
    void SetUp() override {
        ke::SdkSettings s;
        s.dataDir = dir.path();
        ke::SdkSettings::Install(s);
        GameTest::SetUp();
        engine->UseManualClock(ke::DateTime::Utc(2025, 6, 1, 12, 0, 0));
        BuildPlatformServices();
    }
    // The reverse of the set-up: the engine side goes down while its folder is still configured,
    // then default settings are installed so that later tests don't inherit a path to a deleted
    // folder.
    void TearDown() override {
        GameTest::TearDown();
        ke::SdkSettings::Install({});
    }
    // Looks the manager up at each call, so it stays right after a test has replaced the engine
    // and built a new manager.
    static AnalyticsManager* Analytics() { return AnalyticsManager::instance.Get(); }
    ke::test::TempDir dir;
};

// No frame has been stepped since the services were built, so the dependency check has not
// finished and there is no default app yet. Both events must be recorded all the same.
TEST_F(AnalyticsTest, AnEventBeforeTheCheckGoesOutAtOnceWithItsParameterAsText) {
    EXPECT_EQ(ke::Analytics::Sdk().DefaultApp(), nullptr);
    Analytics()->LogEvent(EVENT_NAME::LEVEL_START, EVENT_PAREMETER::LEVEL_NUMBER, "12");
    Analytics()->LogEvent(EVENT_NAME::FEEDBACK_5);
    const auto& recent = ke::Analytics::Sdk().Recent();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].name, "LEVEL_START");
    ASSERT_EQ(recent[0].parameters.size(), 1u);
    EXPECT_EQ(recent[0].parameters[0].name, "LEVEL_NUMBER");
    EXPECT_EQ(recent[0].parameters[0].value, "12");
    EXPECT_EQ(recent[1].name, "FEEDBACK_5");
    EXPECT_TRUE(recent[1].parameters.empty());
    // These frames let the check finish, which turns collection on and provides the default app.
    ke::test::StepFrames(2);
    EXPECT_TRUE(ke::Analytics::Sdk().CollectionEnabled());
    EXPECT_NE(ke::Analytics::Sdk().DefaultApp(), nullptr);
}

TEST_F(AnalyticsTest, TheFileIsJsonLinesAppendedByEveryLaunch) {
    Analytics()->LogEvent(EVENT_NAME::APP_OPEN);
    Analytics()->LogEvent(EVENT_NAME::LEVEL_COMPLETE, EVENT_PAREMETER::LEVEL_NUMBER, "3");
    const std::filesystem::path file = ke::Analytics::Sdk().File();
    // Read while the engine is still running, so events have to reach the file as they are logged
    // and not at shutdown.
    const std::vector<std::string> first = Lines(file);
    ASSERT_EQ(first.size(), 2u);
    // The next launch.
    engine.reset();
    engine = std::make_unique<ke::Engine>();
    BuildPlatformServices();
    Analytics()->LogEvent(EVENT_NAME::LEVEL_FAIL, EVENT_PAREMETER::LEVEL_NUMBER, "4");
    const std::vector<std::string> all = Lines(file);
    ASSERT_EQ(all.size(), 3u);
    // The earlier lines must be unchanged, which shows that the new launch appended to the file
    // and did not rewrite it.
    EXPECT_EQ(all[0], first[0]);
    EXPECT_EQ(all[1], first[1]);
    for (const std::string& l : all) {
        // With exceptions turned off a malformed line gives a discarded value, which is no object,
        // so the next check fails and prints the line.
        nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
        ASSERT_TRUE(j.is_object()) << l;
        EXPECT_TRUE(j["utc"].is_string());
        EXPECT_TRUE(j["name"].is_string());
        EXPECT_TRUE(j["parameters"].is_object());
    }
    nlohmann::json last = nlohmann::json::parse(all[2]);
    EXPECT_EQ(last["name"], "LEVEL_FAIL");
    // The parameter stays text in the JSON: the string "4", not the number 4.
    EXPECT_EQ(last["parameters"]["LEVEL_NUMBER"], "4");
}

// Ten events more than the list can hold: Recent stays at kRecent entries, while Logged goes on
// counting to kRecent + 10.
TEST_F(AnalyticsTest, MemoryKeepsOnlyTheLatestEvents) {
    for (size_t i = 0; i < ke::AnalyticsSystem::kRecent + 10; ++i) Analytics()->LogEvent(EVENT_NAME::BUTTON_CLICK);
    EXPECT_EQ(ke::Analytics::Sdk().Recent().size(), ke::AnalyticsSystem::kRecent);
    EXPECT_EQ(ke::Analytics::Sdk().Logged(), ke::AnalyticsSystem::kRecent + 10);
}

TEST_F(AnalyticsTest, AFailedDependencyCheckIsOneErrorAndEventsStillGo) {
    // The fixture has already built services whose check succeeds, so this test needs a fresh
    // engine, with availability switched off before the services are built.
    engine.reset();
    engine = std::make_unique<ke::Engine>();
    ke::Analytics::Sdk().available = false;
    ke::LogCapture log;
    BuildPlatformServices();
    ke::test::StepFrames(3);
    // Three frames have passed, so the failure must be reported once and not again on every frame.
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(ke::LogLevel::Error, "UnavailableMissing"));
    EXPECT_FALSE(ke::Analytics::Sdk().CollectionEnabled());
    Analytics()->LogEvent(EVENT_NAME::APP_OPEN);
    EXPECT_EQ(ke::Analytics::Sdk().Recent().size(), 1u);
}

// The services' own component makes the first start. The component added here makes the second,
// and its environment must replace the first one.
TEST_F(AnalyticsTest, TheCloudCoreStartsWithTheEnvironmentEvenAnEmptyOne) {
    ke::test::StepSeconds(0.5f);
    EXPECT_TRUE(ke::CloudCore::Sdk().Initialized());
    EXPECT_EQ(ke::CloudCore::Sdk().Environment(), "production");
    auto* other = ke::GameObject::Create("other")->AddComponent<InitializeCloudServices>();
    // Set before the next frame is stepped, so the component starts with this value.
    other->environment = "";
    ke::test::StepSeconds(0.5f);
    EXPECT_EQ(ke::CloudCore::Sdk().Starts(), 2);
    EXPECT_EQ(ke::CloudCore::Sdk().Environment(), "");
}

}  // namespace
}  // namespace kelvorn
