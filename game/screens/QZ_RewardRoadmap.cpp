#include "game/screens/QZ_RewardRoadmap.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RewardRoadmap);

void QZ_RewardRoadmap::GetCurrentReward(int) {}
void QZ_RewardRoadmap::Show() {}

}  // namespace kelvorn
