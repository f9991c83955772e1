#include "game/screens/QZ_QuestManager.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_QuestManager);

void QZ_QuestManager::UpdateProgress(QUEST_TYPE, int, bool, COLOR_TYPE) {}
void QZ_QuestManager::Show() {}

}  // namespace kelvorn
