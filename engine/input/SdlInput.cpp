#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace ke {
namespace {

Vec2 ToScreen(int x, int y) { return {static_cast<float>(x), Application::ScreenSize().y - static_cast<float>(y)}; }

int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool FeedSdlPointerEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen(e.motion.x, e.motion.y)); return true;
        case SDL_MOUSEBUTTONDOWN:
            Input::FeedPointerDown(ToButton(e.button.button), ToScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            Input::FeedPointerUp(ToButton(e.button.button), ToScreen(e.button.x, e.button.y));
            return true;
        default: return false;
    }
}

}  // namespace ke
