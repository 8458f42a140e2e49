#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/input/EditText.h"

/// The choice of an account: by e-mail and password, through Facebook or Google Play, or a new one.
class LoginDialog : public BaseDialog {
public:
    LoginDialog();

    /// Takes every other dialog off the screen first.
    static void openAlone();

protected:
    void bind() override;

private:
    void logInByEmail();
    void setButtonsUsable(bool usable);

    EditText* email_ = nullptr;
    EditText* password_ = nullptr;
};
