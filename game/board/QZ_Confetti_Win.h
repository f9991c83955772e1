#pragma once
// The win confetti.
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_Confetti_Win : public InstanceOF<QZ_Confetti_Win> {
public:
    int played = 0;
    void PlayConfetti();
};

}  // namespace kelvorn
