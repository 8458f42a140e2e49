#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// One texture for the glyphs of every font, size and style, so that neighbouring texts share a draw call. Glyphs are
/// added as they are first drawn; when it is full it is cleared, and the texts on screen fill it again. Texts drawn
/// whole as pictures lie in it too, within a share of its room that glyphs never wait for; a text that changes draws
/// its next picture over its last where it fits, so that it keeps to the room it took.
///
/// A sheet may keep clear room for the glyphs, a frame named `kRoomFrame`: once it is loaded the texts move into it,
/// so that a text among the sheet's pictures shares their draw call. Where the texts on screen outgrow that room, they
/// move back to a texture of their own for good.
class GlyphAtlas {
public:
    struct Glyph {
        Rect area;  ///< Pixels from the pen; empty for a blank.
        Rect uv;
        /// Of each pixel of the area, rows from the top, for the texts that are composed into pictures.
        std::vector<std::uint8_t> coverage;
    };

    /// Where a picture lies: the room it took, rounded up so that a text that changes a little still fits in it
    /// later, and what to draw of it.
    struct Picture {
        Rect room;
        Rect uv;
    };

    /// The largest picture of a whole text, in pixels, and the room that all of them may take together, which is at
    /// most a third of what a sheet's room holds, which the glyphs of a busy window need the rest of.
    static constexpr int kLargestPicture = 256 * 64;
    static constexpr int kPictureRoom = 1024 * 256;
    /// The frame of a sheet that keeps room for the glyphs.
    static constexpr std::string_view kRoomFrame = "Images/text_room.png";

    /// The director's.
    static GlyphAtlas& get();

    GlyphAtlas();

    /// Null when there is no room left.
    const Glyph* glyph(const Font& font, const GlyphRaster& raster);
    /// A white spot, for lines.
    const Rect& solid() const { return solid_; }
    /// Adds a premultiplied picture in room of its own. Its uv leave out the outermost ring, which stays out of the
    /// filter. Null when it is larger than `kLargestPicture`, when the pictures have taken their room, or when there is
    /// no room left; the atlas is not cleared for them.
    std::optional<Picture> addPicture(const Image& picture);
    /// Draws a picture over one added since the last `clear`, in its room, which it must fit, and returns its uv. What
    /// was drawn there before shows the new pixels: the picture that is drawn over must be drawn no more.
    Rect redrawPicture(const Rect& room, const Image& picture);
    /// The pixels that pictures have taken since the last `clear`, and those that they may take.
    int pictureRoomTaken() const { return pictureRoomTaken_; }
    int pictureRoom() const { return std::min(kPictureRoom, static_cast<int>(area_.width * area_.height) / 3); }
    Texture* texture() const { return texture_; }
    /// The pixels of the texture that the glyphs may take.
    const Rect& area() const { return area_; }

    /// Moves the texts into a sheet's clear room, unless they have outgrown one already; they are laid out again.
    void moveInto(const SpriteFrame& room);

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
    /// Free room of at least that size, as high as its shelf.
    std::optional<Rect> take(int width, int height);
    Shelf* shelfFor(int width, int height);

    Rect toUv(const Rect& pixels) const;
    /// Empties the room, for the texts to fill again.
    void restart();
    /// Starts again in a texture of its own, of the size that it has when there is no sheet's room.
    void moveToOwnTexture();

    Ref<Texture> texture_;
    Rect area_;
    bool roomOutgrown_ = false;
    double lastClearAt_ = -1;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<Shelf> shelves_;
    Rect solid_;
    int pictureRoomTaken_ = 0;
    int generation_ = 0;
};

}  // namespace engine
