#pragma once

#include "ui/dialog/BaseDialog.h"

class EditText;

/// Takes a gift code handed out outside the game and sends it; the server's own messages bring what it gives.
class ExchangeGiftCodeDialog : public BaseDialog {
public:
    static constexpr int kMaxCharacters = 30;

    ExchangeGiftCodeDialog();

protected:
    void bind() override;

private:
    void use();

    EditText* code_ = nullptr;
};
