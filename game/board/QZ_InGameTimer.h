#pragma once
// The level's stopwatch and, on a timed level, its countdown.
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_InGameTimer : public InstanceOF<QZ_InGameTimer> {
public:
    bool stopwatchRunning = false;
    bool timerRunning = false;
    float stopwatch = 0;

    void SetTimers();
    void PauseTimer();
    void ResumeTimer();
    void StopTimer();

protected:
    void Update() override;
};

}  // namespace kelvorn
