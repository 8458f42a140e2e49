/*
 * Puts a text field into the warning box and lets the OK button's check pass only for the typed
 * word. `confirm` compares the text and hands a match to the base class's `answer`, which calls
 * back and hides; anything else shows a toast.
 */
#include "ui/dialog/DiscardCityWarningDialog.h"

#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr std::string_view kWord = "DELETE";
constexpr float kFontSize = 30;

}  // namespace

DiscardCityWarningDialog::DiscardCityWarningDialog()
    : CommonWarningDialog("KarthaneUI/switchcity_dialog_discard_warning_dialog.json") {}

void DiscardCityWarningDialog::bind() {
    CommonWarningDialog::bind();
    Widget* place = child("img_back/img_edit_back/pnl_edit");
    input_ = require<EditText>();
    input_->setParentRect(place);
    // The word is typed in letters, so the field filters nothing: a number filter would refuse them.
    input_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, static_cast<int>(kWord.size()),
                    EditTextFilterType::None, EditTextIMEOption::Plain);
    input_->setFontSize(kFontSize);
    place->addChild(input_);
    onTap("img_back/btn_ok", [this] { confirm(); });
}

// Empty until `bind` has made the field, which `isConfirmWord` refuses.
std::string DiscardCityWarningDialog::getEnteredText() const {
    return input_ ? input_->getStringValue() : std::string();
}

bool DiscardCityWarningDialog::isConfirmWord(std::string_view text) {
    // Equal lengths also keep the index within `kWord` below. Spaces are not trimmed, so "DELETE "
    // with its 7 characters fails.
    if (text.size() != kWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a to z are raised, independent of the locale: 'd' - 'a' + 'A' gives 'D', so
        // "Delete" passes.
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != kWord[i]) return false;
    }
    return true;
}

void DiscardCityWarningDialog::confirm() {
    if (isConfirmWord(getEnteredText())) {
        answer(warning().onConfirm);
        return;
    }
    showToast(ToastType::Fail, tr("common_ui_delete_something_enter_des"));
}

DiscardCityWarningDialog* showTypedWarning(const Node& owner, Warning warning) {
    return openDialog<DiscardCityWarningDialog>(owner, std::move(warning));
}
