#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// One texture for the glyphs of every font, size and style, so that neighbouring texts share a draw call. Glyphs are
/// added as they are first drawn; when it is full it is cleared, and the texts on screen fill it again.
class GlyphAtlas {
public:
    struct Glyph {
        Rect area;  ///< Pixels from the pen; empty for a blank.
        Rect uv;
    };

    /// The director's.
    static GlyphAtlas& get();

    GlyphAtlas();

    /// Null when there is no room left.
    const Glyph* glyph(const Font& font, const GlyphRaster& raster);
    /// A white spot, for lines.
    const Rect& solid() const { return solid_; }
    Texture* texture() const { return texture_; }

    /// Flush the renderer first: quads made before this show other glyphs afterwards.
    void clear();
    /// Changes with every `clear`.
    int generation() const { return generation_; }

private:
    struct Key {
        const Font* font;
        GlyphRaster raster;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Copies the image into free room and returns its pixels there.
    std::optional<Rect> add(const Image& image);
    Shelf* shelfFor(int width, int height);

    Ref<Texture> texture_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<Shelf> shelves_;
    Rect solid_;
    int generation_ = 0;
};

}  // namespace engine
