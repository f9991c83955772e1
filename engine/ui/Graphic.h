#pragma once
// Base of everything a canvas draws: a colour (with alpha) and whether the
// pointer can hit it. Drawn in the canvas's hierarchy order, children after
// their parents, in the object's rectangle (canvas pixels, y up).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderSystem.h"

namespace ke {

// What a graphic draws with: the render context, the map from its local
// space (its rectangle's space, y up) to design pixels (y down), and the alpha
// its canvas groups leave it.
struct UIDrawContext {
    RenderContext& render;
    Affine2 xf;
    float alpha = 1;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // Takes part in the pointer raycast (and so blocks what is below it).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // The colour a button or slider lays over the graphic (pressed, disabled);
    // multiplied with `color` when drawn, so colour tweens and tints mix.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // color x tint, with the alpha of the canvas groups above.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(UIDrawContext& ctx) = 0;
    // A point of the local space over the graphic; the rectangle by default.
    virtual bool HitTestLocal(Vec2 local) const;

    template <class T>
    static void ReflectGraphic(TypeBuilder<T>& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    Color tint_ = Color::White();
};

}  // namespace ke
