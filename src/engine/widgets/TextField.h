#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/TextInput.h"
#include "engine/widgets/Label.h"

namespace engine {

/// One line of text that takes the keyboard when it is tapped, and gives it back on return.
class TextField : public Widget, private TextInputReceiver {
public:
    enum class Event { Attached = 0, Detached = 1, Inserted = 2, Deleted = 3 };

    TextField();

    const std::string& text() const { return field_.text; }
    /// Cut to the maximum length. Does not call the listener.
    void setText(std::string_view text);
    /// Shown while there is no text.
    void setPlaceHolder(std::string_view text);
    void setTextColor(Color3 color);
    void setPlaceHolderColor(Color3 color);
    /// In characters; 0 is no limit.
    void setMaxLength(size_t characters);
    /// Shows a dot for each character.
    void setPasswordEnabled(bool enabled);
    /// For the font and the alignment. The field sets its text, colour and size.
    Label* label() const { return label_; }
    /// Lets a tap count in a box of this size around the centre too.
    void setTouchSize(Size size) { field_.touchSize = size; }

    void setEditListener(std::function<void(Event)> listener) { listener_ = std::move(listener); }
    void attachKeyboard();
    void detachKeyboard();

    Size naturalSize() const override { return label_->textSize(); }
    bool hitTest(Vec2 world) const override;
    void fireTouchEvent(TouchEvent event) override;
    void onExit() override;

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    struct Field {
        std::string text;
        std::string placeHolder;
        Color3 textColor;
        Color3 placeHolderColor{128, 128, 128};
        size_t maxLength = 0;
        bool password = false;
        Size touchSize;
    };

    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onInputAttached() override { report(Event::Attached); }
    void onInputDetached() override { report(Event::Detached); }

    void report(Event event);
    void refreshLabel();

    Label* const label_ = addRenderer(create<Label>(), "label");
    Field field_;
    std::function<void(Event)> listener_;
    bool typing_ = false;
};

}  // namespace engine
