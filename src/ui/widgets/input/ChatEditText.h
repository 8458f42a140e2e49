#pragma once

#include "ui/widgets/input/EditText.h"

/// The chat's field, which grows upwards with its lines until it has to scroll.
class ChatEditText : public EditText {
public:
    /// Always calls the listener, so that the panel around the field can follow its height.
    void setText(std::string_view text, bool notify = false) override;
    /// Hears how high the text is in the shell's box, in points, as it is typed.
    void setTypedHeightListener(std::function<void(float)> listener) { onTypedHeight_ = std::move(listener); }

    bool isChatInput() const override { return true; }
    void onTypedHeight(float height) override;
    void setContentSize(engine::Size size) override;

protected:
    engine::Rect editArea() const override;

private:
    std::function<void(float)> onTypedHeight_;
    /// The height that the field was given, which is its least.
    float restingHeight_ = 0;
};
