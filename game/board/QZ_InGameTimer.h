#pragma once
// The level's stopwatch and, on a timed level, its countdown with the small
// panel that shows it. Both run on unscaled frame time, so slowing the game
// never buys the player time.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/InstanceOF.h"

namespace ke {
class Text;
class UIImage;
}  // namespace ke

namespace kelvorn {

class QZ_InGameTimer : public InstanceOF<QZ_InGameTimer> {
public:
    static constexpr float kWarnSeconds = 15.0f;
    static constexpr float kSlideSeconds = 0.1f;
    inline static float anchorOpen = 0;
    inline static float anchorClose = 250;

    bool stopwatchRunning = false;
    float stopwatchElapsedTime = 0;
    bool timerRunning = false;
    float timerRemainingTime = 0;
    bool isUserWarned = false;
    ke::Event<> OnTimerComplete;

    ke::Ref<ke::Text> _textTimer;
    ke::Ref<ke::UIImage> _bg;
    // The background sprites are tinted rounded shapes: each state keeps its tint beside its sprite.
    ke::SpriteRef blue_bg, red_bg;
    ke::Color blue_tint = ke::Color::White(), red_tint = ke::Color::White();

    void SetTimers();
    void StartTimer(float duration);
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void StartStopwatch();
    void StopStopwatch();
    void RestartStopwatch();
    bool IsTimerRunning() const { return timerRunning; }
    bool IsStopwatchRunning() const { return stopwatchRunning; }
    std::string GetTimerTime() const;
    std::string GetStopwatchTime() const;
    void TimesUp();

    // "mm:ss" of a time in seconds, rounded to the nearest millisecond;
    // whole hours are dropped.
    static std::string FormatTime(float seconds);

    static void Reflect(ke::TypeBuilder<QZ_InGameTimer>& t);

protected:
    void Update() override;

private:
    bool HasTimer() const;
    void ShowBg(bool warning);
    void SlidePanel(float y);
};

}  // namespace kelvorn
