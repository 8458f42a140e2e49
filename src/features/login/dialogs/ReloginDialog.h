#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/input/EditText.h"

/// A bare e-mail login to the last server.
class ReloginDialog : public BaseDialog {
public:
    ReloginDialog();

protected:
    void bind() override;

private:
    void logIn();

    EditText* email_ = nullptr;
    EditText* password_ = nullptr;
};
