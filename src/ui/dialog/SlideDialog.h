#pragma once

#include "ui/dialog/BaseDialog.h"

enum class DialogSlideDirection { Right, Left, Bottom, Top };

/// A dialog that slides in from an edge of the screen, the bottom unless told otherwise, and back out.
class SlideDialog : public BaseDialog {
public:
    using BaseDialog::BaseDialog;

protected:
    void setSlideDirection(DialogSlideDirection edge, float seconds = kDefaultSeconds);

    engine::Action* showAnimation() override;
    engine::Action* hideAnimation() override;

private:
    static constexpr float kDefaultSeconds = 0.5f;

    engine::Vec2 offScreenPosition() const;

    DialogSlideDirection edge_ = DialogSlideDirection::Bottom;
    float seconds_ = kDefaultSeconds;
};
