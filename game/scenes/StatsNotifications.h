#pragma once
// Who hears about a player-state write (QZ_StatsData::Events), bound once
// per launch by the game host. Each listener reaches the registered receiver
// only when one is registered (a notification never creates one), so the
// scenes that bring the top bar, the roadmap, the quests or the ads manager
// need bind nothing of their own.
namespace kelvorn {

void BindStatsNotifications();

}  // namespace kelvorn
