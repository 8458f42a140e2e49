#pragma once

#include <string>
#include <string_view>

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

/// The setters of single settings for a text that keeps a whole format: `Owner` has `format()` and `setFormat`, and
/// every setter goes through the latter.
template <class Owner>
class TextFormatSetters {
public:
    void setFontName(std::string_view name) { change(&TextFormat::fontName, std::string(name)); }
    void setFontSize(float points) { change(&TextFormat::fontSize, points); }
    void setFontStyle(FontStyle style) { change(&TextFormat::style, style); }
    void setHorizontalAlignment(HorizontalAlignment alignment) { change(&TextFormat::horizontal, alignment); }
    void setVerticalAlignment(VerticalAlignment alignment) { change(&TextFormat::vertical, alignment); }
    void setWrap(bool wrap) { change(&TextFormat::wrap, wrap); }
    void setLineSpacing(float spacing) { change(&TextFormat::lineSpacing, spacing); }

protected:
    template <class Value>
    void change(Value TextFormat::*member, const Value& value) {
        auto& owner = static_cast<Owner&>(*this);
        TextFormat format = owner.format();
        format.*member = value;
        owner.setFormat(format);
    }
};

}  // namespace engine
