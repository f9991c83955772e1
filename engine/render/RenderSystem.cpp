#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace ke {

int RenderSystem::AddOverlayPass(int order, std::function<void(RenderContext&)> draw) {
    int id = nextPassId_++;
    passes_.push_back({id, order, std::move(draw)});
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; }),
                  passes_.end());
}

void RenderSystem::RenderFrame(RenderContext& ctx) {
    Camera* cam = Camera::main();
    ctx.device.BeginFrame(cam ? cam->backgroundColor : Color{0.12f, 0.14f, 0.22f, 1});
    DrawWorld(ctx);
    auto passes = passes_;
    for (auto& p : passes)
        if (p.draw) p.draw(ctx);
}

void RenderSystem::DrawWorld(RenderContext&) {}

void RenderFrame(RenderContext& ctx) { Engine::Current().GetSystem<RenderSystem>().RenderFrame(ctx); }

}  // namespace ke
