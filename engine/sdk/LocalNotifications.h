#pragma once
// Stand-in for a phone's local-notification service: channels, scheduled
// notifications with title, text, icons, group and a local fire time, cancel
// one or all. The schedule is kept as <data>/sdk/notifications.json, written
// whole (through a temporary file) at every change; without a data folder it
// lives in memory only. The desktop shows nothing when a time comes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace ke {

enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local wall-clock reading
    std::string group;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

class NotificationsSystem : public EngineSystem {
public:
    NotificationsSystem();

    void RegisterNotificationChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // The id of the scheduled notification; -1 (logged) on an unknown channel.
    int SendNotification(const LocalNotification& n, const std::string& channelId);
    void CancelAllNotifications();
    void CancelNotification(int id);
    // The notification that opened the app; the desktop never opens from one.
    std::optional<ScheduledNotification> GetLastNotificationIntent() const { return std::nullopt; }

    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::filesystem::path file_;
    int nextId_ = 1;
};

struct Notifications {
    static NotificationsSystem& Sdk() { return Engine::Current().GetSystem<NotificationsSystem>(); }
};

// "YYYY-MM-DDThh:mm:ss" of a local reading (no zone suffix).
std::string LocalIso(DateTime local);

}  // namespace ke
