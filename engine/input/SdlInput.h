#pragma once
// Feeds SDL's pointer events to Input. The renderer's logical size already
// maps mouse coordinates to design pixels (y down); this flips them to the
// game's y-up screen. Touches arrive as the mouse events SDL makes of them.
union SDL_Event;

namespace ke {

// True when the event was a pointer event (and was fed).
bool FeedSdlPointerEvent(const SDL_Event& event);

}  // namespace ke
