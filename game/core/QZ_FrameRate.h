#pragma once
// Fixes the frame rate when it starts.
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_FrameRate : public Singleton<QZ_FrameRate> {
protected:
    void Start() override;
};

}  // namespace kelvorn
