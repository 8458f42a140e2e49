#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas;

/// The quads of a laid-out text, in whole pixels of one scale. They are kept until something about them changes.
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

    std::span<const Quad> quads() const { return quads_; }

private:
    enum class Layer { Shadow, Outline, Fill };

    bool addLayer(GlyphAtlas& atlas, const TextLayout& layout, Layer layer);
    Color4 inkOf(const TextAttributes& attributes, Layer layer) const;

    std::optional<Look> look_;
    int atlasGeneration_ = 0;
    std::vector<Quad> quads_;
};

}  // namespace engine
