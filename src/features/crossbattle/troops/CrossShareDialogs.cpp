/*
 * Holds two dialogs of the cross-server battle: a card with a player's name, score and rank, and a
 * form that shares something with a comment. The card asks the server for its data by the player's
 * id and fills its labels when the reply comes. The form keeps what is to be shared from
 * prepareShow until the button is tapped, then sends it with the text as it stands in the input.
 */
#include "features/crossbattle/troops/CrossShareDialogs.h"

#include "engine/widgets/Label.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "protocol/CrossBattle.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr float kCaptionGap = 5;
constexpr int kLongestComment = 140;
constexpr float kCommentSize = 25;

/// Puts a value 5 points after the end of its caption.
void placeAfter(Widget* caption, Widget* value) {
    LayoutUtil::layoutBeside(*value, *caption, LayoutUtil::kRight, {kCaptionGap, 0});
}

}  // namespace

// ---- A player's card

CrossBattleUserInfoDialog::CrossBattleUserInfoDialog()
    : BaseDialog(DialogType::CrossBattleUserInfoDialog, "KarthaneUI/game_cross_battle_userinfo_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void CrossBattleUserInfoDialog::bind() {
    closeOn("img_back/btn_close");
    closeOn("img_back/btn_close_big");
    child("img_back/lbl_name");
    // The values are placed here once; refresh changes their texts and leaves the layout alone.
    placeAfter(child("img_back/lbl_score_title"), child("img_back/lbl_score"));
    placeAfter(child("img_back/lbl_rank_title"), child("img_back/lbl_rank"));
}

// The labels keep the layout's own texts until the reply arrives.
void CrossBattleUserInfoDialog::prepareShow(int crossUserId) {
    crossUserId_ = crossUserId;
    request(CrossBattle::GetUserInfoShowRequest{.cuid = crossUserId},
            [this](const CrossBattle::GetUserInfoShowRespons& reply) {
                user_ = reply.userInfo;
                refresh();
            });
}

// The score is grouped, so 1234567 reads 1,234,567, while the rank is written as plain digits.
void CrossBattleUserInfoDialog::refresh() {
    setText("img_back/lbl_name", crossTroops::cardName(user_.server_id, user_.name));
    setText("img_back/lbl_score", StringUtil::formatIntWithComma(user_.battleScore));
    setText("img_back/lbl_rank", std::to_string(user_.myRank));
}

// ---- Sharing

CrossBattleShareDialog::CrossBattleShareDialog()
    : BaseDialog(DialogType::CrossBattleShareDialog, "KarthaneUI/game_cross_battle_share_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

// Creates the input and fits it to the panel that the layout reserves for it. This has to run
// before prepareShow and share, which use input_ without a check.
void CrossBattleShareDialog::bind() {
    closeOn("img_back/btn_close");
    child("img_back/lbl_des");
    input_ = require<EditText>();
    input_->setParentRect(child("img_back/img_input/pnl_input"));
    input_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Top, true, kLongestComment, EditTextFilterType::None,
                    EditTextIMEOption::Done);
    input_->setFontSize(kCommentSize);
    input_->setDefaultText(tr("cross_share_hint"));
    onTap("img_back/btn_share", [this] { share(); });
}

// The text given is only a start: it fills the input, and the player can change it before sharing.
void CrossBattleShareDialog::prepareShow(ChatShareType shareType, std::int64_t shareId, const std::string& text) {
    shareType_ = shareType;
    shareId_ = shareId;
    input_->setText(text);
}

// Reads the input at the tap, so the player's edits are what is sent. The dialog hides in the
// reply's handler and not at the tap, so it stays open with its text until the server has
// answered.
void CrossBattleShareDialog::share() {
    request(CrossBattle::CrossServerShareEthRequest{.shareType = shareType_,
                                                    .shareId = shareId_,
                                                    .inviteContent = input_->getStringValue(),
                                                    .channel = ChatChannelType::CrossServer},
            [this] { hideDialog(); });
}
