#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that fills its content size by stretching the middle of its picture and keeping the corners. When it is
/// smaller than its corners, they shrink. Like any sprite it takes the size of a new picture. A large part of the
/// picture that is solid is written without blending, and one that is wholly transparent is not drawn at all. A long
/// border beside a written middle, such as a card's edge, is written too but for its outer band that is not solid.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// The widths of the borders that do not stretch. Until set, each is a third of the picture.
    Insets insets() const;
    void setInsets(const Insets& insets) { insets_ = insets; }
    /// The same given as the stretched middle, in pixels from the picture's top left. Empty goes back to thirds.
    void setCapInsets(const Rect& middle);

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void copyFrom(const Node& source) override;

private:
    void drawParts(Renderer& renderer, const Transform& toWorld);

    /// What the texels that a part reads hold.
    enum class Texels : std::uint8_t { Mixed, Solid, Clear };
    /// Learnt for the picture and cuts that they were learnt for, rows from the top.
    struct PartTexels {
        Ref<SpriteFrame> frame;
        std::array<float, 8> cuts{};
        std::array<Texels, 9> parts{};
        /// Of each border beside a solid middle, left, top, right and bottom: how many texels from its outer edge
        /// are not solid along the whole of it, so that the rest may be written with the middle.
        std::array<float, 4> outerBands{};
    };

    std::variant<Rect, Insets> insets_;
    PartTexels texels_;
};

}  // namespace engine
