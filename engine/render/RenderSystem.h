#pragma once
// One frame of drawing: the world as the main camera sees it (renderers in
// sorting-layer, then order-in-layer order), then the overlay passes (UI
// canvases) in their order. The app calls RenderFrame after Engine::Step;
// tests call it with an offscreen device to take screenshots.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace ke {

struct RenderContext {
    RenderDevice& device;
    TextRenderer& text;
    SpriteRegistry& sprites;
};

class RenderSystem : public EngineSystem {
public:
    // A pass drawn after the world; lower order first. Returns an id for removal.
    int AddOverlayPass(int order, std::function<void(RenderContext&)> draw);
    void RemoveOverlayPass(int id);

    // Clears with the main camera's background, draws the world and the overlays.
    void RenderFrame(RenderContext& ctx);

private:
    void DrawWorld(RenderContext& ctx);
    struct Pass {
        int id;
        int order;
        std::function<void(RenderContext&)> draw;
    };
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
};

// RenderFrame on the current engine's render system.
void RenderFrame(RenderContext& ctx);

}  // namespace ke
