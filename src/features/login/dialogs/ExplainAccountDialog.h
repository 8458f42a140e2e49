#pragma once

#include "ui/dialog/BaseDialog.h"

/// Explains, when the shell asks for it, why the game wants to see the device's accounts.
class ExplainAccountDialog : public BaseDialog {
public:
    ExplainAccountDialog();

protected:
    void bind() override;
};
