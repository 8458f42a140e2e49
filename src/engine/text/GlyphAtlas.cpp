/*
 * Packs glyphs and whole-text pictures into shelves within one area of a texture, which is either
 * the atlas's own or a sheet's spare room. A glyph is looked up by font and raster settings, and
 * is rasterized and uploaded only when unknown. Space is never freed piece by piece: a restart
 * empties all shelves and raises the generation, after which rectangles and pointers obtained
 * earlier no longer hold.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 2048;
constexpr int kShelfStep = 8;

/// Clear pixels round each glyph. The quad includes the inner one, so that a turned or scaled glyph keeps its soft
/// edge; the outer one keeps the neighbours out of the filter.
constexpr int kMargin = 2;

// Coverage goes into all four channels, which makes premultiplied white that a text colour can
// tint.
Image withMargin(const GlyphBitmap& bitmap) {
    Image image(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int alpha = bitmap.coverage[y * bitmap.width + x];
            image.setPixel(x + kMargin, y + kMargin, {alpha, alpha, alpha, alpha});
        }
    }
    return image;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const GlyphRaster& raster = key.raster;
    // `thicken` is left out, which only makes a plain and a thickened glyph share a hash; the
    // comparison of keys still tells them apart.
    return std::hash<const Font*>{}(key.font) ^ raster.index * 0x9E3779B1u ^
           std::hash<float>{}(raster.pixelSize * 64 + raster.outline * 8 + raster.shiftX);
}

GlyphAtlas& GlyphAtlas::get() {
    return Director::get().service<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() {
    moveToOwnTexture();
}

void GlyphAtlas::moveToOwnTexture() {
    texture_ = makeRef<Texture>(Image(kWidth, kHeight));
    texture_->setName("glyphs");
    area_ = {{}, texture_->size()};
    restart();
}

void GlyphAtlas::moveInto(const SpriteFrame& room) {
    // Being given the current room again changes nothing, so repeated calls do not empty the
    // atlas.
    if (roomOutgrown_ || !room.texture() || (room.texture() == texture_ && room.rect() == area_)) return;
    texture_ = room.texture();
    area_ = room.rect();
    restart();
}

// Takes pixels counted from the corner of the area, but divides by the whole texture. With the
// area at x 512 of a texture 2048 wide, pixel 256 gives 768 / 2048 = 0.375.
Rect GlyphAtlas::toUv(const Rect& pixels) const {
    const Size whole = texture_->size();
    return {(area_.x + pixels.x) / whole.width, (area_.y + pixels.y) / whole.height, pixels.width / whole.width,
            pixels.height / whole.height};
}

void GlyphAtlas::clear() {
    // Cleared twice in one frame, a sheet's room is too small for the texts on screen.
    const double now = Director::get().time();
    if (area_.size() != texture_->size() && now == lastClearAt_) {
        roomOutgrown_ = true;
        spdlog::info("The texts on screen outgrew the room of {}; they have a texture of their own", texture_->name());
        // This restarts too, so the generation changes on either path.
        return moveToOwnTexture();
    }
    lastClearAt_ = now;
    restart();
}

void GlyphAtlas::restart() {
    constexpr int kSolidSide = 4;
    ++generation_;
    glyphs_.clear();
    shelves_.clear();
    pictureRoomTaken_ = 0;
    // The shelves must be empty by now, so that the white square finds room. The rectangle is a
    // point at its centre with no size, so filtering there meets only white.
    solid_ = toUv({add(Image(kSolidSide, kSolidSide, kWhite))->center(), {}});
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(const Font& font, const GlyphRaster& raster) {
    // The font's address is part of the key, so a font must outlive its glyphs here.
    const Key key{&font, raster};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    Glyph glyph;
    if (const GlyphBitmap bitmap = font.rasterize(raster); !bitmap.coverage.empty()) {
        const auto place = add(withMargin(bitmap));
        // Nothing is stored on failure, so the same glyph can succeed after a `clear`. A blank, in
        // contrast, is stored with an empty area and is not rasterized again.
        if (!place) return nullptr;
        const int width = bitmap.width + 2;
        const Size size{width, bitmap.height + 2};
        // The area has one clear pixel on each side, and y points up. A bitmap of 10x12 with left
        // 1 and top 9 gives a corner of (0, -4) and a size of 12x14, cut from an uploaded image of
        // 14x16.
        glyph.area = {{bitmap.left - 1, bitmap.top - bitmap.height - 1}, size};
        glyph.uv = toUv({place->origin() + Vec2{kMargin - 1, kMargin - 1}, size});
        glyph.coverage.resize(static_cast<std::size_t>(width) * (bitmap.height + 2));
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                        glyph.coverage.begin() + (y + 1) * width + 1);
        }
    }
    // The map does not move its elements when it grows, so the pointer holds until the next
    // restart.
    return &glyphs_.emplace(key, glyph).first->second;
}

std::optional<GlyphAtlas::Picture> GlyphAtlas::addPicture(const Image& picture) {
    if (picture.width() * picture.height() > kLargestPicture) return std::nullopt;
    // Rounding up leaves slack for a later redraw: 50x20 takes 56x24. The width is capped because
    // rounding could push a picture that fits beyond the area.
    const int width =
        std::min((picture.width() + kShelfStep - 1) / kShelfStep * kShelfStep, static_cast<int>(area_.width));
    const int height = (picture.height() + kShelfStep - 1) / kShelfStep * kShelfStep;
    // The share is checked before any room is taken, so a refused picture uses up no shelf.
    if (pictureRoomTaken_ + width * height > pictureRoom()) return std::nullopt;
    const auto room = take(width, height);
    if (!room) return std::nullopt;
    pictureRoomTaken_ += static_cast<int>(room->width * room->height);
    return Picture{*room, redrawPicture(*room, picture)};
}

Rect GlyphAtlas::redrawPicture(const Rect& room, const Image& picture) {
    texture_->update(static_cast<int>(area_.x + room.x), static_cast<int>(area_.y + room.y), picture);
    // Pixels of a larger earlier picture may remain in the room, but the uv cover only the new
    // one.
    return toUv({room.origin() + Vec2{1, 1}, picture.size() - Size{2, 2}});
}

std::optional<Rect> GlyphAtlas::add(const Image& image) {
    const auto place = take(image.width(), image.height());
    if (!place) return std::nullopt;
    texture_->update(static_cast<int>(area_.x + place->x), static_cast<int>(area_.y + place->y), image);
    return Rect{place->origin(), image.size()};
}

std::optional<Rect> GlyphAtlas::take(int width, int height) {
    Shelf* shelf = shelfFor(width, height);
    if (!shelf) return std::nullopt;
    // The place is as high as the shelf, which may exceed the height asked for.
    const Rect place{{shelf->used, shelf->top}, Size(width, shelf->height)};
    shelf->used += width;
    return place;
}

// Only a shelf of exactly the rounded height is used, so a height of 21 looks for one of 24.
// Failing that, a new shelf opens below the last. The pointer holds only until another shelf is
// added, so it must be used at once.
GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= area_.width) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (width > area_.width || top + shelfHeight > area_.height) return nullptr;
    shelves_.push_back({top, shelfHeight});
    return &shelves_.back();
}

}  // namespace engine
