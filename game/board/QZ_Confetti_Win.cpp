#include "game/board/QZ_Confetti_Win.h"

#include "engine/core/Registry.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Confetti_Win);

void QZ_Confetti_Win::PlayConfetti() {
    ++played;
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_ConfettiWin();
}

}  // namespace kelvorn
