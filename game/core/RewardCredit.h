#pragma once
// Which stored value a reward kind credits, shared by every source that pays
// rewards of any kind (quests, the roadmap, the shop), so one kind credits
// the same value wherever it is won. Each source keeps its own timing and
// look: this is only the stored part. The seven-day reward and the wheel keep
// their own narrower lists.
#include <string_view>

#include "game/core/QZ_DataManager.h"

namespace kelvorn {

// Credits `value` of `type` to the player's saved state at once:
// ENERGY starts `value` minutes of infinite energy from now; COIN, GEMS,
// SLOTS, HAMMER, TOOLBOX and FREEZE_TIME add to their stock. Any other kind
// has nothing stored to credit: a warning names `source` and the kind, and
// the call returns false.
bool CreditReward(RESOURCE_TYPE type, int value, std::string_view source);

// True for the kinds CreditReward credits.
bool IsCreditable(RESOURCE_TYPE type);

}  // namespace kelvorn
