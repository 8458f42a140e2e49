#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"

/// A warning for what cannot be undone: it confirms only when the player has typed DELETE, in any case. A wrong word
/// keeps it open with a toast.
class DiscardCityWarningDialog : public CommonWarningDialog {
public:
    DiscardCityWarningDialog();

    std::string getEnteredText() const;
    /// Whether the typed text is the word, ASCII letters in any case.
    static bool isConfirmWord(std::string_view text);

protected:
    void bind() override;

private:
    void confirm();

    EditText* input_ = nullptr;
};

/// `showTypedWarning(*this, {.title = ..., .content = ..., .onConfirm = ...})`.
DiscardCityWarningDialog* showTypedWarning(const engine::Node& owner, Warning warning);
