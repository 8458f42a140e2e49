/*
 * Edits one string by keyboard and mirrors it in a label. A tap asks the Director's text input for
 * the keyboard; its callbacks change the text through `setText` and end in `report`, which sets
 * `typing_`, redraws and then calls the listener. The setters of what is shown go through
 * `refreshLabel`, the one place that picks the label's text and colour.
 */
#include "engine/widgets/TextField.h"

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kDot = "•";
constexpr std::string_view kCaret = "|";

std::string dots(size_t count) {
    std::string text;
    while (count-- > 0) text += kDot;
    return text;
}

}  // namespace

TextField::TextField() {
    Widget::setTouchEnabled(true);
    label_->setWrap(false);
}

void TextField::setText(std::string_view text) {
    // The new string is built before the old one is replaced, since `text` may be a view of it, as
    // in `setMaxLength` and `onDeleteBackward`.
    field_.text = std::string(field_.maxLength > 0 ? utf8::prefix(text, field_.maxLength) : text);
    refreshLabel();
}

void TextField::setPlaceHolder(std::string_view text) {
    field_.placeHolder = text;
    refreshLabel();
}

void TextField::setTextColor(Color3 color) {
    field_.textColor = color;
    refreshLabel();
}

void TextField::setPlaceHolderColor(Color3 color) {
    field_.placeHolderColor = color;
    refreshLabel();
}

void TextField::setMaxLength(size_t characters) {
    field_.maxLength = characters;
    setText(text());
}

void TextField::setPasswordEnabled(bool enabled) {
    field_.password = enabled;
    refreshLabel();
}

void TextField::attachKeyboard() {
    Director::get().textInput().attach(this, stageLifetime());
}

void TextField::detachKeyboard() {
    Director::get().textInput().detach(this);
}

bool TextField::hitTest(Vec2 world) const {
    if (Widget::hitTest(world)) return true;
    const auto toLocal = toWorld().inverse();
    // With a touch size of 200 by 60 the box starts 100 and 30 before the centre. A transform
    // without an inverse gives no hit here.
    const Rect area{localBounds().center() - field_.touchSize.center(), field_.touchSize};
    return toLocal && area.contains(toLocal->apply(world));
}

void TextField::fireTouchEvent(TouchEvent event) {
    if (event == TouchEvent::Ended) attachKeyboard();
    Widget::fireTouchEvent(event);
}

void TextField::onExit() {
    if (typing_) detachKeyboard();
    Widget::onExit();
}

void TextField::onInsertText(std::string_view typed) {
    // Input ends at the first line break: "ab\ncd" adds "ab", drops the rest and gives up the
    // keyboard, after the insertion has been reported.
    const std::string_view line = typed.substr(0, typed.find('\n'));
    const std::string before = text();
    setText(before + std::string(line));
    if (text() != before) report(Event::Inserted);
    if (line.size() < typed.size()) detachKeyboard();
}

void TextField::onDeleteBackward() {
    // Without this, the length 0 minus 1 would wrap round to a huge count.
    if (text().empty()) return;
    setText(utf8::prefix(text(), utf8::length(text()) - 1));
    report(Event::Deleted);
}

void TextField::report(Event event) {
    typing_ = event != Event::Detached;
    refreshLabel();
    if (const auto listener = listener_) listener(event);
}

void TextField::refreshLabel() {
    const bool showsPlaceHolder = text().empty() && !typing_;
    // The password "abc" shows as three dots, with the caret after them while typing.
    std::string shown = field_.password ? dots(utf8::length(text())) : text();
    if (typing_) shown += kCaret;
    label_->setText(showsPlaceHolder ? field_.placeHolder : shown);
    label_->setColor(showsPlaceHolder ? field_.placeHolderColor : field_.textColor);
    naturalSizeChanged();
}

void TextField::layoutRenderers() {
    label_->setSize(isAutoSize() ? Size{} : size());
    label_->setPosition(localBounds().center());
}

void TextField::copyFrom(const Node& source) {
    Widget::copyFrom(source);
    field_ = static_cast<const TextField&>(source).field_;
}

}  // namespace engine
