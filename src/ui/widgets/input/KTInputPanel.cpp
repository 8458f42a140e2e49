#include "ui/widgets/input/KTInputPanel.h"

#include <limits>

#include "app/events/App.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kFontSize = 24;
constexpr std::string_view kCursor = "|";
constexpr std::string_view kBlinkTimer = "blink";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view leadingDecimal(std::string_view text) {
    bool point = false;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '.' && !point) {
            point = true;
        } else if (!isDigit(c)) {
            break;
        }
    }
    return text.substr(0, end);
}

bool fitsAnInt(std::string_view digits) {
    std::int64_t number = 0;
    for (const char c : digits) {
        number = number * 10 + (c - '0');
        if (number > std::numeric_limits<int>::max()) return false;
    }
    return true;
}

std::string leadingInteger(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) ++end;
    while (!fitsAnInt(text.substr(0, end))) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

std::string applyInputFilter(KTInputFilter filter, std::string_view text) {
    switch (filter) {
        case KTInputFilter::Decimal: return std::string(leadingDecimal(text));
        case KTInputFilter::Integer: return leadingInteger(text);
        case KTInputFilter::None: break;
    }
    return std::string(text);
}

void KTInputPanel::bind() {
    setTouchEnabled(true);
    label_ = require<Label>();
    label_->setName("lbl_text");
    label_->setWrap(false);
    label_->setFontSize(kFontSize);
    label_->setAnchorPoint({0, 0.5f});
    addChild(label_);
    cursor_ = require<Label>(kCursor);
    cursor_->setName("lbl_cursor");
    cursor_->setFontSize(kFontSize);
    cursor_->setAnchorPoint({0, 0.5f});
    cursor_->setVisible(false);
    addChild(cursor_);
    listen<LogicTriggerEvent::TextInputClosed>([this] { closeKeyboard(); });
    refresh();
}

void KTInputPanel::setText(std::string_view text) {
    std::string kept = applyInputFilter(filter_, text);
    if (maxLength_ > 0) kept = std::string(utf8::prefix(kept, static_cast<std::size_t>(maxLength_)));
    text_ = std::move(kept);
    refresh();
}

void KTInputPanel::setDefaultText(std::string_view text) {
    defaultText_ = text;
    refresh();
}

void KTInputPanel::setFilter(KTInputFilter filter) {
    filter_ = filter;
    setText(text_);
}

void KTInputPanel::setMaxLength(int characters) {
    maxLength_ = std::max(characters, 0);
    setText(text_);
}

void KTInputPanel::setFontSize(float points) {
    label_->setFontSize(points);
    cursor_->setFontSize(points);
    refresh();
}

void KTInputPanel::setTextColor(Color3 color) {
    textColor_ = color;
    refresh();
}

void KTInputPanel::openKeyboard() {
    Director::get().textInput().attach(this, stageLifetime());
}

void KTInputPanel::closeKeyboard() {
    Director::get().textInput().detach(this);
}

void KTInputPanel::fireTouchEvent(TouchEvent event) {
    if (event == TouchEvent::Ended) openKeyboard();
    GameWidget::fireTouchEvent(event);
}

void KTInputPanel::onExit() {
    closeKeyboard();
    GameWidget::onExit();
}

void KTInputPanel::onInsertText(std::string_view typed) {
    const std::string_view line = typed.substr(0, typed.find('\n'));
    take(text_ + std::string(line), Event::Inserted);
    if (line.size() < typed.size()) closeKeyboard();
}

void KTInputPanel::onDeleteBackward() {
    if (!text_.empty()) take(utf8::prefix(text_, utf8::length(text_) - 1), Event::Deleted);
}

void KTInputPanel::onInputAttached() {
    typing_ = true;
    cursor_->setVisible(true);
    schedule(kBlinkTimer, kBlinkSeconds, [this](float) { cursor_->setVisible(!cursor_->isVisible()); });
    report(Event::Attached);
}

void KTInputPanel::onInputDetached() {
    typing_ = false;
    unschedule(kBlinkTimer);
    cursor_->setVisible(false);
    report(Event::Detached);
}

void KTInputPanel::take(std::string_view text, Event event) {
    const std::string before = text_;
    setText(text);
    if (text_ != before) report(event);
}

void KTInputPanel::report(Event event) {
    refresh();
    if (const auto listener = listener_) listener(*this, event);
}

void KTInputPanel::refresh() {
    if (!label_) return;
    const bool showsDefault = text_.empty() && !typing_;
    label_->setText(showsDefault ? defaultText_ : text_);
    label_->setColor(showsDefault ? Color3(128, 128, 128) : textColor_);
    cursor_->setColor(textColor_);
    const float middle = size().height / 2;
    label_->setPosition({0, middle});
    cursor_->setPosition({text_.empty() ? 0 : label_->textSize().width, middle});
}

void KTInputPanel::copyFrom(const Node& source) {
    GameWidget::copyFrom(source);
    const auto& other = static_cast<const KTInputPanel&>(source);
    text_ = other.text_;
    defaultText_ = other.defaultText_;
    textColor_ = other.textColor_;
    filter_ = other.filter_;
    maxLength_ = other.maxLength_;
    refresh();
}
