#pragma once
// Stand-in for a phone's analytics service. Events go, one JSON line each
// (UTC time, name, parameters), to <data>/sdk/analytics.jsonl, appended and
// flushed per event so a killed process loses nothing; the file is never
// rewritten. Without a data folder nothing is written. The last kRecent
// events are also kept in memory, and nothing more, for tests and tools.
// The dependency check completes on a later frame.
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/sdk/SdkSettings.h"

namespace ke {

enum class DependencyStatus : int { Available = 0, UnavailableMissing = 1, UnavailableOther = 2 };
std::string_view ToString(DependencyStatus s);

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

struct AnalyticsEvent {
    DateTime utc;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// The service's default application object.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class AnalyticsSystem : public EngineSystem {
public:
    static constexpr size_t kRecent = 64;

    AnalyticsSystem();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete);
    const AnalyticsApp* DefaultApp() const { return checked_ ? &app_ : nullptr; }
    void SetAnalyticsCollectionEnabled(bool on) { collection_ = on; }
    bool CollectionEnabled() const { return collection_; }

    void LogEvent(std::string name);
    void LogEvent(std::string name, std::string parameter, std::string value);
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);

    const std::deque<AnalyticsEvent>& Recent() const { return recent_; }
    size_t Logged() const { return logged_; }
    const std::filesystem::path& File() const { return file_; }

    void OnInput() override;

    bool available;  // what the dependency check finds

private:
    void Write(AnalyticsEvent e);
    std::filesystem::path file_;
    std::ofstream out_;
    bool openFailed_ = false;
    std::deque<AnalyticsEvent> recent_;
    size_t logged_ = 0;
    bool collection_ = false;
    bool checked_ = false;
    AnalyticsApp app_;
    std::vector<std::function<void()>> due_;
};

struct Analytics {
    static AnalyticsSystem& Sdk() { return Engine::Current().GetSystem<AnalyticsSystem>(); }
};

}  // namespace ke
