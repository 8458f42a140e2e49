#pragma once

#include "ui/dialog/BaseDialog.h"

/// Says that the login failed for a reason that has no dialog of its own, and offers to try again.
class CommonLoginFailDialog : public BaseDialog {
public:
    CommonLoginFailDialog();

protected:
    void bind() override;
};
