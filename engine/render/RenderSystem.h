#pragma once
// One frame of drawing: the world as the main camera sees it (renderers in
// sorting-layer, then order-in-layer, then creation order), then the overlay
// passes (UI canvases) in their order. The app calls RenderFrame after
// Engine::Step; tests call it with an offscreen device to take screenshots.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace ke {

class Camera;
class Renderer;

struct RenderContext {
    RenderDevice& device;
    TextRenderer& text;
    SpriteRegistry& sprites;
};

// What the last world pass did.
struct WorldStats {
    int listed = 0;  // live renderers
    int drawn = 0;
    int culled = 0;  // wholly off screen
};

class RenderSystem : public EngineSystem {
public:
    // A pass drawn after the world; lower order first. Returns an id for removal.
    int AddOverlayPass(int order, std::function<void(RenderContext&)> draw);
    void RemoveOverlayPass(int id);

    // Clears with the main camera's background, draws the world and the overlays.
    void RenderFrame(RenderContext& ctx);

    // Live renderers (enabled, on objects active in the hierarchy) in drawing order.
    const std::vector<Renderer*>& SortedRenderers();
    size_t RendererCount() const { return renderers_.size(); }
    const WorldStats& LastWorldStats() const { return stats_; }

    // Live cameras; the main one has the lowest depth, the first made among equals.
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    Camera* MainCamera() const;

private:
    friend class Renderer;
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void DrawWorld(RenderContext& ctx, Camera* cam);

    struct Pass {
        int id;
        int order;
        std::function<void(RenderContext&)> draw;
    };
    struct Entry {
        int layer;
        int order;
        uint64_t serial;
        Renderer* renderer;
    };
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Entry> entries_;
    std::vector<Renderer*> sorted_;
    WorldStats stats_;
};

// RenderFrame on the current engine's render system.
void RenderFrame(RenderContext& ctx);

// The current engine's frame drawn by a fresh offscreen device and saved as a
// PNG; false when no device can be made or the file cannot be written.
bool SaveOffscreenFrame(const std::string& path);

}  // namespace ke
