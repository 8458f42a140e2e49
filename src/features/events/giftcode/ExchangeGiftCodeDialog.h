#pragma once

#include "ui/dialog/SlideDialog.h"

class EditText;

/// Takes a gift code handed out outside the game and sends it; the server's own messages bring what it gives.
class ExchangeGiftCodeDialog : public SlideDialog {
public:
    static constexpr int kMaxCharacters = 30;

    ExchangeGiftCodeDialog();

protected:
    void bind() override;

private:
    void use();

    EditText* code_ = nullptr;
};
