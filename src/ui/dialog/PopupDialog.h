#pragma once

#include <optional>

#include "ui/dialog/BaseDialog.h"

/// A dialog that grows out of a point of the screen, its centre unless told otherwise, and shrinks back into it.
class PopupDialog : public BaseDialog {
public:
    using BaseDialog::BaseDialog;

    /// In world points. To be set before the dialog is shown.
    void setEnterAnimateOriginPosition(engine::Vec2 origin) { origin_ = origin; }

protected:
    void setAnimationSeconds(float seconds) { seconds_ = seconds; }

    engine::Action* showAnimation() override;
    engine::Action* hideAnimation() override;

private:
    engine::Vec2 origin() const;

    std::optional<engine::Vec2> origin_;
    float seconds_ = 0.2f;
};
