/*
 * Plans the reminder notifications on the device. ScheduleDaily clears what is queued, stops there
 * if the player has notifications off, and otherwise queues one entry per message, with a randomly
 * drawn title and a time from GetNextNotificationTime. InitializeAndroid registers the channel
 * that ScheduleAndroidNotification sends to, so it has to run first.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/sdk/LocalNotifications.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(NotificationManager);

// Titles and messages are separate lists: a title is drawn at random for each message, so entries
// at equal positions are not pairs, and a text must make sense without its neighbour. The message
// list also sets the length of the plan; the fifteen entries here take day offsets 0 to 14.
NotificationManager::NotificationManager()
    : _notifyTitles{
          "🔧 Time to Play!",
          "🌟 Ready for a Challenge?",
          "🎮 Your Daily Dose of Fun!",
          "🔥 New Levels Alert!",
          "🌈 Continue the Adventure!",
          "🛠️ Gear Up and Get Going!",
          "💡 Today's Challenge Awaits!",
          "🚀 Claim Your Rewards!",
          "🌟 Show Off Your Skills!",
          "🎁 Daily Bonus Alert!",
          "⏰ It's Game Time!",
          "🌟 Level Up!",
          "🔥 Adventure Awaits!",
          "🎉 Catch Up with Friends!",
          "🚀 New Challenges Incoming!",
      },
      _notifyMessage{
          "🔧 Time to screw things up! Jump back into the game! 🕹️",
          "🌟 Ready to unscrew and unwind? Your next challenge awaits! 🚀",
          "🎮 Your daily dose of fun is here! Tap to play and win! 🏆",
          "🔥 Don’t miss out! New levels are calling you! ⏳",
          "🌈 Your adventure continues! Play now and conquer new heights! 🎉",
          "🛠️ Gear up and get screwing! The game needs you! 🚀",
          "💡 Have you tried today’s challenge yet? Dive back in! 🎯",
          "🚀 New rewards await! Spin those screws and win big! 💰",
          "🌟 Your tools are ready! Time to show off your skills! 🛠️",
          "🎁 Daily bonus alert! Come back and claim your reward! 🎉",
          "⏰ It’s game time! Unscrew and unleash the fun! 🎮",
          "🌟 Keep the momentum going! Play now and level up! 🏅",
          "🔥 Adventure awaits! Screw your way to victory! 🏆",
          "🎉 Your friends are ahead! Can you catch up? Play now! 🏁",
          "🚀 New challenges have arrived! Show them what you’ve got! 🌟",
      } {}

void NotificationManager::InitializeAndroid() {
    ke::NotificationChannel channel;
    // Sending uses the same kChannelId; since Android 8 a notification whose channel is not
    // registered is not shown.
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = ke::NotificationImportance::Default;
    ke::Notifications::Sdk().RegisterNotificationChannel(channel);
}

std::string NotificationManager::DrawTitle() const {
    // The draw leaves the last title out, as it always has; a list of one
    // has no other title to give, and an empty list none at all.
    const int count = static_cast<int>(_notifyTitles.size());
    if (count == 0) return {};
    if (count == 1) return _notifyTitles[0];
    // Fifteen titles give Range(0, 14), an index from 0 to 13.
    return _notifyTitles[static_cast<size_t>(ke::Random::Shared().Range(0, count - 1))];
}

void NotificationManager::ScheduleDaily() {
    // Comes before the settings test so that a call made with notifications off still drops those
    // already queued. It also keeps a repeated call from adding a second set.
    CancelAllNotifications();
    if (!QZ_StatsData::_Notifications()) return;
    for (size_t i = 0; i < _notifyMessage.size(); ++i) {
        const std::string title = DrawTitle();
        const ke::DateTime fire = GetNextNotificationTime(16, 30, static_cast<int>(i));
        ScheduleAndroidNotification(title, _notifyMessage[i], fire, "screws", "screwb", "daily_notifications");
    }
}

// Counts from local midnight. At 10:00, a request for 16:30 with offset 0 gives today and with
// offset 2 the day after tomorrow; at 17:00, offset 0 has passed and gives tomorrow.
ke::DateTime NotificationManager::GetNextNotificationTime(int hour, int minute, int dayOffset) const {
    const ke::DateTime now = ke::Engine::Current().LocalNow();
    ke::DateTime at = now.Date() + ke::TimeSpan::FromHours(hour) + ke::TimeSpan::FromMinutes(minute) +
                      ke::TimeSpan::FromDays(dayOffset);
    // The test is strict: a time exactly equal to now is kept.
    if (now > at) at += ke::TimeSpan::FromDays(1);
    return at;
}

void NotificationManager::ScheduleAndroidNotification(const std::string& title, const std::string& text,
                                                      ke::DateTime fireTime, const std::string& smallIcon,
                                                      const std::string& largeIcon, const std::string& groupKey) {
    ke::LocalNotification n;
    n.title = title;
    n.text = text;
    n.fireTime = fireTime;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    n.group = groupKey;
    ke::Notifications::Sdk().SendNotification(n, kChannelId);
}

void NotificationManager::CancelAllNotifications() { ke::Notifications::Sdk().CancelAllNotifications(); }

void NotificationManager::CancelNotification(int id) { ke::Notifications::Sdk().CancelNotification(id); }

void NotificationManager::CheckNotificationStatus() {
    // Without an opening notification the result is empty and nothing is logged.
    if (auto opened = ke::Notifications::Sdk().GetLastNotificationIntent())
        ke::Log::Info("App opened with notification: {}", opened->notification.title);
}

}  // namespace kelvorn
