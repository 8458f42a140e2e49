#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/input/EditText.h"

/// For developers: a login to any address with any passport.
class TestLoginDialog : public BaseDialog {
public:
    TestLoginDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void setButtonsUsable(bool usable);

    EditText* host_ = nullptr;
    EditText* port_ = nullptr;
    EditText* passport_ = nullptr;
};
