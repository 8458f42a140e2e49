#pragma once

#include <optional>
#include <vector>

#include "ui/dialog/SettingPage.h"
#include "ui/widgets/lists/SingleChoiceList.h"
#include "util/LocalizationManager.h"

/// A row of the languages.
using LanguageSelectItem = SingleChoiceItem;

/// A list of languages, one of which is chosen, and a confirm button. What the choice is for is the deriving
/// dialog's: it fills the list and answers the confirm button.
class SelectLanguageDialog : public SettingPage {
public:
    SelectLanguageDialog();

    /// Only the rows of that language are ticked.
    void setLanguageZoneSelected(LanguageZoneType language);
    /// The first ticked row's, if any.
    std::optional<LanguageZoneType> selectedLanguage() const;
    const std::vector<SingleChoiceItem*>& rows() const { return choices_->rows(); }

protected:
    void bind() override;
    /// Fills the list with these languages, in this order.
    void setLanguages(const std::vector<LanguageZoneType>& languages);
    virtual void onConfirm() = 0;

private:
    std::vector<LanguageZoneType> languages_;
    std::optional<SingleChoiceList> choices_;
};
