/*
 * Reads one font file through two libraries: HarfBuzz picks and places glyphs, and FreeType draws
 * them. Both open the same face of the file, so the glyph indices from `shape` can be given to
 * `rasterize`. Shaping works in shares of the font size and serves every size, while rasterizing
 * sets a pixel size on the FreeType face. It thereby changes shared state although it is const, so
 * calls on one font must not overlap.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

/// What imitated bold adds to a stem, as a share of the font size.
constexpr float kThickening = 1.0f / 30;

/// Figures stand as tall as capitals, also in a face whose own are old-style.
constexpr hb_feature_t kLiningFigures = {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// FreeType measures in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// A collection has one face for each region; we take the Simplified Chinese one, or else the first.
FT_Face openFace(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    // An index past the last face makes FreeType fail, which ends the loop. A file with a single
    // face is taken whatever its family name.
    for (FT_Long index = 0; FT_New_Face(library, path.c_str(), index, &face) == 0; ++index) {
        if (face->num_faces == 1 || (face->family_name && std::string_view(face->family_name).ends_with(" SC"))) {
            return face;
        }
        FT_Done_Face(face);
    }
    return FT_New_Face(library, path.c_str(), 0, &face) == 0 ? face : nullptr;
}

// Replaces the glyph by its outer border, which is filled when rendered, so the result is the
// whole letter made larger and not a hollow ring. With 2 pixels it grows by 2 on every side. If no
// stroker can be made, the glyph stays as it was.
void growOutline(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // `pitch` is the distance in bytes between rows and may exceed the width, so rows are
        // copied one by one to leave out the padding.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

void Font::Release::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Font::Release::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void Font::Release::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

std::unique_ptr<Font> Font::open(const std::string& fullPath) {
    auto font = std::make_unique<Font>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Members are destroyed in reverse order of declaration, so the face is released before the
    // library that it belongs to. This also holds for the early returns below.
    font->library_.reset(library);
    font->face_.reset(openFace(library, fullPath));
    if (!font->face_) return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(fullPath.c_str());
    // The index must be the one that FreeType settled on, or glyph indices would refer to another
    // face of a collection.
    hb_face_t* face = hb_face_create(blob, font->face_->face_index);
    font->shaper_.reset(hb_font_create(face));
    // HarfBuzz gives an empty face instead of null for a file it cannot use, hence the count of
    // glyphs.
    const bool usable = hb_face_get_glyph_count(face) > 0 && FT_IS_SCALABLE(font->face_);
    // The shaper keeps its own reference to the face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return usable ? std::move(font) : nullptr;
}

bool Font::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_.get(), character, &glyph);
}

bool Font::isBold() const {
    return face_->style_flags & FT_STYLE_FLAG_BOLD;
}

std::vector<ShapedGlyph> Font::shape(std::span<const uint32_t> paragraph, size_t first, size_t count,
                                     bool rightToLeft) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    // The whole paragraph is passed so that letters at the ends of the run join according to their
    // neighbours. Clusters count from the start of the paragraph, not of the run.
    hb_buffer_add_utf32(buffer, paragraph.data(), static_cast<int>(paragraph.size()), first, static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // This fills in only what is unset, so script and language are guessed and the direction above
    // stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_.get(), buffer, &kLiningFigures, 1);
    // HarfBuzz returns right-to-left runs in visual order, from the left; reversing restores
    // reading order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em. With 1000 units, an advance of 500
    // becomes 0.5, or 10 pixels at size 20.
    const float unit = 1.0f / hb_face_get_upem(hb_font_get_face(shaper_.get()));
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance * unit, places[i].x_offset * unit,
                     places[i].y_offset * unit};
    }
    return glyphs;
}

GlyphBitmap Font::rasterize(const GlyphRaster& raster) const {
    FT_Face face = face_.get();
    // Light hinting sharpens horizontal edges only, so letters keep the widths that they were laid out with.
    if (FT_Set_Char_Size(face, 0, toFixed(raster.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, raster.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    // Only stems widen, by one pixel at size 30; heights stay.
    if (raster.thicken) FT_Outline_EmboldenXY(&outline, toFixed(raster.pixelSize * kThickening), 0);
    FT_Outline_Translate(&outline, toFixed(raster.shiftX), 0);

    FT_Glyph glyph = nullptr;
    // This copies the outline out of the face, so thickening and shifting must come before it.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (raster.outline > 0) growOutline(library_.get(), glyph, raster.outline);
    GlyphBitmap bitmap;
    // On success the bitmap replaces the outline in `glyph`, and on failure the outline remains,
    // so the release below is right in both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
