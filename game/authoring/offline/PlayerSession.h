#pragma once
// A scripted player: launches the game through its real start-up scenes on
// the installed store and plays rounds of a session the way a player would
// tap through them (the automatic player for the boards, the screens' own
// buttons for the rest), with a fixed step and a wall clock that jumps a day
// and a bit between rounds. Each round: the seven-day reward claimed, a coin
// pack bought in the shop, the quests done claimed, a level won and its coins banked, a level lost
// with a continue bought when the coins allow and then won, and a level lost
// and given up. What it changes
// lives in the player's store; the session only reads the screens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace kelvorn {

struct PlayerSessionOptions {
    int rounds = 1;
    // Wall clock at the launch; every round moves it on by kRoundHours first.
    ke::DateTime startUtc = ke::DateTime::Utc(2026, 6, 1, 9, 0, 0);
    float step = 0.02f;
    // Told at the start of each round and of each of its acts.
    std::function<void(std::string_view)> mark;
};

inline constexpr int kRoundHours = 26;

struct PlayerSessionResult {
    int rounds = 0;
    int won = 0;
    int lost = 0;
    int continuesBought = 0;
    int dailyClaims = 0;
    int purchases = 0;
    int questClaims = 0;
    std::string stuck;  // what the session could not get past; empty when it ran through
};

// Makes its own engine (the store must already be installed) and ends it.
PlayerSessionResult PlayScriptedSession(const PlayerSessionOptions& options);

}  // namespace kelvorn
