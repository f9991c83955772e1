#include "engine/sdk/SdkSettings.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ke {
namespace {

SdkSettings& Installed() {
    static SdkSettings settings;
    return settings;
}

constexpr std::array<std::pair<std::string_view, AdFill>, 4> kFills{{
    {"fill", AdFill::Fill}, {"nofill", AdFill::NoFill}, {"fail-show", AdFill::FailShow}, {"close-early", AdFill::CloseEarly}}};
constexpr std::array<std::pair<std::string_view, ConsentAnswer>, 6> kConsents{{{"ask", ConsentAnswer::Ask},
                                                                               {"required", ConsentAnswer::Required},
                                                                               {"obtained", ConsentAnswer::Obtained},
                                                                               {"denied", ConsentAnswer::Denied},
                                                                               {"update-error", ConsentAnswer::UpdateError},
                                                                               {"form-error", ConsentAnswer::FormError}}};
constexpr std::array<std::pair<std::string_view, NetworkMode>, 3> kNetworks{
    {{"auto", NetworkMode::Auto}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}}};

template <class E, size_t N>
bool Parse(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view text, E& out) {
    for (const auto& [name, value] : table)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

template <class E, size_t N>
std::string_view Name(const std::array<std::pair<std::string_view, E>, N>& table, E v) {
    for (const auto& [name, value] : table)
        if (value == v) return name;
    return "?";
}

// A forced network answer holds for every engine made under these settings.
void ApplyNetwork(Engine&) {
    if (Installed().network == NetworkMode::Online)
        Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    else if (Installed().network == NetworkMode::Offline)
        Application::SetReachabilityOverride(NetworkReachability::NotReachable);
}
[[maybe_unused]] const bool kApplyNetworkOnEngineCreate = (Engine::AddCreateHook(ApplyNetwork), true);

}  // namespace

std::string_view ToString(AdFill v) { return Name(kFills, v); }
std::string_view ToString(ConsentAnswer v) { return Name(kConsents, v); }
std::string_view ToString(NetworkMode v) { return Name(kNetworks, v); }

SdkSettings SdkSettings::ForGame(const std::filesystem::path& dataDir) {
    SdkSettings s;
    s.consent = ConsentAnswer::Ask;
    s.ads = AdFill::Fill;
    s.network = NetworkMode::Auto;
    s.dataDir = dataDir;
    return s;
}

const SdkSettings& SdkSettings::Current() { return Installed(); }

void SdkSettings::Install(const SdkSettings& settings) { Installed() = settings; }

bool SdkSettings::ApplyArgument(std::string_view arg, std::string& error) {
    auto valueOf = [&](std::string_view key, std::string_view& v) {
        if (arg.substr(0, key.size()) != key) return false;
        v = arg.substr(key.size());
        return true;
    };
    std::string_view v;
    if (arg == "--offline") {
        network = NetworkMode::Offline;
    } else if (arg == "--online") {
        network = NetworkMode::Online;
    } else if (valueOf("--ads=", v)) {
        if (!Parse(kFills, v, ads)) error = "--ads takes fill, nofill, fail-show or close-early";
    } else if (valueOf("--consent=", v)) {
        if (!Parse(kConsents, v, consent))
            error = "--consent takes ask, required, obtained, denied, update-error or form-error";
    } else {
        return false;
    }
    return true;
}

void SdkSettings::ApplyFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("sdk: {} is not a JSON object; the stand-ins keep their defaults", file.string());
        return;
    }
    SdkSettings next = *this;
    std::string bad;
    auto text = [&](const char* key, auto& table, auto& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_string() || !Parse(table, j[key].get<std::string>(), out)) bad = key;
    };
    auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_number() || j[key].get<double>() < 0) bad = key;
        else out = j[key].get<float>();
    };
    text("ads", kFills, next.ads);
    text("consent", kConsents, next.consent);
    text("network", kNetworks, next.network);
    if (j.contains("analyticsAvailable")) {
        if (j["analyticsAvailable"].is_boolean()) next.analyticsAvailable = j["analyticsAvailable"].get<bool>();
        else bad = "analyticsAvailable";
    }
    number("loadSeconds", next.loadSeconds);
    number("interstitialSeconds", next.interstitialSeconds);
    number("rewardedSeconds", next.rewardedSeconds);
    if (!bad.empty()) {
        Log::Error("sdk: {}: bad value for \"{}\"; the stand-ins keep their defaults", file.string(), bad);
        return;
    }
    *this = next;
}

}  // namespace ke
