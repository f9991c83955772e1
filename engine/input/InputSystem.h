#pragma once
// The pointer of one engine: the events waiting for the next frame, the
// frame's state, the object a press went to, the finger that stands for the
// pointer, and what other modules install (the UI's over-UI check and its
// listener). Input's static functions reach the current engine's; the engine
// owns it, so a new engine starts with a fresh pointer.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace ke {

class InputSystem final : public EngineSystem {
public:
    // The current engine's, installed on first use; Find does not install.
    static InputSystem& Current();
    static InputSystem* Find();

    void Feed(const PointerEvent& event);
    void FeedTouch(TouchPhase phase, int64_t finger, Vec2 screen);

    Vec2 Position() const { return position_; }
    bool ButtonDown(int button) const { return Valid(button) && down_[Index(button)]; }
    bool ButtonUp(int button) const { return Valid(button) && up_[Index(button)]; }
    bool ButtonHeld(int button) const { return Valid(button) && held_[Index(button)]; }
    float ScrollDelta() const { return scroll_; }
    Vec2 LatestFedPosition() const { return latestFed_; }
    GameObject* PressedObject() const { return pressed_.Get(); }

    // Whether a UI element lies at a screen point; one check, its installer's.
    void SetPointerOverUICheck(std::function<bool(Vec2)> check) { overUI_ = std::move(check); }
    bool IsPointerOverUI() const { return hasPointer_ && overUI_ && overUI_(position_); }
    // Hears every pointer event as it is fed (before the frame takes it in).
    void AddPointerListener(std::function<void(const PointerEvent&)> listener);

    void OnInput() override;
    // Pointer events that arrive while the game is held (a full-screen ad
    // takes them) never reach the game afterwards.
    void OnHeldFrame(float) override;

    static bool Valid(int button) { return button >= 0 && button < Input::kButtonCount; }

private:
    static size_t Index(int button) { return static_cast<size_t>(button); }
    void Press(Vec2 screen);
    void Release();

    std::vector<PointerEvent> pending_;
    Vec2 position_{};
    Vec2 latestFed_{};
    bool hasPointer_ = false;
    std::array<bool, Input::kButtonCount> held_{};
    std::array<bool, Input::kButtonCount> down_{};
    std::array<bool, Input::kButtonCount> up_{};
    float scroll_ = 0;
    Ref<GameObject> pressed_;
    std::optional<int64_t> finger_;
    std::function<bool(Vec2)> overUI_;
    std::vector<std::function<void(const PointerEvent&)>> listeners_;
};

}  // namespace ke
