#pragma once
// Base of everything the world camera draws. A renderer draws while it is
// enabled and its object is active in the hierarchy; the frame sorts them by
// sorting layer (see SortingLayers.h), then by order in layer, then by
// creation, and draws them back to front.
//
// Template fields shared by every renderer:
//   "sortingLayerName": "Front" (a sorting layer by name; default "Default")
//   "sortingOrder": 100        (default 0)
//   "material": "Sprite"       (a shared material by name; default "Sprite")
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/render/Affine2.h"
#include "engine/render/Material.h"

#include <optional>
#include <string>

namespace ke {

struct RenderContext;
class RenderSystem;

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // Index among the sorting layers (0 = "Default", the back).
    int sortingLayerID() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The shared material (the default one when none was set).
    const Material& sharedMaterial() const;
    void SetSharedMaterial(MaterialRef material);
    // This renderer's own copy of its material, made on first use; writes
    // to it change this renderer only.
    Material& material();
    bool HasMaterialInstance() const { return instance_.has_value(); }
    // The painter of the material as drawn (this renderer's copy, else the shared one).
    ShapePainter painter() const { return instance_ ? instance_->painter() : sharedMaterial().painter(); }
    // Overrides of single properties (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    // A colour property as drawn: the property block, then the material.
    bool TryGetProperty(std::string_view name, Color& out) const;

    // Called by the frame, back to front. objectToDesign maps the object's
    // local plane to design pixels; worldToDesign the world plane at the
    // object's depth.
    virtual void Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2& worldToDesign) = 0;
    // The local rectangle the drawing covers, for culling; none means the
    // renderer culls on its own (it is always asked to draw).
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

protected:
    Renderer() = default;
    void OnEnable() final;
    void OnDisable() final;
    // Hooks for the derived renderers (OnEnable/OnDisable keep the frame's list).
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

    template <class T>
    static void ReflectRenderer(TypeBuilder<T>& t) {
        t.Field("sortingLayerName", &Renderer::sortingLayerName_)
            .Field("sortingOrder", &Renderer::sortingOrder_)
            .Field("material", &Renderer::material_);
    }

private:
    friend class RenderSystem;
    std::string sortingLayerName_ = "Default";
    mutable std::string resolvedName_;
    mutable int layerIndex_ = -1;
    int sortingOrder_ = 0;
    MaterialRef material_;
    std::optional<Material> instance_;
    MaterialPropertyBlock block_;
    RenderSystem* system_ = nullptr;
    size_t listIndex_ = 0;
};

}  // namespace ke
