#pragma once
// The one reader of the window's pointer: feeds SDL's mouse, wheel and touch
// events to Input (which hands them on to the UI). The renderer's logical
// size already maps mouse coordinates to design pixels (y down); this flips
// them to the game's y-up screen. Fingers are mapped through the same
// logical size. SDL makes mouse events of touches and may make touches of
// the mouse; those copies are dropped, so no press arrives twice.
union SDL_Event;

namespace ke {

// True when the event was a pointer event (fed, or dropped as a copy).
bool FeedSdlPointerEvent(const SDL_Event& event);

}  // namespace ke
