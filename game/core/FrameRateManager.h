#pragma once
// Fixes the frame rate and holds the time scale the game runs at: anything
// else that changes the time scale is undone on the next frame.
#include "engine/core/Registry.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class FrameRateManager : public Singleton<FrameRateManager> {
public:
    float TIME_SCALE = 1.0f;

    static void Reflect(ke::TypeBuilder<FrameRateManager>& t) { t.Field("TIME_SCALE", &FrameRateManager::TIME_SCALE); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace kelvorn
