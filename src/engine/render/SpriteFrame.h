#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture within a texture, whose transparent margins may have been trimmed away. Parts of a picture are given in
/// its own pixels, untrimmed and counted from the top left, wherever it lies in the texture.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture) : SpriteFrame(texture, {{}, texture->size()}) {}
    SpriteFrame(Texture* texture, const Rect& rect) : SpriteFrame(texture, rect, {}, rect.size()) {}
    /// `rect` of the texture holds the part of a picture of `size` that starts at `trim`.
    SpriteFrame(Texture* texture, const Rect& rect, Vec2 trim, Size size)
        : texture_(texture), rect_(rect), trim_(trim), size_(size) {}

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 trim() const { return trim_; }
    Size size() const { return size_; }

    /// A white quad that shows `part` of the picture stretched over `area`. Nothing when all of it was trimmed.
    std::optional<Quad> quad(const Rect& part, const Rect& area) const;
    std::optional<Quad> quad(const Rect& area) const { return quad({{}, size_}, area); }

    /// The corners, in order, of a convex polygon within the part kept that holds every texel of the picture that is
    /// not wholly clear and what filtering reads around it, in the picture's own pixels; empty if the sheet gives
    /// none. Drawn in place of the whole quad, it shows the same pixels and leaves the clear margins out.
    std::span<const Vec2> outline() const { return outline_; }
    void setOutline(std::vector<Vec2> corners) { outline_ = std::move(corners); }
    /// Writes the outline's corners as `quad` places them, which shows the whole picture however it is placed, flipped
    /// or tinted, and returns how many. None where the picture has no outline, `corners` has too little room, or the
    /// quad shows a part of the picture only.
    std::size_t outlineWithin(const Quad& quad, std::span<Vertex> corners) const;

    /// From 0 to 255; 0 outside the picture.
    int alphaAt(Vec2 pixel) const;
    /// The texels of the texture that filtering reads to show `part` of the picture: those of the part that was kept
    /// and one more on each side. Empty when all of the part was trimmed.
    Rect texelsRead(const Rect& part) const;
    /// Whether every pixel that it keeps is opaque. Learnt once, so a texture patched later is not looked at again.
    bool isOpaque() const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vec2 trim_;
    Size size_;
    std::vector<Vec2> outline_;
    mutable std::optional<bool> opaque_;
};

}  // namespace engine
