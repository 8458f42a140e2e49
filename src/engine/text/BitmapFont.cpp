/*
 * Builds shared, read-only fonts from either a JSON description that lists a rectangle for each
 * character, or a picture cut into equal cells. A described font is cached by path for as long as
 * someone holds it, while a font from a sheet is built anew on each call. Either way the caller
 * gets a finished font or null.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/StringMap.h"
#include "engine/files/ContentJson.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view path) {
    // Labels of one font share it while any of them stands, rather than each reading the file again.
    static StringMap<std::weak_ptr<const BitmapFont>> loaded;
    // An entry outlives its font and is also left behind by a failed read, so the next call for
    // that path finds an expired pointer and reads the file again.
    auto& cached = loaded[std::string(path)];
    if (auto font = cached.lock()) return font;
    auto font = read(path);
    cached = font;
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::read(std::string_view path) {
    const auto file = Director::get().files().readJson(path);
    if (!file) return nullptr;
    return content::parseOrReport("font", path, [&root = *file, path] {
        auto font = std::make_shared<BitmapFont>();
        font->picture = content::image(root, path);
        font->pixelsPerPoint = content::imageScale(root);
        font->lineHeight = content::number(root["lineHeight"]);
        for (const std::string& character : root["glyphs"].getMemberNames()) {
            // With exactly one character in the key, the single decoding step below consumes all
            // of it.
            content::require(utf8::length(character) == 1);
            const Json::Value& entry = root["glyphs"][character];
            const Rect rect = content::rectIn(*font->picture, entry["rect"]);
            size_t start = 0;
            font->glyphs[utf8::next(character, start)] = {rect, content::pairOr0(entry["offset"]),
                                                          content::numberOr(entry, "advance", rect.width)};
        }
        return font;
    });
}

std::shared_ptr<const BitmapFont> BitmapFont::fromSheet(std::string_view picturePath, Size cell, char32_t first) {
    const Ref<SpriteFrame> picture = Director::get().spriteFrames().picture(picturePath);
    return picture ? fromSheet(picture, cell, first, picturePath) : nullptr;
}

std::shared_ptr<const BitmapFont> BitmapFont::fromSheet(SpriteFrame* picture, Size cell, char32_t first,
                                                        std::string_view name) {
    constexpr size_t kMostCells = 256;
    if (!picture) return nullptr;
    auto font = std::make_shared<BitmapFont>();
    font->picture = picture;

    // `pixelsPerPoint` keeps its default of 1, so layout takes the cell's measures as points
    // unchanged.
    font->lineHeight = cell.height;
    const Size sheet = font->picture->size();
    Vec2 corner;
    // Cells run left to right, then down, and what is left over at the right or bottom is ignored.
    // A 100x40 sheet with 32x20 cells has three in a row and two rows, so with '0' as the first
    // character it gives '0' to '5'. An empty or oversized cell gives no glyphs, and so null.
    while (!cell.empty() && cell.width <= sheet.width && corner.y + cell.height <= sheet.height &&
           font->glyphs.size() < kMostCells) {
        font->glyphs[first++] = {{corner, cell}, {}, cell.width};
        corner.x += cell.width;
        if (corner.x + cell.width > sheet.width) corner = {0, corner.y + cell.height};
    }
    if (!font->glyphs.empty()) return font;
    reportMissing("character sheet", name);
    return nullptr;
}

}  // namespace engine
