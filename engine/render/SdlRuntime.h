#pragma once
// Shared start and stop of the SDL parts this module uses. Each user acquires
// what it needs and releases it when done; the last release of everything
// shuts SDL down completely (unless another module still holds a subsystem),
// so sanitizer runs end without leaks.

struct SDL_Surface;

namespace ke {
struct Image;
}

namespace ke::sdl {

// The surface's pixels as straight RGBA (empty when it cannot be converted).
Image ImageFromSurface(SDL_Surface* surface);

// SDL video (and events). False when no video driver could start (logged).
bool AcquireVideo();
void ReleaseVideo();
// SDL_ttf. False when it could not start (logged).
bool AcquireTtf();
void ReleaseTtf();
// A user that needs no subsystem (the offscreen renderer) but wants SDL's
// global state freed when it goes.
void AcquireBase();
void ReleaseBase();

}  // namespace ke::sdl
