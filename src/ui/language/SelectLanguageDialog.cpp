/*
 * Shows languages as a list with a single choice and translates between rows and languages. The
 * deriving dialog fills the list after bind(), which creates it.
 */
#include "ui/language/SelectLanguageDialog.h"

#include <algorithm>

#include "engine/widgets/ListView.h"
#include "ui/dialog/types/Player.h"

using namespace engine;

SelectLanguageDialog::SelectLanguageDialog()
    : SettingPage(DialogType::SelectLanguageDialog, "KarthaneUI/game_main_ui_setting_dialog_language_dialog.json",
                  {.title = "setting_language_dialog_title"}) {}

void SelectLanguageDialog::bind() {
    SettingPage::bind();
    choices_.emplace(child<ListView>("list_language"), "KarthaneUI/game_main_ui_setting_dialog_language_item.json");
    onTap("btn_confirm", [this] { onConfirm(); });
}

void SelectLanguageDialog::setLanguages(const std::vector<LanguageZoneType>& languages) {
    // Row numbers index this copy, so it must keep the order of the labels.
    languages_ = languages;
    std::vector<std::string> labels;
    for (const LanguageZoneType language : languages) {
        labels.push_back(tr("setting_language_" + LocalizationManager::getLocaleString(language)));
    }
    choices_->setChoices(labels);
}

void SelectLanguageDialog::setLanguageZoneSelected(LanguageZoneType language) {
    const auto row = std::ranges::find(languages_, language);
    // A language that is not in the list clears the choice.
    choices_->select(row == languages_.end() ? std::nullopt : std::optional<std::size_t>(row - languages_.begin()));
}

std::optional<LanguageZoneType> SelectLanguageDialog::selectedLanguage() const {
    const auto row = choices_->selected();
    // Besides no choice, a row beyond the stored languages also gives nothing, which keeps the
    // index below in range.
    if (!row || *row >= languages_.size()) return std::nullopt;
    return languages_[*row];
}
