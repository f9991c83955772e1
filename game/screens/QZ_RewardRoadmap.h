#pragma once
// The reward roadmap keyed to the player's level.
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_RewardRoadmap : public InstanceOF<QZ_RewardRoadmap> {
public:
    // Lights the indicator when a roadmap step ends at the level.
    virtual void GetCurrentReward(int level);
    // Opens the roadmap screen.
    virtual void Show();
};

}  // namespace kelvorn
