#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "routes/Toast.h"
#include "ui/GameWidget.h"

/// A short message with an icon, which rises from the bottom of the screen, stays a moment and fades. Show one with
/// `showToast`.
class Toast : public GameWidget {
public:
    Toast();

    void prepareShow(ToastType type, const std::string& text);
    ToastType type() const { return type_; }
    const std::string& text() const { return message_->text(); }

protected:
    void bind() override;

private:
    void fitToText();
    void startAnimate();

    ToastType type_ = ToastType::Success;
    engine::Widget* back_ = nullptr;
    engine::Label* message_ = nullptr;
};
