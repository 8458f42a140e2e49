#include "engine/widgets/Label.h"

#include <cmath>

#include "engine/text/TextNode.h"

namespace engine {
namespace {

/// Shrunk further than this, a text would no longer be readable.
constexpr float kSmallestShrink = 0.65f;
/// A line is higher than its letters by about this part of the font size, which may be cut without harm.
constexpr float kLeading = 0.45f;
constexpr float kRoundingError = 0.5f;

}  // namespace

Label::Label(std::string_view text, float fontSize) : node_(addRenderer(create<TextNode>(), "text")) {
    format_.fontSize = fontSize;
    format_.vertical = VerticalAlignment::Center;
    node_->setFormat(format_);
    Label::setText(text);
}

const std::string& Label::text() const {
    return node_->text();
}

void Label::setText(std::string_view text) {
    if (text == node_->text()) return;
    node_->setText(text);
    fit();
}

void Label::setMarkupEnabled(bool enabled) {
    node_->setMarkupEnabled(enabled);
    fit();
}

void Label::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    fit();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

Color3 Label::color() const {
    return node_->color();
}

void Label::setColor(Color3 color) {
    node_->setColor(color);
}

void Label::setEffectColor(Color3 color) {
    node_->setEffectColor(color);
}

Size Label::textSize() const {
    return node_->textSize();
}

bool Label::overflows() const {
    const Size excess = node_->shownTextSize() - size();
    return excess.width > kRoundingError || excess.height > node_->format().fontSize * kLeading;
}

void Label::fit() {
    node_->setFormat(format_);
    const float room = format_.area.width;
    const float smallest = std::ceil(format_.fontSize * kSmallestShrink);
    // Whole sizes keep the glyphs sharp and few.
    while (!format_.wrap && room > 0 && textSize().width > room && node_->format().fontSize > smallest) {
        node_->setFontSize(std::max(std::floor(node_->format().fontSize * room / textSize().width), smallest));
    }
    // Shrunk as far as it may be, a line that still juts out is cut short, so that it stays in its box.
    if (!format_.wrap && room > 0 && textSize().width > room + kRoundingError) node_->elide(room);
    resize(node_->contentSize());
}

void Label::layoutRenderers() {
    node_->setPosition(localBounds().center());
}

void Label::copyFrom(const Node& source) {
    Widget::copyFrom(source);
    format_ = static_cast<const Label&>(source).format_;
}

}  // namespace engine
