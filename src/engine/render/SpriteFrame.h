#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// A band of rows of a picture, in its own texels from the top left: across the rows from `top` to `bottom`, filtering
/// reads a texel that is not wholly clear only between `left` and `right`, and only solid texels between `solidLeft`
/// and `solidRight` (none where the two meet), so that part may be written without blending.
struct PictureBand {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    float solidLeft = 0;
    float solidRight = 0;

    bool hasSolid() const { return solidRight > solidLeft; }
    bool operator==(const PictureBand&) const = default;
};

/// A picture within a texture, whose transparent margins may have been trimmed away. Parts of a picture are given in
/// its own points, untrimmed and counted from the top left, wherever it lies in the texture. A picture is drawn at a
/// density, texels to a point, of 1 unless it says otherwise, and it may come drawn at other densities as well: one
/// drawn for the scale that it is shown at on screen maps each of its texels onto a pixel.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture) : SpriteFrame(texture, {{}, texture->size()}) {}
    SpriteFrame(Texture* texture, const Rect& rect) : SpriteFrame(texture, rect, {}, rect.size()) {}
    /// `rect` of the texture holds the part of a picture of `size` texels that starts at texel `trim`, `density`
    /// texels to a point.
    SpriteFrame(Texture* texture, const Rect& rect, Vec2 trim, Size size, float density = 1)
        : texture_(texture), rect_(rect), trim_(trim), size_(size), density_(density) {}

    Texture* texture() const { return texture_; }
    /// In texels of the texture.
    const Rect& rect() const { return rect_; }
    /// In points of the picture: where the part kept starts, how large it is, and the whole picture's size.
    Vec2 trim() const { return trim_ * (1 / density_); }
    Size keptSize() const { return rect_.size() * (1 / density_); }
    Size size() const { return size_ * (1 / density_); }
    float density() const { return density_; }

    /// The picture drawn at another density, whose top left corner lies at `offset`, in this one's points from its
    /// top left: the two show the same where they overlap. It lies in the same texture.
    void addDrawing(Ref<SpriteFrame> drawing, Vec2 offset);
    /// Of the picture's drawings, the one whose density is nearest `pixelsPerPoint`, the scale at which it is shown
    /// on screen, and where it lies in this one's points. This one where it has no others or the scale is not known.
    std::pair<const SpriteFrame*, Vec2> drawingFor(float pixelsPerPoint) const;
    /// A white quad that shows `part` of the picture stretched over `area` from the drawing that fits a picture shown
    /// at `pixelsPerPoint` on screen.
    std::optional<Quad> quadShownAt(float pixelsPerPoint, const Rect& part, const Rect& area) const;

    /// A white quad that shows `part` of the picture stretched over `area`. Nothing when all of it was trimmed.
    std::optional<Quad> quad(const Rect& part, const Rect& area) const;
    std::optional<Quad> quad(const Rect& area) const { return quad({{}, size_}, area); }

    /// The corners, in order, of a convex polygon within the part kept that holds every texel of the picture that is
    /// not wholly clear and what filtering reads around it, in the picture's own texels; empty if the sheet gives
    /// none. Drawn in place of the whole quad, it shows the same pixels and leaves the clear margins out.
    std::span<const Vec2> outline() const { return outline_; }
    void setOutline(std::vector<Vec2> corners) { outline_ = std::move(corners); }
    /// Writes the outline's corners as `quad` places them, which shows the whole picture however it is placed, flipped
    /// or tinted, and returns how many. None where the picture has no outline, `corners` has too little room, or the
    /// quad shows a part of the picture only.
    std::size_t outlineWithin(const Quad& quad, std::span<Vertex> corners) const;

    /// From 0 to 255 under a point of the picture; 0 outside it.
    int alphaAt(Vec2 point) const;
    /// The texels of the texture that filtering reads to show `part` of the picture: those of the part that was kept
    /// and one more on each side. Empty when all of the part was trimmed.
    Rect texelsRead(const Rect& part) const;
    /// Whether every pixel that it keeps is opaque. Learnt once, so a texture patched later is not looked at again.
    bool isOpaque() const;
    /// The picture's `part`, given in its points, as a few bands from top to bottom that leave out its clear rows and
    /// hold all that filtering reads of it: the mesh that shows the same pixels as the whole quad for far fewer
    /// blended ones. Rows whose spans hardly differ share a band. Learnt once for each part, and again when the
    /// texture is overwritten; ask only for parts that stay, such as the whole picture or a skeleton's regions.
    std::span<const PictureBand> bands(const Rect& part) const;
    /// The largest upright rectangle of the picture, in its points from the top left, whose texels and the one beyond
    /// each side (which filtering reads) are all opaque, so that it may be written without blending; empty where
    /// there is none. Learnt once, like `isOpaque`.
    Rect solidInterior() const;

private:
    /// The part of the picture that the texels of `part`, given in points, were kept of, in texels of the picture.
    Rect keptTexels(const Rect& part) const;

    struct Drawing {
        Ref<SpriteFrame> frame;
        Vec2 offset;
    };

    Ref<Texture> texture_;
    Rect rect_;
    Vec2 trim_;
    Size size_;
    float density_ = 1;
    std::vector<Drawing> drawings_;
    std::vector<Vec2> outline_;
    mutable std::optional<bool> opaque_;
    mutable std::optional<Rect> solidInterior_;
    /// Of each part that was asked for, such as a skeleton's regions of one picture.
    mutable std::vector<std::pair<Rect, std::vector<PictureBand>>> bands_;
    /// The texture's changes when they were learnt.
    mutable std::uint32_t bandsLearntAt_ = 0;
};

}  // namespace engine
