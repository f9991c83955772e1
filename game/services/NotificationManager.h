#pragma once
// The game's daily reminders: one channel, and at each reschedule every
// pending reminder cancelled and, with reminders on, 15 new ones at 16:30
// local time, one a day, each with its day's message and a drawn title.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class NotificationManager : public Singleton<NotificationManager> {
public:
    NotificationManager();

    std::vector<std::string> _notifyTitles;
    std::vector<std::string> _notifyMessage;

    static constexpr const char* kChannelId = "default_channel";

    void ScheduleDaily();
    void InitializeAndroid();
    void Initialize() { InitializeAndroid(); }
    ke::DateTime GetNextNotificationTime(int hour, int minute, int dayOffset) const;
    void ScheduleAndroidNotification(const std::string& title, const std::string& text, ke::DateTime fireTime,
                                     const std::string& smallIcon, const std::string& largeIcon,
                                     const std::string& groupKey);
    void ScheduleNotification(const std::string& title, const std::string& text, ke::DateTime fireTime,
                              const std::string& smallIcon, const std::string& largeIcon, const std::string& groupKey) {
        ScheduleAndroidNotification(title, text, fireTime, smallIcon, largeIcon, groupKey);
    }
    void CancelAllNotifications();
    void CancelNotification(int id);
    void CheckNotificationStatus();

protected:
    void Start() override { InitializeAndroid(); }

private:
    std::string DrawTitle() const;
};

}  // namespace kelvorn
