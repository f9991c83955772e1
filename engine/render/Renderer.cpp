/*
 * Puts a renderer on the render system's list while it is enabled and works out the sorting layer
 * and material it draws with. Layer lookups are cached by name, and material reads prefer this
 * renderer's own copy over the shared one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace ke {

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerIndex_ = -1;
}

int Renderer::sortingLayerID() const {
    // Templates write the name straight into the field, so the index is
    // checked against the name it was resolved for.
    if (layerIndex_ < 0 || resolvedName_ != sortingLayerName_) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        resolvedName_ = sortingLayerName_;
    }
    return layerIndex_;
}

const Material& Renderer::sharedMaterial() const {
    if (material_) return *material_;
    return *Materials::Default();
}

// Drops the private copy too, which would otherwise go on hiding the new material; edits made
// through material() are lost.
void Renderer::SetSharedMaterial(MaterialRef material) {
    material_ = std::move(material);
    instance_.reset();
}

// Copies the shared material as it is at the first call; the reference is valid until
// SetSharedMaterial resets the copy.
Material& Renderer::material() {
    if (!instance_) instance_.emplace(sharedMaterial());
    return *instance_;
}

bool Renderer::TryGetProperty(std::string_view name, Color& out) const {
    if (block_.TryGetColor(name, out)) return true;
    if (instance_) return instance_->TryGetColor(name, out);
    return sharedMaterial().TryGetColor(name, out);
}

void Renderer::OnEnable() {
    system_ = &Engine::Current().GetSystem<RenderSystem>();
    system_->Add(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    // The null check covers a disable without a preceding enable. The hook runs once the renderer
    // is off the list.
    if (system_) system_->Remove(this);
    system_ = nullptr;
    OnRendererDisable();
}

}  // namespace ke
