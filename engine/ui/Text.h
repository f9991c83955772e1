#pragma once
// A text label in a UI rectangle: DejaVu Sans or Sans Bold at a pixel size,
// placed by a nine-way anchor, optionally wrapped at the rectangle's width
// and shrunk to fit it, with an outline for game-style titles. Rotation and
// scale come from the transform.
#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace ke {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    FontWeight fontWeight = FontWeight::Regular;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor = Color::Black();
    int outlineWidth = 0;  // pixels; 0 draws no outline
    // Breaks lines at the rectangle's width (lines also break at '\n').
    bool wrap = false;
    // Shrinks the font, down to minFontSize, until the text fits the rectangle.
    bool bestFit = false;
    int minFontSize = 12;

    // The style the text is drawn with at its configured size (no fitting).
    TextStyle Style() const;
    // The font size the last draw used (after fitting).
    int drawnFontSize() const { return fitted_ > 0 ? fitted_ : fontSize; }

    void Draw(UIDrawContext& ctx) override;

    static void Reflect(TypeBuilder<Text>& t);

private:
    int FitSize(TextRenderer& renderer, Rect r);

    // Fitting is measured again only when what it depends on changes.
    std::string fitText_;
    int fitFrom_ = -1, fitMin_ = -1, fitOutline_ = -1;
    float fitW_ = -1, fitH_ = -1;
    FontWeight fitWeight_ = FontWeight::Regular;
    bool fitWrap_ = false;
    int fitted_ = 0;
};

}  // namespace ke
