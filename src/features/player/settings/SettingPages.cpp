/*
 * Lets the player choose a language, choose the subject of a message, or confirm a logout. None of
 * these dialogs finishes the work itself: the language goes out as an event, the subject goes to
 * the platform's mail call, and the logout hands over to the logon scene. The two choice pages
 * fill their lists before selecting a row, since a selection needs its row to exist.
 */
#include "features/player/settings/SettingPages.h"

#include "app/events/App.h"
#include "engine/widgets/ListView.h"
#include "features/player/settings/BindDialogs.h"
#include "net/NetSocketManager.h"
#include "platform/SupportPlatform.h"
#include "routes/Scenes.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "util/BundleData.h"

using namespace engine;

namespace {

using enum LanguageZoneType;

/// Every language but Arabic, in the order of the list, as far as it has its texts.
const std::vector kLanguages{English, SimplifiedChinese, TraditionalChinese, Spanish, French,
                             German,  Italian,           Portuguese,         Russian, Turkish,
                             Korean,  Japanese};

// The order must follow `FeedbackZoneType`, because the tapped row's index is cast to that type.
constexpr std::array kSubjects{"setting_feedback_item_inapp", "setting_feedback_item_id", "setting_feedback_item_bug",
                               "setting_feedback_item_advise", "setting_feedback_item_translation"};

}  // namespace

void SettingLanguageDialog::prepareShow() {
    // A language whose table lacks words would show English under its own name.
    std::vector<LanguageZoneType> offered;
    for (const LanguageZoneType language : kLanguages) {
        if (LocalizationManager::getInstance().hasWholeTable(language)) offered.push_back(language);
    }
    setLanguages(offered);
    setLanguageZoneSelected(LocalizationManager::getInstance().getLocale());
}

void SettingLanguageDialog::onConfirm() {
    // With nothing selected, confirming does nothing. Otherwise only the event goes out, and the
    // language itself is not switched here.
    if (const auto language = selectedLanguage()) trigger<LogicTriggerEvent::LanguageChosen>(*language);
}

FeedbackDialog::FeedbackDialog()
    : SettingPage(DialogType::FeedbackDialog, "KarthaneUI/game_main_ui_setting_dialog_feedback_dialog.json",
                  {.title = "setting_feedback_dialog_title"}) {}

void FeedbackDialog::bind() {
    SettingPage::bind();
    // Built here because it needs the layout's list widget. Until then the optional is empty, so
    // `choices` and `setFeedbackZoneSelected` must not be called before `bind`.
    choices_.emplace(child<ListView>("listview_feedback"),
                     "KarthaneUI/game_main_ui_setting_dialog_feedback_dialog_item_pnl.json");
    choices_->setOnSelect(
        [this](std::size_t subject) { setFeedbackZoneSelected(static_cast<FeedbackZoneType>(subject)); });
    // Reads `subject_` at the moment of the tap, so the mail takes the latest choice.
    onTap("btn_confirm", [this] { SupportPlatform::sendReportEMailAbout(subject_); });
}

void FeedbackDialog::prepareShow() {
    std::vector<std::string> labels;
    for (const char* key : kSubjects) labels.push_back(tr(key));
    choices_->setChoices(labels);
    // Each opening starts again from the first row, which also gives `subject_` a value before the
    // player touches anything.
    setFeedbackZoneSelected(FeedbackZoneType::InApp);
}

void FeedbackDialog::setFeedbackZoneSelected(FeedbackZoneType zone) {
    const auto subject = static_cast<std::size_t>(zone);
    // Checked against the rows really present: with five rows, 4 is the last accepted. A refused
    // value leaves both the selection and `subject_` as they were.
    if (subject >= choices_->rows().size()) return;
    choices_->select(subject);
    // Keeps the translated caption, not its text key, so the subject is passed on in the player's
    // language.
    subject_ = choices_->rows()[subject]->label();
}

LogoutConfirmDialog::LogoutConfirmDialog()
    : BaseDialog(DialogType::LogoutConfirmDialog, "KarthaneUI/game_main_ui_setting_dialog_logout_confirm_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void LogoutConfirmDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_bind", [this] {
        hideDialog();
        openDialog<BindChooseDialog>();
    });
    onTap("img_back/btn_logout", [] {
        // The connection is closed before the scene changes, so the logon scene does not start
        // with the old one still open.
        NetSocketManager::getInstance().close();
        BundleData bundle;
        bundle.addInt(BundleKey::kRelogin, 1);
        ViewController::getInstance().gotoScene(SubSceneType::Logon, bundle);
    });
}
