#pragma once

#include <optional>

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
    mutable std::optional<bool> opaque_;
};

}  // namespace engine
