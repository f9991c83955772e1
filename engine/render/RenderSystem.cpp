/*
 * Keeps the lists of live renderers, cameras and overlay passes and draws a frame from them.
 * RenderFrame clears the device, has DrawWorld sort, cull and draw the renderers, then runs the
 * passes on top. The lists hold plain pointers without owning them, so renderers and cameras must
 * be removed before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace ke {

int RenderSystem::AddOverlayPass(int order, std::function<void(RenderContext&)> draw) {
    int id = nextPassId_++;
    passes_.push_back({id, order, std::move(draw)});
    // The stable sort keeps passes of equal order in the sequence they were added.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; }),
                  passes_.end());
}

void RenderSystem::Add(Renderer* r) {
    r->listIndex_ = renderers_.size();
    renderers_.push_back(r);
}

// Removes in constant time by moving the last renderer into the gap: taking A from [A, B, C]
// leaves [C, B], with C's listIndex_ now 0. The check ignores a renderer that is not in the list.
// The shuffled order does no harm, as drawing order comes from SortedRenderers.
void RenderSystem::Remove(Renderer* r) {
    size_t i = r->listIndex_;
    if (i >= renderers_.size() || renderers_[i] != r) return;
    renderers_[i] = renderers_.back();
    renderers_[i]->listIndex_ = i;
    renderers_.pop_back();
}

void RenderSystem::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::RemoveCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (!best || c->depth < best->depth || (c->depth == best->depth && c->CreationSerial() < best->CreationSerial()))
            best = c;
    return best;
}

// Rebuilds the order on every call and returns a reference to a member, so the next call
// overwrites the result. Sort keys are read once per renderer into entries_, not at each
// comparison.
const std::vector<Renderer*>& RenderSystem::SortedRenderers() {
    entries_.clear();
    entries_.reserve(renderers_.size());
    for (Renderer* r : renderers_)
        entries_.push_back({r->sortingLayerID(), r->sortingOrder(), r->CreationSerial(), r});
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // std::sort is not stable, so the serial is what keeps equal layers and orders in creation
        // order.
        return a.serial < b.serial;
    });
    sorted_.clear();
    for (const Entry& e : entries_) sorted_.push_back(e.renderer);
    return sorted_;
}

void RenderSystem::RenderFrame(RenderContext& ctx) {
    Camera* cam = Camera::main();
    ctx.device.BeginFrame(cam ? cam->backgroundColor : Color{0.12f, 0.14f, 0.22f, 1});
    DrawWorld(ctx, cam);
    // Iterates over a copy so that a pass may add or remove passes while it runs; such changes
    // show from the next frame.
    auto passes = passes_;
    for (auto& p : passes)
        if (p.draw) p.draw(ctx);
}

// Without a camera nothing of the world is drawn, though RenderFrame still clears and runs the
// overlays. A renderer's Draw must not call SortedRenderers, which would rebuild the list being
// walked here.
void RenderSystem::DrawWorld(RenderContext& ctx, Camera* cam) {
    stats_ = {};
    stats_.listed = static_cast<int>(renderers_.size());
    if (!cam || renderers_.empty()) return;
    const Vec2 screen = ctx.device.DesignSize();
    const bool ortho = cam->orthographic;
    const float camZ = cam->transform()->position().z;
    const Affine2 flat = cam->WorldToDesign(0);
    for (Renderer* r : SortedRenderers()) {
        const Mat4& m = r->transform()->LocalToWorld();
        const float z = m.m[14];
        // A perspective camera at z = -10 with a near plane of 0.5 culls an object at z = -9.75,
        // only 0.25 ahead, and anything behind it.
        if (!ortho && z - camZ <= cam->nearClipPlane) {
            ++stats_.culled;
            continue;
        }
        const Affine2 worldToDesign = ortho ? flat : cam->WorldToDesign(z);
        const Affine2 objectToDesign = worldToDesign * Affine2::FromMat4(m);
        if (std::optional<Rect> b = r->LocalBounds()) {
            if (b->width <= 0 || b->height <= 0) {
                ++stats_.culled;
                continue;
            }
            const Vec2 c[4] = {objectToDesign.Apply({b->x, b->y}), objectToDesign.Apply({b->xMax(), b->y}),
                               objectToDesign.Apply({b->x, b->yMax()}), objectToDesign.Apply({b->xMax(), b->yMax()})};
            // Rotation can make any corner the outermost, so the test uses the upright box around
            // all four. That box may reach the screen when the shape itself does not, which costs
            // a needless draw but never drops a visible one.
            float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
            for (const Vec2& p : c) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            if (x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y) {
                ++stats_.culled;
                continue;
            }
        }
        r->Draw(ctx, objectToDesign, worldToDesign);
        ++stats_.drawn;
    }
}

void RenderFrame(RenderContext& ctx) { Engine::Current().GetSystem<RenderSystem>().RenderFrame(ctx); }

bool SaveOffscreenFrame(const std::string& path) {
    auto device = CreateOffscreenDevice();
    if (!device) return false;
    // Declared after the device it is built on, and so destroyed before it.
    TextRenderer text(*device);
    RenderContext ctx{*device, text, DefaultSprites()};
    RenderFrame(ctx);
    device->Present();
    return device->SaveScreenshot(path);
}

}  // namespace ke
