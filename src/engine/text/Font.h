#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// The index that a font gives a character it lacks: its box for a missing letter, which is never drawn.
inline constexpr uint32_t kNoGlyph = 0;

/// A glyph as the shaper places it. Lengths are shares of the font size.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t character = 0;  ///< position in the paragraph of the first character that it stands for
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How one glyph is turned into pixels.
struct GlyphRaster {
    uint32_t index = 0;
    float pixelSize = 0;
    float shiftX = 0;      ///< part of a pixel, to the right
    float outline = 0;     ///< pixels added all round
    bool thicken = false;  ///< imitates bold

    bool operator==(const GlyphRaster&) const = default;
};

struct GlyphBitmap {
    int left = 0;  ///< from the pen
    int top = 0;   ///< above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  ///< rows from the top
};

/// One font file, at any size. The file is mapped, not read into memory.
class Font {
public:
    /// Null when the file is no scalable font.
    static std::unique_ptr<Font> open(const std::string& fullPath);

    bool has(char32_t character) const;
    bool isBold() const;

    /// Shapes `count` characters from `first` on, all of one script and direction, with the rest of the paragraph as
    /// context. The glyphs come in reading order.
    std::vector<ShapedGlyph> shape(std::span<const uint32_t> paragraph, size_t first, size_t count,
                                   bool rightToLeft) const;

    /// Empty for a blank or damaged glyph.
    GlyphBitmap rasterize(const GlyphRaster& raster) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    std::unique_ptr<FT_LibraryRec_, Release> library_;
    std::unique_ptr<FT_FaceRec_, Release> face_;
    std::unique_ptr<hb_font_t, Release> shaper_;
};

}  // namespace engine
