#pragma once
// The advertising wrapper.
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_AdsManager : public Singleton<QZ_AdsManager> {
public:
    // Passes the effect volume to the advertising SDK.
    virtual void SetVolume(float volume);
    float appVolume = 1.0f;
};

}  // namespace kelvorn
