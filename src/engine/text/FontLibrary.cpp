/*
 * Finds a font for a character by asking a fixed chain of faces, opening each file on first use
 * and keeping the result.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/Missing.h"
#include "engine/scene/Director.h"

namespace engine {

FontLibrary& FontLibrary::get() {
    return Director::get().service<FontLibrary>();
}

const Font* FontLibrary::fontFor(char32_t character, std::string_view faceName, bool bold) {
    const Face body = bold ? BodyBold : Body;
    const Font* first = nullptr;
    // The chain may name a face twice, which costs only another lookup.
    for (const Face face : {faceName == kTitleFace ? Title : body, body, Body, Arabic, Cjk}) {
        const Font* font = open(face);
        if (font && font->has(character)) return font;
        if (!first) first = font;
    }
    return first;
}

const Font* FontLibrary::open(Face face) {
    constexpr std::string_view kFiles[FaceCount] = {"Fonts/body.ttf", "Fonts/body-bold.ttf", "Fonts/title.ttf",
                                                    "Fonts/arabic.ttf", "Fonts/cjk.ttc"};
    auto& font = fonts_[face];
    // A failed opening is stored as a null font, so a missing file is tried and reported once. The
    // file names must stay in the order of `Face`.
    if (!font) {
        font = Font::open(Director::get().files().fullPath(kFiles[face]));
        if (!*font) reportMissing("font", kFiles[face]);
    }
    return font->get();
}

}  // namespace engine
