/*
 * Logged events and dependency checks take separate paths. Each LogEvent overload stamps the
 * current UTC time and goes straight through Write, which appends to the file and then to the
 * in-memory queue. Dependency checks wait in due_ until OnInput runs them.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ke {

std::string_view ToString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsSystem::AnalyticsSystem() : available(SdkSettings::Current().analyticsAvailable) {
    const SdkSettings& s = SdkSettings::Current();
    if (!s.dataDir.empty()) file_ = s.dataDir / "sdk" / "analytics.jsonl";
}

void AnalyticsSystem::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    const DependencyStatus status = available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    // The status is fixed at the call, so changing available afterwards doesn't alter a queued
    // answer. checked_ is set before cb, so DefaultApp() is already non-null inside it.
    due_.push_back([this, status, cb = std::move(onComplete)] {
        if (status == DependencyStatus::Available) checked_ = true;
        if (cb) cb(status);
    });
}

void AnalyticsSystem::OnInput() {
    // Emptying due_ first lets a callback request another check safely; that one waits for the
    // next OnInput.
    auto due = std::move(due_);
    due_.clear();
    for (auto& fn : due) fn();
}

void AnalyticsSystem::LogEvent(std::string name) { Write({Engine::Current().UtcNow(), std::move(name), {}}); }

void AnalyticsSystem::LogEvent(std::string name, std::string parameter, std::string value) {
    Write({Engine::Current().UtcNow(), std::move(name), {{std::move(parameter), std::move(value)}}});
}

void AnalyticsSystem::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    Write({Engine::Current().UtcNow(), std::move(name), std::move(parameters)});
}

void AnalyticsSystem::Write(AnalyticsEvent e) {
    ++logged_;
    if (!file_.empty() && !openFailed_) {
        if (!out_.is_open()) {
            // A folder error is ignored here because the open below then fails, and openFailed_
            // stops further attempts.
            std::error_code ec;
            std::filesystem::create_directories(file_.parent_path(), ec);
            out_.open(file_, std::ios::app);
            if (!out_) {
                openFailed_ = true;
                Log::Error("sdk: analytics events cannot be written to {}; they are dropped", file_.string());
            }
        }
        if (out_) {
            nlohmann::json params = nlohmann::json::object();
            // A repeated name keeps its last value here, while recent_ keeps both.
            for (const auto& p : e.parameters) params[p.name] = p.value;
            nlohmann::json line{{"utc", e.utc.ToIsoString()}, {"name", e.name}, {"parameters", params}};
            // Invalid UTF-8 is replaced; the default handler would throw.
            out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            out_.flush();
        }
    }
    recent_.push_back(std::move(e));
    // The 65th event pushes out the first, leaving 64.
    if (recent_.size() > kRecent) recent_.pop_front();
}

}  // namespace ke
