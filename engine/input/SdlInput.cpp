/*
 * Translates SDL pointer events into calls on Input, with positions in the game's y-up screen
 * space. FeedSdlPointerEvent sorts events by type; mouse positions need only the vertical flip,
 * while finger positions are first scaled from window fractions. Its result says whether the event
 * was of a pointer kind, not whether it was fed.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace ke {
namespace {

// On a screen 1080 high, y = 100 from the top becomes 980 from the bottom.
Vec2 ToScreen(float x, float y) { return {x, Application::ScreenSize().y - y}; }

Vec2 ToScreen(int x, int y) { return ToScreen(static_cast<float>(x), static_cast<float>(y)); }

// SDL's buttons as Input numbers them (0 left, 1 right, 2 middle); -1 for others.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// A finger's place (0..1 across the window) in design pixels: through the
// window's renderer when there is one (letterboxing), else over the screen.
Vec2 FingerToScreen(const SDL_TouchFingerEvent& f) {
    if (SDL_Window* window = SDL_GetWindowFromID(f.windowID))
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
            // SDL_RenderWindowToLogical takes window coordinates, so the fraction is scaled by the
            // window size first: x = 0.25 in a window 800 wide gives 200. It then undoes the
            // renderer's scaling and letterbox offset.
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer, static_cast<int>(f.x * static_cast<float>(w)),
                                      static_cast<int>(f.y * static_cast<float>(h)), &lx, &ly);
            return ToScreen(lx, ly);
        }
    // Without a window or renderer there is no letterbox to undo, so the fractions span the whole
    // design screen.
    const Vec2 size = Application::ScreenSize();
    return ToScreen(f.x * size.x, f.y * size.y);
}

void FeedFinger(TouchPhase phase, const SDL_TouchFingerEvent& f) {
    Input::FeedTouch(phase, static_cast<int64_t>(f.fingerId), FingerToScreen(f));
}

}  // namespace

bool FeedSdlPointerEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // The copy check guards only the feed; the function still returns true, so the caller
            // doesn't take a dropped copy for an unhandled event.
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedPointerMove(ToScreen(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // ToButton gives -1 for side buttons, a number InputSystem::Valid rejects.
            if (e.button.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerDown(ToButton(e.button.button), ToScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerUp(ToButton(e.button.button), ToScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its values negated; negating again gives one sign
                // convention on every system setting.
                const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                Input::FeedScroll(notches);
            }
            return true;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(TouchPhase::Down, e.tfinger);
            return true;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(TouchPhase::Move, e.tfinger);
            return true;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(TouchPhase::Up, e.tfinger);
            return true;
        default: return false;
    }
}

}  // namespace ke
