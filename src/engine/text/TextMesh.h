#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas;

/// The quads of a laid-out text, in whole pixels of one scale. They are kept until something about them changes. An
/// opaque text that is drawn pixel on pixel unchanged for a few frames becomes one picture in the atlas, its layers
/// composed as blending would, and is then drawn as one quad; each time it changes and holds still again, its new
/// picture is drawn over the last where it fits.
class TextMesh {
public:
    struct Look {
        float pixelsPerPoint = 1;
        float fontSize = 0;
        FontStyle style = FontStyle::Plain;
        Color4 color;
        Color3 effectColor;

        bool operator==(const Look&) const = default;
    };

    /// To be called when the layout changes.
    void invalidate() { look_.reset(); }
    bool isCurrent(const GlyphAtlas& atlas, const Look& look) const;
    /// False when the atlas ran out of room and glyphs were left out.
    bool build(GlyphAtlas& atlas, const TextLayout& layout, const Look& look);

    /// The glyphs' quads.
    std::span<const Quad> quads() const { return quads_; }
    /// What to draw of a current mesh where it lands pixel on pixel: the one quad of its picture once it has one,
    /// else the glyphs' quads. Each call counts as a frame drawn unchanged.
    std::span<const Quad> settledQuads(GlyphAtlas& atlas);

private:
    enum class Layer { Shadow, Outline, Fill };

    bool addLayer(GlyphAtlas& atlas, const TextLayout& layout, Layer layer);
    Color4 inkOf(const TextAttributes& attributes, Layer layer) const;
    /// The quads composed into one premultiplied picture, as the blending would lay them over each other.
    void composePicture(GlyphAtlas& atlas);

    std::optional<Look> look_;
    int atlasGeneration_ = 0;
    std::vector<Quad> quads_;
    /// What each quad shows of its glyph, held by the atlas; null for the white spot.
    std::vector<const std::vector<std::uint8_t>*> coverage_;

    std::optional<Quad> picture_;
    int steadyDraws_ = 0;
    bool pictureTried_ = false;
    /// Where the last picture lies in the atlas, drawn over by the next one that fits, and how many rooms were taken
    /// since the atlas was last cleared, so that a text that keeps changing keeps to its own room.
    std::optional<Rect> room_;
    int roomsTaken_ = 0;
    int roomGeneration_ = 0;
};

}  // namespace engine
