#include "game/services/QZ_AdsManager.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_AdsManager);

void QZ_AdsManager::SetVolume(float volume) { appVolume = volume; }

}  // namespace kelvorn
