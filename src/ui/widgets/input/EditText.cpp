#include "ui/widgets/input/EditText.h"

#include <algorithm>
#include <array>

#include "engine/layout/LayoutOptions.h"
#include "platform/EditTextManager.h"

using namespace engine;

namespace {

/// Lets the end of a long line scroll clear of the field's edge.
constexpr float kLineEndMargin = 20;

int gravityOf(const TextFormat& format) {
    using namespace EditGravity;
    constexpr std::array kAcross{kLeft, kCenterHorizontal, kRight}, kDown{kTop, kCenterVertical, kBottom};
    return kAcross.at(static_cast<std::size_t>(format.horizontal)) +
           kDown.at(static_cast<std::size_t>(format.vertical));
}

}  // namespace

EditText::EditText() {
    setDirection(ScrollDirection::Both);
    setBounceEnabled(false);
    label_->setAnchorPoint({0, 0});
    addChild(label_);
}

void EditText::setParentRect(Widget* place) {
    if (parent() != place) place->addChild(this);
    setPosition(place->localBounds().origin());
    setSize(place->size());
}

void EditText::setText(std::string_view text, bool notify) {
    field_.value = text;
    refresh();
    if (notify) report(EditTextEventType::Changed);
}

void EditText::setDefaultText(std::string_view hint) {
    field_.hint = hint;
    refresh();
}

void EditText::setAttr(HorizontalAlignment horizontal, VerticalAlignment vertical, bool multiLine, int maxLength,
                       EditTextFilterType filter, EditTextIMEOption option) {
    label_->setAlignment(horizontal, vertical);
    field_.multiLine = multiLine;
    field_.maxLength = maxLength;
    field_.filter = filter;
    field_.option = option;
    refresh();
}

void EditText::setFontSize(float points) {
    label_->setFontSize(points);
    refresh();
}

void EditText::setFontColor(Color3 color) {
    field_.color = color;
    refresh();
}

void EditText::refresh() {
    const bool empty = field_.value.empty();
    label_->setSize({field_.multiLine ? size().width : 0, 0});
    label_->setText(empty ? field_.hint : shownValue());
    label_->setColor(empty ? field_.hintColor : field_.color);

    const Size text = label_->textSize();
    const bool runsOver = !field_.multiLine && text.width > size().width;
    setInnerSize({runsOver ? text.width + kLineEndMargin : 0, field_.multiLine ? text.height : 0});
    label_->setSize(innerSize());
    if (runsOver) jumpToPercentHorizontal(empty ? 0 : 50);
}

// Typing

EditStyle EditText::editStyle() const {
    const auto [red, green, blue] = field_.color;
    return {.multiLine = field_.multiLine,
            .alignment = gravityOf(label_->format()),
            .maxLength = field_.maxLength,
            .filter = static_cast<int>(field_.filter),
            .fontSize = static_cast<int>(label_->fontSize()),
            .fontColor = red << 16 | green << 8 | blue,
            .option = static_cast<int>(field_.option)};
}

void EditText::fireTouchEvent(TouchEvent event) {
    ScrollView::fireTouchEvent(event);
    if (event == TouchEvent::Ended) showEdit();
}

void EditText::showEdit() {
    if (!field_.editable) return;
    typing_ = true;
    report(EditTextEventType::Began);
    // The manager forgets a field when it leaves the stage, so one that has left must not reach it.
    if (!isRunning()) return setTypeEnd();
    EditTextManager::getInstance().showEditText(*this, editArea(), field_.value, editStyle());
}

void EditText::setTypeEnd() {
    if (!std::exchange(typing_, false)) return;
    setShownWhileTyping(true);
    report(EditTextEventType::Ended);
}

void EditText::report(EditTextEventType event) {
    if (const auto listener = listener_) listener(event);
}

void EditText::onExit() {
    EditTextManager::getInstance().removeTarget(*this);
    ScrollView::onExit();
}

void EditText::readOptions(LayoutOptions& options) {
    constexpr std::array kFilters{EditTextFilterType::None, EditTextFilterType::Digits, EditTextFilterType::Decimal};
    if (const auto filter = options.choice<std::size_t>("filter", {"none", "digits", "decimal"})) {
        field_.filter = kFilters[*filter];
    }
    if (const auto across = options.choice<HorizontalAlignment>("align", {"left", "center", "right"})) {
        label_->setHorizontalAlignment(*across);
    }
    if (const auto down = options.choice<VerticalAlignment>("valign", {"top", "center", "bottom"})) {
        label_->setVerticalAlignment(*down);
    }
    if (const auto points = options.number("size")) label_->setFontSize(*points);
    field_.multiLine = options.flag("multiLine").value_or(field_.multiLine);
    field_.maxLength = options.integer("maxLength").value_or(field_.maxLength);
    field_.hintColor = options.color("placeHolderColor").value_or(field_.hintColor).rgb();
    setDefaultText(options.text("placeHolder").value_or(""));
}

void EditText::copyFrom(const Node& source) {
    ScrollView::copyFrom(source);
    field_ = static_cast<const EditText&>(source).field_;
}
