#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/TextInput.h"
#include "ui/GameWidget.h"

namespace engine {
class Label;
}

/// What a typed text is cut down to.
enum class KTInputFilter {
    None = 0,
    /// Digits with at most one point: the text up to the first character that is neither.
    Decimal = 1,
    /// A whole number that fits an int: the leading digits, less any that would make it too large.
    Integer = 2,
};

/// The text that `filter` keeps of `text`.
std::string applyInputFilter(KTInputFilter filter, std::string_view text);

/// A text that the game draws itself and that takes the keyboard when it is tapped, with a blinking cursor while it
/// has it. Each change is filtered and cut to the maximum length.
class KTInputPanel : public GameWidget, private engine::TextInputReceiver {
public:
    enum class Event { Attached = 0, Detached = 1, Inserted = 2, Deleted = 3 };
    using Listener = std::function<void(KTInputPanel& panel, Event event)>;

    static constexpr std::string_view kDefaultText = " Default";

    const std::string& getText() const { return text_; }
    /// Filtered and cut like typing, but calls no listener.
    void setText(std::string_view text);
    /// Shown while there is no text.
    void setDefaultText(std::string_view text);
    void setFilter(KTInputFilter filter);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters);
    void setFontSize(float points);
    void setTextColor(engine::Color3 color);
    void setInputListener(Listener listener) { listener_ = std::move(listener); }

    void openKeyboard();
    void closeKeyboard();
    bool isTyping() const { return typing_; }

    void fireTouchEvent(engine::TouchEvent event) override;
    void onExit() override;

protected:
    void bind() override;
    void onSizeChanged() override { refresh(); }
    void copyFrom(const Node& source) override;

private:
    void onInsertText(std::string_view typed) override;
    void onDeleteBackward() override;
    void onInputAttached() override;
    void onInputDetached() override;

    void take(std::string_view text, Event event);
    void report(Event event);
    void refresh();

    engine::Label* label_ = nullptr;
    engine::Label* cursor_ = nullptr;
    Listener listener_;
    std::string text_;
    std::string defaultText_{kDefaultText};
    engine::Color3 textColor_ = engine::kBlack;
    KTInputFilter filter_ = KTInputFilter::None;
    int maxLength_ = 0;
    bool typing_ = false;
};
