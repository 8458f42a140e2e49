#pragma once

#include <optional>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;

/// Draws `part` of the picture, as `SpriteFrame::quad` takes it, over `area` of the space that `pictureToWorld` places,
/// in `paint` and `color` (premultiplied), as the picture's bands: its clear rows and margins are left out, and where
/// it is drawn opaque with the normal blend, its solid spans hide what lies beneath them and, large enough, are written
/// without blending. It shows the same pixels as the whole quad. False, with nothing drawn, where the picture is too
/// small on screen to pay for the quads more, is turned, or is drawn so that a clear texel may change what lies
/// beneath.
bool drawInBands(Renderer& renderer, const SpriteFrame& frame, const Material& paint, const Transform& pictureToWorld,
                 const Rect& part, const Rect& area, Color4 color);

/// A node that shows a picture, anchored at its centre. It takes the size of each picture that it is given; a content
/// size set afterwards stretches the picture. With a missing picture it is empty.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picturePath);
    explicit Sprite(SpriteFrame* frame);

    /// Null when no loaded sheet has the frame.
    static Sprite* withFrameName(std::string_view name);

    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    /// Null empties the sprite. The three setters below come here.
    virtual void setFrame(SpriteFrame* frame);
    void setFrameName(std::string_view name);
    void setPicture(std::string_view path);
    void setTexture(Texture* texture);

    /// The part of the picture that is shown, in its points from the top left. Setting it sets the content size.
    const Rect& textureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect);

    /// Flips mirror the picture, not the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlipX(bool flipped) { flippedX_ = flipped; }
    void setFlipY(bool flipped) { flippedY_ = flipped; }

    /// The picture's alpha, from 0 to 255, under a point of the node's own space. 0 outside.
    int alphaAt(Vec2 local) const;
    /// What the sprite draws, in its own space and with its displayed colour, from the drawing of its picture that fits
    /// `pixelsPerPoint` on screen where it is known. Nothing when it is empty.
    std::optional<Quad> quad(float pixelsPerPoint = 0) const;

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void copyFrom(const Node& source) override;
    /// Mirrors the content rectangle as the flips ask.
    Transform flipTransform() const;
    /// Where its bands are not drawn, draws `part` of the picture over `area`, as `SpriteFrame::quad` takes them, with
    /// the picture's solid interior written without blending and the strips around it blended, which shows the same
    /// pixels. Only where the picture is drawn opaque with its plain program and blending, and the interior covers
    /// enough of the world to pay for the quads more; false, with nothing drawn, where it does not. `color` is
    /// premultiplied.
    bool drawWithSolidInterior(Renderer& renderer, const Transform& pictureToWorld, const Rect& part, const Rect& area,
                               Color4 color) const;

private:
    Ref<SpriteFrame> frame_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
