/*
 * Counts the users of SDL across the process, starting video and SDL_ttf with their first user and
 * stopping them with their last. Each acquire also raises a common count, whose return to zero may
 * shut SDL down. The counters have no lock, so calls must not overlap between threads.
 */
#include "engine/render/SdlRuntime.h"

#include <cstring>

#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace ke::sdl {
namespace {

// Process-wide: SDL itself is started once per process, whatever the engines.
int gUsers = 0;
int gVideo = 0;
int gTtf = 0;

void Release() {
    if (--gUsers > 0) return;
    // Only shut everything down when no other module holds a subsystem.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace

bool AcquireVideo() {
    // A failed start leaves both counts unchanged, so only a true result may be paired with
    // ReleaseVideo.
    if (gVideo == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("render: SDL video could not start: {}", SDL_GetError());
        return false;
    }
    ++gVideo;
    ++gUsers;
    return true;
}

void ReleaseVideo() {
    if (gVideo <= 0) return;
    // Video must stop before Release runs, or SDL_WasInit would still see it and skip the full
    // shutdown.
    if (--gVideo == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Release();
}

bool AcquireTtf() {
    if (gTtf == 0 && TTF_Init() != 0) {
        Log::Error("render: SDL_ttf could not start: {}", TTF_GetError());
        return false;
    }
    ++gTtf;
    ++gUsers;
    return true;
}

void ReleaseTtf() {
    if (gTtf <= 0) return;
    if (--gTtf == 0) TTF_Quit();
    Release();
}

void AcquireBase() { ++gUsers; }

void ReleaseBase() {
    if (gUsers > 0) Release();
}

Image ImageFromSurface(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * img.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

}  // namespace ke::sdl
