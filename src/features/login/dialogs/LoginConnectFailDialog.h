#pragma once

#include "ui/dialog/BaseDialog.h"

/// Says that there is no network or that the server stays silent, and offers to try again.
class LoginConnectFailDialog : public BaseDialog {
public:
    LoginConnectFailDialog();

protected:
    void bind() override;
};
