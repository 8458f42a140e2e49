#pragma once

#include "ui/dialog/PopupDialog.h"

/// Explains, when the shell asks for it, why the game wants to see the device's accounts.
class ExplainAccountDialog : public PopupDialog {
public:
    ExplainAccountDialog();

protected:
    void bind() override;
};
