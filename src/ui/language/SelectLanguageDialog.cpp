#include "ui/language/SelectLanguageDialog.h"

#include "engine/widgets/ListView.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"

using namespace engine;

namespace {

constexpr float kDialogHeight = 1060;
constexpr float kAboveBottomBar = 220;

}  // namespace

void LanguageSelectItem::bind() {
    setTouchEnabled(true);
    setTapListener([this] {
        if (listener_) listener_(*this);
    });
}

void LanguageSelectItem::prepareShow(LanguageZoneType language) {
    language_ = language;
    setText("lbl_language", tr("setting_language_" + LocalizationManager::getLocaleString(language)));
    setSelected(false);
}

void LanguageSelectItem::setSelected(bool selected) {
    selected_ = selected;
    setShown("img_selected", selected);
}

SelectLanguageDialog::SelectLanguageDialog()
    : SlideDialog(DialogType::SelectLanguageDialog, "KarthaneUI/game_main_ui_setting_dialog_language_dialog.json",
                  {.needsMask = false}) {}

void SelectLanguageDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    setPositionY(kAboveBottomBar);
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kDialogHeight), -1);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("setting_language_dialog_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    list_ = child<ListView>("list_language");
    onTap("btn_confirm", [this] { onConfirm(); });
}

void SelectLanguageDialog::setLanguages(const std::vector<LanguageZoneType>& languages) {
    auto* list = static_cast<ListView*>(list_);
    list->removeAllItems();
    rows_.clear();
    for (const LanguageZoneType language : languages) {
        auto* row = create<LanguageSelectItem>();
        if (!row) return;
        row->prepareShow(language);
        row->addLanguageSelectEventListener([this](LanguageSelectItem& picked) { onLanguageSelect(picked); });
        list->pushBackItem(row);
        rows_.push_back(row);
    }
}

void SelectLanguageDialog::onLanguageSelect(LanguageSelectItem& row) {
    for (LanguageSelectItem* each : rows_) each->setSelected(each == &row);
}

void SelectLanguageDialog::setLanguageZoneSelected(LanguageZoneType language) {
    for (LanguageSelectItem* each : rows_) each->setSelected(each->getLanguageZoneType() == language);
}

std::optional<LanguageZoneType> SelectLanguageDialog::selectedLanguage() const {
    for (const LanguageSelectItem* each : rows_) {
        if (each->isSelected()) return each->getLanguageZoneType();
    }
    return std::nullopt;
}
