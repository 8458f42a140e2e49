#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"
#include "util/LocalizationManager.h"

/// One language of the list, ticked when chosen.
class LanguageSelectItem : public GameWidget {
public:
    LanguageSelectItem() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_language_item.json") {}

    void prepareShow(LanguageZoneType language);
    LanguageZoneType getLanguageZoneType() const { return language_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void addLanguageSelectEventListener(std::function<void(LanguageSelectItem&)> listener) {
        listener_ = std::move(listener);
    }

protected:
    void bind() override;

private:
    LanguageZoneType language_ = LanguageZoneType::English;
    bool selected_ = false;
    std::function<void(LanguageSelectItem&)> listener_;
};

/// A list of languages, one of which is chosen, and a confirm button. What the choice is for is the deriving
/// dialog's: it fills the list and answers the confirm button.
class SelectLanguageDialog : public SlideDialog {
public:
    SelectLanguageDialog();

    /// Only that row is ticked.
    void onLanguageSelect(LanguageSelectItem& row);
    void setLanguageZoneSelected(LanguageZoneType language);
    /// The first ticked row's, if any.
    std::optional<LanguageZoneType> selectedLanguage() const;
    const std::vector<LanguageSelectItem*>& rows() const { return rows_; }

protected:
    void bind() override;
    /// Fills the list with these languages, in this order.
    void setLanguages(const std::vector<LanguageZoneType>& languages);
    virtual void onConfirm() = 0;

private:
    std::vector<LanguageSelectItem*> rows_;
    engine::Widget* list_ = nullptr;
};
