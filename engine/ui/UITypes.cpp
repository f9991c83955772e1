/*
 * Turns the UI enumerations into names and back. Each enumeration has one constant table of value
 * and name pairs, and both directions search that same table, so the two cannot drift apart. The
 * public overloads only pick the table by argument type; NameOf and Parse do the work.
 */
#include "engine/ui/UITypes.h"

#include <array>
#include <utility>

namespace ke {

namespace {

// Compares values and does not index by them, so the order of the rows is free. The views point at
// string literals and stay valid for the whole run.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E v) {
    for (const auto& [e, name] : table)
        if (e == v) return name;
    // A value without a row gives this placeholder, which no table contains, so it does not parse
    // back.
    return "?";
}

// The match is exact and case-sensitive: "Sliced" is found, "sliced" is not. On failure out is
// left untouched, so a caller can set a default beforehand and keep it.
template <class E, size_t N>
bool Parse(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text, E& out) {
    for (const auto& [e, name] : table)
        if (name == text) {
            out = e;
            return true;
        }
    return false;
}

// A new enumerator needs a row here and a larger array size. Too small a size does not compile;
// too large a one leaves a blank row that Parse could match.
constexpr std::array<std::pair<ImageType, std::string_view>, 3> kImageTypes{
    {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}}};
constexpr std::array<std::pair<FillMethod, std::string_view>, 3> kFillMethods{
    {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}}};
constexpr std::array<std::pair<FillOrigin, std::string_view>, 4> kFillOrigins{{{FillOrigin::Left, "Left"},
                                                                              {FillOrigin::Right, "Right"},
                                                                              {FillOrigin::Bottom, "Bottom"},
                                                                              {FillOrigin::Top, "Top"}}};
constexpr std::array<std::pair<TextAnchor, std::string_view>, 9> kAnchors{{{TextAnchor::UpperLeft, "UpperLeft"},
                                                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                                                          {TextAnchor::UpperRight, "UpperRight"},
                                                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                                                          {TextAnchor::LowerRight, "LowerRight"}}};
constexpr std::array<std::pair<SliderDirection, std::string_view>, 4> kDirections{
    {{SliderDirection::LeftToRight, "LeftToRight"},
     {SliderDirection::RightToLeft, "RightToLeft"},
     {SliderDirection::BottomToTop, "BottomToTop"},
     {SliderDirection::TopToBottom, "TopToBottom"}}};
constexpr std::array<std::pair<MovementType, std::string_view>, 3> kMovements{{{MovementType::Unrestricted, "Unrestricted"},
                                                                             {MovementType::Elastic, "Elastic"},
                                                                             {MovementType::Clamped, "Clamped"}}};
// FontWeight is not declared in UITypes.h, so a change to it elsewhere has to be followed here by
// hand; a weight without a row would read as "?".
constexpr std::array<std::pair<FontWeight, std::string_view>, 2> kWeights{
    {{FontWeight::Regular, "Regular"}, {FontWeight::Bold, "Bold"}}};

}  // namespace

// For TryParse the type of the output variable chooses the table: "Left" parses into a FillOrigin
// but fails for a FillMethod.
std::string_view ToString(ImageType v) { return NameOf(kImageTypes, v); }
bool TryParse(std::string_view t, ImageType& o) { return Parse(kImageTypes, t, o); }
std::string_view ToString(FillMethod v) { return NameOf(kFillMethods, v); }
bool TryParse(std::string_view t, FillMethod& o) { return Parse(kFillMethods, t, o); }
std::string_view ToString(FillOrigin v) { return NameOf(kFillOrigins, v); }
bool TryParse(std::string_view t, FillOrigin& o) { return Parse(kFillOrigins, t, o); }
std::string_view ToString(TextAnchor v) { return NameOf(kAnchors, v); }
bool TryParse(std::string_view t, TextAnchor& o) { return Parse(kAnchors, t, o); }
std::string_view ToString(SliderDirection v) { return NameOf(kDirections, v); }
bool TryParse(std::string_view t, SliderDirection& o) { return Parse(kDirections, t, o); }
std::string_view ToString(MovementType v) { return NameOf(kMovements, v); }
bool TryParse(std::string_view t, MovementType& o) { return Parse(kMovements, t, o); }
std::string_view ToString(FontWeight v) { return NameOf(kWeights, v); }
bool TryParse(std::string_view t, FontWeight& o) { return Parse(kWeights, t, o); }

}  // namespace ke
