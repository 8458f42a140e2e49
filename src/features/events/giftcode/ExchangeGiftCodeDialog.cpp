/*
 * Shows a field for a gift code and a text of questions and answers whose links can be tapped.
 * bind sets up everything, and use sends what the field holds at the moment of the tap. The dialog
 * stays open after a reply, so another code can be entered.
 */
#include "features/events/giftcode/ExchangeGiftCodeDialog.h"

#include "engine/text/TextNode.h"
#include "engine/widgets/Label.h"
#include "platform/SupportPlatform.h"
#include "protocol/Event.h"
#include "routes/Toast.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFontSize = 22;

}  // namespace

ExchangeGiftCodeDialog::ExchangeGiftCodeDialog()
    : BaseDialog(DialogType::ExchangeGiftCodeDialog, "KarthaneUI/game_main_ui_exchange_gift_code_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left, kSlideSeconds)) {}

void ExchangeGiftCodeDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("exchange_gift_code_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    code_ = require<EditText>();
    code_->setName("edit_code");
    code_->setParentRect(child("img_metal_border/code_pnl_back/panel_invite_code"));
    // The length is limited here, at typing; use does not check it again.
    code_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kMaxCharacters);
    code_->setFontSize(kFontSize);
    code_->setDefaultText(tr("exchange_gift_code_enter_code_default"));
    // The questions and answers may point to pages of the realm, which open in the browser.
    auto* questions = child<Label>("lbl_qa");
    questions->setMarkupEnabled(true);
    questions->setTouchEnabled(true);
    questions->setTapListener([questions] {
        // The touch is matched against the laid-out text. A tap beside a link finds none, and
        // nothing opens.
        if (const std::string* link = questions->textNode()->linkAt(questions->lastTouch().location))
            SupportPlatform::openLinkInBrowser(*link);
    });
    questions->setText(tr("exchange_gift_code_qa_zk"));
    onTap("img_metal_border/btn_use", [this] { use(); });
    onTap("img_metal_border/code_pnl_back/btn_clear", [this] { code_->setText(""); });
}

void ExchangeGiftCodeDialog::use() {
    const std::string& code = code_->getStringValue();
    // The only check made on this side. A code of any other form goes to the server as typed.
    if (code.empty()) {
        showToast(ToastType::Fail, tr("exchange_gift_code_cannot_null_code"));
        return;
    }
    // The callback only shows a toast; the field keeps its text until it is cleared or edited.
    request(VTProtocol::Event::SendExchangeGiftCodeRequest{.code = code},
            [] { showToast(ToastType::Success, tr("exchange_gift_code_toast_success")); });
}
