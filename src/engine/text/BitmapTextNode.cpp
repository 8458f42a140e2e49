/*
 * Turns a string and a bitmap font into one quad per visible character. Changes of text or font
 * run the layout at once, which stores the quads and sets the node's content size; drawing only
 * colours the stored quads and hands them to the renderer.
 */
#include "engine/text/BitmapTextNode.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

namespace engine {

// The text is stored directly, since setting the font lays it out in any case, even with an empty
// path.
BitmapTextNode::BitmapTextNode(std::string_view text, std::string_view fontFile) : text_(text) {
    setAnchorPoint({0.5, 0.5});
    setFontFile(fontFile);
}

void BitmapTextNode::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapTextNode::setFontFile(std::string_view path) {
    setFont(path.empty() ? nullptr : BitmapFont::load(path));
}

void BitmapTextNode::setFont(std::shared_ptr<const BitmapFont> font) {
    font_ = std::move(font);
    layOut();
}

void BitmapTextNode::layOut() {
    quads_.clear();
    if (!font_ || text_.empty()) return setContentSize({});

    const float toPoints = 1 / font_->pixelsPerPoint;
    Size size{0, font_->lineHeight * (std::count(text_.begin(), text_.end(), '\n') + 1)};
    // The pen starts at the top left and y points up, so lines go downwards by subtraction. With
    // two lines of height 20 it starts at y 40, and a glyph 12 high with offset 3 has its lower
    // edge at 40 - 3 - 12 = 25, which is 12.5 points at two pixels per point.
    Vec2 pen{0, size.height};
    for (size_t offset = 0; offset < text_.size();) {
        const char32_t character = utf8::next(text_, offset);
        const auto found = font_->glyphs.find(character);
        // A line break is tested first, so it moves the pen even if the font has a glyph for it. A
        // character without a glyph takes no room.
        if (character == '\n') {
            pen = {0, pen.y - font_->lineHeight};
        } else if (found != font_->glyphs.end()) {
            const BitmapFont::Glyph& glyph = found->second;
            const Vec2 corner{pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.rect.height};
            const Rect area{corner * toPoints, glyph.rect.size() * toPoints};
            if (const auto quad = font_->picture->quad(glyph.rect, area)) quads_.push_back(*quad);
            pen.x += glyph.advance;
            size.width = std::max(size.width, pen.x);
        }
    }
    setContentSize(size * toPoints);
}

void BitmapTextNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (quads_.empty()) return;
    const Color4 color = displayedColor().premultiplied();
    // Colour is applied at each draw, so a change of colour or opacity needs no new layout.
    for (Quad& quad : quads_) quad.setColor(color);
    renderer.drawQuads(material(font_->picture->texture()), quads_, toWorld);
}

void BitmapTextNode::copyFrom(const Node& source) {
    Node::copyFrom(source);
    const auto& other = static_cast<const BitmapTextNode&>(source);
    text_ = other.text_;
    font_ = other.font_;
    quads_ = other.quads_;
}

}  // namespace engine
