#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };
enum class FontStyle { Plain = 0, Bold = 1, Outline = 2, Shadow = 3 };

/// Everything but the words that decides where the letters of a text go. Lengths are in points.
struct TextFormat {
    std::string fontName;  ///< "title"; any other name is the body face
    float fontSize = 20;
    FontStyle style = FontStyle::Plain;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Size area;         ///< the box to align in; a side of 0 fits the text. Text may overflow it.
    bool wrap = true;  ///< breaks lines at the area's width, if it has one
    float lineSpacing = 0;
    float characterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
