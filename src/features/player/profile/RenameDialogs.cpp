/*
 * Runs the two renaming dialogs on one shared name field. bindName() wires the field, the confirm
 * button and a half-second timer; on each round updateCheckName() applies the local name rule and,
 * when the name is new, asks the server whether it is taken. Confirming sends the typed name, and
 * the reply closes the dialog. The first naming adds a pause between server checks, and the later
 * one lets its GoodsOffer decide whether confirm or buy is shown.
 */
#include "features/player/profile/RenameDialogs.h"

#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "protocol/User.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
namespace User = VTProtocol::User;

// Lets bindName() serve two layouts that nest the same widgets differently. The box path must end
// in a slash, because child names are appended to it directly.
struct NamePaths {
    const char* confirm;
    const char* notice;
    /// The field's box, with its clear button.
    const char* box;
};

namespace {

constexpr int kRenameGid = 63;
constexpr int kLongestName = 15;
constexpr float kNameFontSize = 20;
constexpr float kCheckEvery = 0.5f;
/// The first naming asks the server at most once in this many seconds.
constexpr double kCheckPause = 1.0;
constexpr int kShortestName = 3;
constexpr int kCheckUserName = 1;
constexpr Color3 kTaken{175, 5, 19};
constexpr Color3 kFree{2, 118, 3};
constexpr NamePaths kFirstNaming{"panel_content/panel_confirm/btn_confirm",
                                 "panel_content/panel_input/text_notification",
                                 "panel_content/panel_input/panel_input/"};
constexpr NamePaths kLaterNaming{"btn_confirm", "text_notification", "panel_input/"};

}  // namespace

// The length is counted in characters, not bytes, so a three-character name in a multibyte script
// passes while "Al" does not.
bool profile::isNameAcceptable(std::string_view typed, std::string_view current) {
    return typed != current && StringUtil::countUTF8(typed) >= kShortestName;
}

std::string RenameDialog::typedName() const {
    return std::string(field_->getStringValue());
}

void RenameDialog::typeName(std::string_view name) {
    field_->setText(name, true);
}

// Must run from a subclass's bind() before anything uses field_, which is null until then;
// typedName() and typeName() dereference it unchecked.
void RenameDialog::bindName(const NamePaths& paths) {
    confirm_ = paths.confirm;
    notice_ = paths.notice;
    child<Label>(notice_);
    const std::string box = paths.box;
    field_ = require<EditText>();
    Widget* place = child(box + "panel_content");
    field_->setParentRect(place);
    place->addChild(field_);
    field_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kLongestName,
                    EditTextFilterType::None, EditTextIMEOption::Done);
    field_->setFontSize(kNameFontSize);
    field_->addTextChangedEvent([this](EditTextEventType) {
        std::string text(field_->getStringValue());
        StringUtil::trim(text);
        // Writing back only when trimming changed something lets the handler settle: text already
        // trimmed is not set again, even if setText() raises another change event.
        if (text != field_->getStringValue()) field_->setText(text);
    });
    field_->setText(playerStore().user.name);
    onTap(box + "btn_clear", [this] { field_->setText(""); });
    closeOn("panel_header/btn_close");
    onTap(confirm_, [this] { rename(); });
    // The field starts with the current name, which is not acceptable, so confirm stays off until
    // a check finds a different one.
    setUsable(confirm_, false);
    schedule("check_name", kCheckEvery, [this](float) { updateCheckName(); });
}

void RenameDialog::updateCheckName() {
    const std::string name = typedName();
    const bool acceptable = profile::isNameAcceptable(name, playerStore().user.name);
    setShown(notice_, acceptable);
    setUsable(confirm_, acceptable);
    // mayCheckNow() has to stay last: the first naming's override records the time when it agrees,
    // so calling it for a name that is then skipped would use up the pause without a request.
    if (!acceptable || name.empty() || name == lastChecked_ || !mayCheckNow()) return;
    // Remembered before the reply, so that the following rounds do not send the same name again
    // while the answer is on its way.
    lastChecked_ = name;
    request(User::CheckNameExistRequest{.checkType = kCheckUserName, .checkName = name},
            [this](const User::CheckNameExistRespons& reply) {
                // The answer changes only the notice's colour and text; the confirm button depends
                // on the local rule alone.
                const bool taken = reply.duplicate == 1;
                setTextColor(notice_, taken ? kTaken : kFree);
                setText(notice_,
                        tr(taken ? "main_info_change_name_name_notqualify" : "main_info_change_name_name_qualify"));
            });
}

void RenameDialog::rename() {
    request(User::ChangeUserNameRequest{.newName = typedName()},
            [this](const User::ChangeUserNameResponse&) { hideDialog(); });
}

ChangeUserNameDialog::ChangeUserNameDialog()
    : RenameDialog(DialogType::ChangeUserNameDialog,
                   "KarthaneUI/game_main_ui_info_dlg_user_first_change_name_dialog.json",
                   DialogMotion::slide(DialogSlideDirection::Right)) {}

void ChangeUserNameDialog::bind() {
    bindName(kFirstNaming);
}

// Resets the field to the current name on each showing. A mandatory naming hides the close button
// together with its background, and isBackable() refuses the back action as well.
void ChangeUserNameDialog::prepareShow(bool bindAfter, bool mandatory) {
    bindAfter_ = bindAfter;
    mandatory_ = mandatory;
    typeName(playerStore().user.name);
    setShown("panel_header/imageview_close_bg_0", !mandatory);
    setShown("panel_header/btn_close", !mandatory);
}

bool ChangeUserNameDialog::mayCheckNow() {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    // Times are whole seconds and the comparison includes equality: after a check at 100, one at
    // 101 is refused and one at 102 passes. A refused name is not stored in lastChecked_, so a
    // later round tries it again.
    if (lastCheck_ && static_cast<double>(now - *lastCheck_) <= kCheckPause) return false;
    lastCheck_ = now;
    return true;
}

void ChangeUserNameDialog::onHideDidEnd() {
    if (bindAfter_) startBindPlatformGame();
    RenameDialog::onHideDidEnd();
}

ChangeAfterUserNameDialog::ChangeAfterUserNameDialog()
    : RenameDialog(DialogType::ChangeAfterUserNameDialog,
                   "KarthaneUI/game_main_ui_info_dlg_user_change_name_dialog.json"),
      item_(kRenameGid, [this](const GoodsOffer& item) { show(item); }) {}

void ChangeAfterUserNameDialog::bind() {
    bindName(kLaterNaming);
    child<Label>("imageview_content_bg/imageview_own_bg/text_own_count");
    child<Label>("imageview_content_bg/text_requirement");
    // The layout is the one that heroes and cities are renamed with, each under a title of its own.
    setText("label_change_username", tr("main_info_change_name_title"));
    onTap("btn_buy", [this] { item_.buy(); });
    // Both buttons stay hidden until show() knows whether the item is owned.
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
}

void ChangeAfterUserNameDialog::prepareShow() {
    typeName(playerStore().user.name);
    GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_content_bg/imageview_goods_icon"), kRenameGid);
    item_.refresh();
}

// Owning the item shows confirm, lacking it shows buy, never both. Without an offer the price
// label keeps its former text.
void ChangeAfterUserNameDialog::show(const GoodsOffer& item) {
    const MemGood& good = item.good();
    setText("imageview_content_bg/text_requirement", tr("goods_special_txt_use") + " " + good.name + " x 1");
    setText("imageview_content_bg/imageview_own_bg/text_own_count", StringUtil::formatIntWithComma(good.count));
    setShown("btn_buy", !item.isOwned());
    setShown("btn_confirm", item.isOwned());
    // Applies the name rule at once, so the button just shown need not wait up to half a second
    // for the next check.
    if (item.isOwned()) setUsable("btn_confirm", profile::isNameAcceptable(typedName(), playerStore().user.name));
    if (item.offer())
        setText("btn_buy/imageview_cost/lbl_cost", StringUtil::formatIntWithComma(item.offer()->oriPrice));
}
