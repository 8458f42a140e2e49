#pragma once

#include "ui/dialog/BaseDialog.h"

/// Says that the e-mail address or the password is wrong. However it is closed, it leads back to the choice of account.
class LoginPasswordInvalidDialog : public BaseDialog {
public:
    LoginPasswordInvalidDialog();

protected:
    void bind() override;
    void onHideDidEnd() override;
};
