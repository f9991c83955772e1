#pragma once
// A sprite in a UI rectangle: stretched (Simple), nine-sliced (Sliced) or
// partly shown (Filled, by fillAmount along a direction or round the centre).
// Without a sprite it draws a plain rectangle of its colour. Named UIImage
// because ke::Image is the pixel buffer of the drawing layer.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace ke {

class UIImage : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the edge
    // the sweep starts from (Top for a clock face).
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    // Keeps the sprite's proportions inside the rectangle (Simple and Filled).
    bool preserveAspect = false;
    // Sliced: one sprite border pixel covers this many canvas pixels.
    float sliceScale = 1.0f;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UIDrawContext& ctx) override;

    static void Reflect(TypeBuilder<UIImage>& t);

private:
    Rect AspectRect(Rect r) const;
    void DrawSliced(UIDrawContext& ctx, Rect r, Color c);
    void DrawFilled(UIDrawContext& ctx, Rect r, Color c);
};

}  // namespace ke
