#pragma once
// Quest sets and their progress.
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_QuestManager : public InstanceOF<QZ_QuestManager> {
public:
    // Counts progress of a quest kind (sets it instead when isOverride).
    virtual void UpdateProgress(QUEST_TYPE type, int amount, bool isOverride, COLOR_TYPE color);
    // Opens the quest board.
    virtual void Show();
};

}  // namespace kelvorn
