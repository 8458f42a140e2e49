#pragma once

#include "ui/dialog/PopupDialog.h"

/// Says that there is no network or that the server stays silent, and offers to try again.
class LoginConnectFailDialog : public PopupDialog {
public:
    LoginConnectFailDialog();

protected:
    void bind() override;
};
