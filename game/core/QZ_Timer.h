#pragma once
// On-screen countdown to a UTC end time. It follows the wall clock, so the
// time scale and pauses of the app do not stretch it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace kelvorn {

class QZ_Timer : public ke::Component {
public:
    bool isActive = false;
    ke::Ref<ke::Text> _timerText;
    ke::DateTime endTime;
    std::string defaultText;
    ke::Event<> OnTimerComplete;
    ke::Event<> OnTimerTick;
    bool hasHours = false;
    float secondsPassed = 0;

    void StartTimer(ke::TimeSpan duration);
    void StartTimer(float seconds);
    // The end time stays put: after a resume the display jumps to the true time left.
    void PauseTimer();
    void ResumeTimer();
    void StopTimer();
    // StopTimer without OnTimerComplete.
    void KillTimer();

    // "mm:ss" below an hour, else whole hours and minutes ("25h 0m").
    static std::string FormatTimeLeft(ke::TimeSpan left);

    static void Reflect(ke::TypeBuilder<QZ_Timer>& t);

protected:
    void Update() override;

private:
    void Halt();
};

}  // namespace kelvorn
