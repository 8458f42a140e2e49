#include "shell/desktop/views/EditBox.h"

#include <algorithm>
#include <memory>

#include <SDL_clipboard.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr std::string_view kDot = "•";
constexpr Color4 kRim{226, 184, 92};
constexpr Color4 kLightGround{252, 247, 232};
constexpr Color4 kDarkGround{18, 24, 38};
constexpr Color4 kMark{90, 150, 230, 110};
constexpr float kRimWidth = 2;
constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr float kLineHeight = 1.25f;

bool isDark(Color3 color) {
    return 3 * color.r + 6 * color.g + color.b < 10 * 140;
}

std::string dotsFor(std::string_view text) {
    std::string dots;
    for (size_t count = utf8::length(text); count > 0; --count) dots += kDot;
    return dots;
}

std::string clipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

/// Where a text of `length` starts in a window of `room`: aligned by `share` if it fits, or else as near to `start` as
/// shows the caret.
float scrolled(float start, float length, float room, float share, float caretLow, float caretHigh) {
    if (length <= room) return (room - length) * share;
    return std::clamp(std::min(std::max(start, -caretLow), room - caretHigh), room - length, 0.f);
}

}  // namespace

EditBox::EditBox(Settings settings)
    : settings_(std::move(settings)),
      editor_(settings_.multiLine, settings_.maxLength, settings_.accepts),
      rim_(create<ColorLayer>(kRim)),
      ground_(create<ColorLayer>(isDark(settings_.color) ? kLightGround : kDarkGround)),
      window_(create<ClippingNode>()),
      text_(create<TextNode>()),
      marks_(create<Node>()),
      caret_(create<ColorLayer>(settings_.color)) {
    setPosition(settings_.area.origin());
    addChild(rim_);
    addChild(ground_);
    addChild(window_);
    window_->addChild(text_);
    text_->addChild(marks_, -1);
    text_->addChild(caret_);
    text_->setAnchorPoint({0, 0});
    text_->setColor(settings_.color);
    const float wrapWidth = settings_.multiLine ? settings_.area.width - 2 * kPadding - kCaretWidth : 0;
    text_->setFormat({.fontSize = settings_.fontSize, .horizontal = settings_.horizontal, .area = {wrapWidth, 0}});
    editor_.setText(settings_.text);
    refresh();
}

void EditBox::onEnter() {
    Node::onEnter();
    Director::get().touches().add(this, stageLifetime(), settings_.touchPriority);
}

const std::string& EditBox::shownText() const {
    return text_->text();
}

Rect EditBox::caretArea() const {
    return text_->toWorld().bounds(caret_->boundingBox());
}

void EditBox::setText(std::string_view text) {
    edit([&] { editor_.setText(text); });
}

void EditBox::type(std::string_view text) {
    composition_.clear();
    edit([&] { editor_.insert(text); });
}

void EditBox::compose(std::string_view text) {
    edit([&] { composition_ = text; });
}

void EditBox::press(EditKey key, bool selecting) {
    // The keys belong to the input method while it is composing.
    if (composition_.empty()) edit([&] { apply(key, selecting); });
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    edit([&] { editor_.moveCaret(offsetAt(text_->convertToNodeSpace(touch.location))); });
    return true;
}

void EditBox::onTouchMoved(const Touch& touch) {
    edit([&] { editor_.moveCaret(offsetAt(text_->convertToNodeSpace(touch.location)), true); });
}

void EditBox::edit(const std::function<void()>& change) {
    const std::string before = text();
    change();
    refresh();
    if (text() != before && settings_.onChanged) settings_.onChanged(text(), text_->contentSize().height);
}

void EditBox::apply(EditKey key, bool selecting) {
    const auto moveLines = [&](float lines) {
        const Rect caret = caretInText(shownOffset(editor_.caret()));
        editor_.moveCaret(offsetAt(caret.center() + Vec2{0, lines * caret.height}), selecting);
    };
    switch (key) {
        case EditKey::Left: return editor_.moveCaret(editor_.before(editor_.caret()), selecting);
        case EditKey::Right: return editor_.moveCaret(editor_.after(editor_.caret()), selecting);
        case EditKey::Up: return moveLines(1);
        case EditKey::Down: return moveLines(-1);
        case EditKey::Home: return editor_.moveCaret(0, selecting);
        case EditKey::End: return editor_.moveCaret(text().size(), selecting);
        case EditKey::Backspace: return editor_.eraseBackward();
        case EditKey::Delete: return editor_.eraseForward();
        case EditKey::Return: return settings_.multiLine ? editor_.insert("\n") : settings_.onDone();
        case EditKey::SelectAll: return editor_.selectAll();
        case EditKey::Copy: return copySelection();
        case EditKey::Cut: copySelection(); return editor_.insert({});
        case EditKey::Paste: return editor_.insert(clipboardText());
    }
}

void EditBox::copySelection() const {
    const std::string selection = editor_.selection();
    if (!settings_.password && !selection.empty()) SDL_SetClipboardText(selection.c_str());
}

size_t EditBox::shownOffset(size_t offset) const {
    return utf8::prefix(shownText(), utf8::length(std::string_view(text()).substr(0, offset))).size();
}

size_t EditBox::offsetAt(Vec2 pointInText) const {
    const size_t shown = text_->layout().offsetAt(pointInText);
    return utf8::prefix(text(), utf8::length(std::string_view(shownText()).substr(0, shown))).size();
}

Rect EditBox::caretInText(size_t shownOffset) const {
    if (!shownText().empty()) return text_->layout().caretAt(shownOffset);
    return {0, 0, 0, settings_.fontSize * kLineHeight};
}

void EditBox::refresh() {
    const auto disguised = [this](const std::string& text) { return settings_.password ? dotsFor(text) : text; };
    text_->setText(disguised(std::string(text()).insert(editor_.caret(), composition_)));
    const size_t compositionStart = shownOffset(editor_.caret());
    const size_t shownCaret = compositionStart + disguised(composition_).size();

    marks_->removeAllChildren();
    if (composition_.empty()) {
        mark(shownOffset(editor_.selectionStart()), shownOffset(editor_.selectionEnd()));
    } else {
        mark(compositionStart, shownCaret);
    }

    Rect caret = caretInText(shownCaret);
    caret.width = kCaretWidth;
    caret_->setPosition(caret.origin());
    caret_->setContentSize(caret.size());
    caret_->setVisible(true);
    unschedule("blink");
    schedule("blink", kBlinkSeconds, [this] { caret_->setVisible(!caret_->isVisible()); });

    fitBox();
    scrollTo(caret);
}

void EditBox::fitBox() {
    const Size least = settings_.area.size();
    const float wanted = std::min(text_->contentSize().height + 2 * kPadding, settings_.maxHeight);
    const Size size{least.width, std::max(least.height, wanted)};
    setContentSize(size);
    rim_->setContentSize(size);
    const auto inset = [size](Node* node, Vec2 margin) {
        node->setPosition(margin);
        node->setContentSize(size - Size{margin.x, margin.y} * 2);
    };
    inset(ground_, {kRimWidth, kRimWidth});
    inset(window_, {kPadding, settings_.multiLine ? kPadding : kRimWidth});
}

void EditBox::scrollTo(const Rect& caret) {
    const Size room = window_->contentSize();
    const Size length{text_->contentSize().width + kCaretWidth, std::max(text_->contentSize().height, caret.height)};
    const float leftShare = static_cast<float>(settings_.horizontal) / 2;
    const float lowerShare = settings_.multiLine ? 1 - static_cast<float>(settings_.vertical) / 2 : 0.5f;
    const Vec2 start = text_->position();
    text_->setPosition({scrolled(start.x, length.width, room.width, leftShare, caret.minX(), caret.maxX()),
                        scrolled(start.y, length.height, room.height, lowerShare, caret.minY(), caret.maxY())});
}

void EditBox::mark(size_t shownFrom, size_t shownTo) {
    for (size_t offset = shownFrom; offset < shownTo;) {
        const Rect from = caretInText(offset);
        utf8::next(shownText(), offset);
        const Rect to = caretInText(offset);
        if (from.y != to.y) continue;
        auto* patch = create<ColorLayer>(kMark, Size{std::abs(to.x - from.x), from.height});
        patch->setPosition({std::min(from.x, to.x), from.y});
        marks_->addChild(patch);
    }
}
