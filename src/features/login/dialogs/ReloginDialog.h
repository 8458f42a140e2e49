#pragma once

#include "ui/dialog/SlideDialog.h"
#include "ui/widgets/input/EditText.h"

/// A bare e-mail login to the last server.
class ReloginDialog : public SlideDialog {
public:
    ReloginDialog();

protected:
    void bind() override;

private:
    void logIn();

    EditText* email_ = nullptr;
    EditText* password_ = nullptr;
};
