#include "engine/sdk/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/SdkSettings.h"

namespace ke {

std::string LocalIso(DateTime local) {
    CalendarTime c = local.Calendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

NotificationsSystem::NotificationsSystem() {
    const SdkSettings& s = SdkSettings::Current();
    if (!s.dataDir.empty()) file_ = s.dataDir / "sdk" / "notifications.json";
}

void NotificationsSystem::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
}

int NotificationsSystem::SendNotification(const LocalNotification& n, const std::string& channelId) {
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Error("sdk: no notification channel \"{}\" is registered; the notification is dropped", channelId);
        return -1;
    }
    scheduled_.push_back({nextId_++, channelId, n});
    Save();
    return scheduled_.back().id;
}

void NotificationsSystem::CancelAllNotifications() {
    scheduled_.clear();
    Save();
}

void NotificationsSystem::CancelNotification(int id) {
    std::erase_if(scheduled_, [id](const auto& s) { return s.id == id; });
    Save();
}

void NotificationsSystem::Save() const {
    if (file_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : scheduled_)
        list.push_back({{"id", s.id},
                        {"channel", s.channel},
                        {"title", s.notification.title},
                        {"text", s.notification.text},
                        {"smallIcon", s.notification.smallIcon},
                        {"largeIcon", s.notification.largeIcon},
                        {"fireTimeLocal", LocalIso(s.notification.fireTime)},
                        {"group", s.notification.group}});
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path tmp = file_.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << nlohmann::json{{"scheduled", list}}.dump(2) << '\n';
        if (!out) {
            Log::Error("sdk: the notification schedule could not be written to {}", file_.string());
            return;
        }
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) Log::Error("sdk: the notification schedule could not be written to {}: {}", file_.string(), ec.message());
}

}  // namespace ke
