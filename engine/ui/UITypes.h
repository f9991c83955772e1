#pragma once
// Enumerations the UI components share, with the names templates use.
#include <string_view>

#include "engine/render/Text.h"

namespace ke {

enum class ImageType : int { Simple = 0, Sliced = 1, Filled = 2 };

enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top;
// radial: the edge the sweep starts from.
enum class FillOrigin : int { Left = 0, Right = 1, Bottom = 2, Top = 3 };

// Where a text block sits in its rectangle.
enum class TextAnchor : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

enum class SliderDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// How a scrolled content behaves at its ends.
enum class MovementType : int {
    Unrestricted = 0,  // no ends
    Elastic = 1,       // may be pulled past an end and springs back
    Clamped = 2,       // stops at the ends
};

std::string_view ToString(ImageType v);
bool TryParse(std::string_view text, ImageType& out);
std::string_view ToString(FillMethod v);
bool TryParse(std::string_view text, FillMethod& out);
std::string_view ToString(FillOrigin v);
bool TryParse(std::string_view text, FillOrigin& out);
std::string_view ToString(TextAnchor v);
bool TryParse(std::string_view text, TextAnchor& out);
std::string_view ToString(SliderDirection v);
bool TryParse(std::string_view text, SliderDirection& out);
std::string_view ToString(MovementType v);
bool TryParse(std::string_view text, MovementType& out);
// Font weights are named in templates too ("Regular", "Bold").
std::string_view ToString(FontWeight v);
bool TryParse(std::string_view text, FontWeight& out);

}  // namespace ke
