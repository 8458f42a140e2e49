#pragma once

#include "ui/dialog/PopupDialog.h"

/// Says that the login failed for a reason that has no dialog of its own, and offers to try again.
class CommonLoginFailDialog : public PopupDialog {
public:
    CommonLoginFailDialog();

protected:
    void bind() override;
};
