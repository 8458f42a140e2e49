/*
 * Shows the player's invitation code, takes the code of a friend, and lists the rewards for
 * inviting. bind leaves the code parts switched off, prepareShow asks the server for the state,
 * and refresh draws the whole dialog from the stored reply. Using a friend's code replaces the
 * stored invitation and locks the field and button through showUsedCode. The rules open in a small
 * dialog of their own, and sharing goes through the platform's helpers without touching this
 * state.
 */
#include "features/events/invite/InviteFriendDialog.h"

#include "app/settings/LocalStoreManager.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/events/invite/InviteRules.h"
#include "platform/EditTextManager.h"
#include "platform/FacebookManager.h"
#include "platform/SupportPlatform.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/input/EditText.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTitleY = 1182;
constexpr int kMaxCharacters = 15;
constexpr float kFontSize = 22;
constexpr auto kProduct = "Valtorre";
constexpr auto kUse = "img_metal_border/btn_use";
constexpr auto kMyCode = "lbl_my_code";
constexpr auto kMyCodeTitle = "lbl_my_code_title";
constexpr auto kNoCode = "lbl_no_code";

// What an invitation shared on Facebook says and shows.
constexpr Setting<std::string> kShareText{"invite_share_description",
                                          "Rule a city, raise heroes and meet other lords in Valtorre. Join me!"};
constexpr Setting<std::string> kShareLink{"invite_share_link", "https://valtorre.example/play"};
constexpr Setting<std::string> kSharePicture{"invite_share_picture", "https://valtorre.example/share.png"};

}  // namespace

// ---- A reward tier

void InviteRewardItem::prepareShow(const MemInviteReward& reward) {
    // A tier without a condition text keeps what the label already holds.
    if (std::string condition = invite::conditionOf(reward); !condition.empty())
        setText("img_reward/lbl_reward_content", condition);
    setText("img_reward/lbl_reward", StringUtil::formatIntWithComma(reward.gold));
}

// ---- The rules

InviteIntroductionDialog::InviteIntroductionDialog()
    : BaseDialog(DialogType::InviteIntroductionDialog, "KarthaneUI/game_main_ui_invite_introduction_dialog.json",
                 DialogMotion::popUp()) {}

void InviteIntroductionDialog::bind() {
    closeOn("btn_close");
    // A tap on the back picture closes the rules as the button does.
    closeOn("img_back");
}

// ---- The invitations

InviteFriendDialog::InviteFriendDialog()
    : BaseDialog(DialogType::InviteFriendDialog, "KarthaneUI/game_main_ui_invite_dialog_domestic.json",
                 DialogMotion::slide(DialogSlideDirection::Left, kSlideSeconds)) {}

void InviteFriendDialog::bind() {
    auto* title = require<GeneralTitleBar>();
    title->setText(tr("setting_header_invitation"));
    title->setPosition({0, kTitleY});
    addChild(title, 1);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    use_ = child<Button>(kUse);
    // Dimmed until the reply tells whether a friend's code was used before; refresh or
    // showUsedCode then sets the final look.
    use_->setBright(false);
    copy_ = child("btn_copy");
    // Whether the player has a code of their own is unknown before the reply, so the copy button
    // and all three labels start disabled.
    copy_->setEnabled(false);
    for (const char* label : {kNoCode, kMyCode, kMyCodeTitle}) child(label)->setEnabled(false);
    child<Label>("lbl_friend_number")->setMarkupEnabled(true);
    child("img_reward_back/lbl_get_gold_everyday");
    rewardPanel_ = child("img_reward_back/pnl_reward");
    code_ = require<EditText>();
    code_->setName("edit_code");
    code_->setParentRect(child("img_metal_border/panel_invite_code"));
    code_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kMaxCharacters,
                   EditTextFilterType::None, EditTextIMEOption::Plain);
    code_->setFontSize(kFontSize);
    code_->setDefaultText(tr("invite_ui_edit_enter_code"));
    onTap(kUse, [this] { use(); });
    onTap("img_metal_border/btn_intro", [this] {
        auto* intro = create<InviteIntroductionDialog>();
        if (!intro) return;
        auto* button = child("img_metal_border/btn_intro");
        // The button's centre is turned into world coordinates because the rules are a separate
        // dialog, not a child of this one. It is set before the dialog is shown, so that the entry
        // animation can start from there.
        intro->setEnterAnimateOriginPosition(button->convertToWorldSpace(button->localBounds().center()));
        ViewController::getInstance().showDialog(intro);
    });
    onTap("btn_copy", [this] { copy(); });
    onTap("btn_share_facebook", [this] { shareOnFacebook(); });
    onTap("btn_invite_friend", [] { FacebookManager::invite("Invite", "Come Play!"); });
    onTap("btn_share_google", [] { SupportPlatform::openMarketLink(); });
}

void InviteFriendDialog::prepareShow() {
    // All four values are stored before refresh, which reads only these members and not the reply.
    request(Event::GetFriendInviteInfoRequest{.uid = playerStore().user.uid},
            [this](const Event::GetFriendInviteInfoResponse& reply) {
                maxFriendPayGold_ = reply.maxFriendPayGold;
                info_ = reply.userInvitation;
                rewards_ = reply.rewardList;
                maxGovernmentLevel_ = reply.maxGovernmentLevel;
                refresh();
            });
}

void InviteFriendDialog::refresh() {
    setText("img_reward_back/lbl_get_gold_everyday", trPrintf("invite_ui_lbl_get_gold", maxFriendPayGold_));
    // One test decides between the code with its title and the note that there is none, so exactly
    // one of the two is shown. copy repeats the test with the same level.
    const bool own = invite::hasOwnCode(maxGovernmentLevel_);
    copy_->setEnabled(own);
    setShown(kMyCode, own);
    setShown(kMyCodeTitle, own);
    setShown(kNoCode, !own);
    if (own)
        setText(kMyCode, info_.myCode);
    else
        setText(kNoCode, tr("invite_ui_lbl_my_code_condition"));
    // A friend's code in the record means one was already used, so the field is filled and locked.
    // Otherwise the button that bind dimmed is made live.
    if (!info_.friendCode.empty()) {
        showUsedCode(info_.friendCode);
    } else {
        use_->setTouchEnabled(true);
        use_->setBright(true);
        use_->setTitleText(tr("invite_ui_btn_use_code"));
    }
    setText("lbl_friend_number", trPrintf("invite_ui_lbl_invite_friend_number", info_.friendCount));
    // The old rows are removed and the list emptied first, since its size serves as the index of
    // the next position.
    for (auto* row : rows_) row->removeFromParent();
    rows_.clear();
    for (const MemInviteReward& reward : rewards_) {
        auto* row = create<InviteRewardItem>();
        if (!row) continue;
        row->prepareShow(reward);
        // The index counts the rows made, not the rewards read. If the second of three cannot be
        // created, the third takes index 1 and no gap appears.
        row->setPosition(invite::rewardPosition(static_cast<int>(rows_.size())));
        rewardPanel_->addChild(row);
        rows_.push_back(row);
    }
}

// Reached from refresh for a code used earlier and from use for one just accepted, so both end in
// the same locked state.
void InviteFriendDialog::showUsedCode(const std::string& code) {
    code_->setText(code);
    code_->setEditEnable(false);
    use_->setTouchEnabled(false);
    use_->setBright(false);
    use_->setTitleText(tr("invite_ui_btn_used_code"));
}

void InviteFriendDialog::use() {
    const std::string& code = code_->getStringValue();
    // Only an empty field is stopped here; whether the code is valid is left to the server.
    if (code.empty()) {
        showToast(ToastType::Fail, tr("invite_ui_cannot_null_code"));
        return;
    }
    request(Event::UseInviteCodeRequest{.uid = playerStore().user.uid, .code = code},
            [this](const Event::UseInviteCodeResponse& reply) {
                // The reply's record replaces the stored one, and the code shown is the one it
                // returns, not the text typed. The friend count and rewards are not redrawn.
                info_ = reply.userInvitation;
                showUsedCode(info_.friendCode);
            });
}

void InviteFriendDialog::copy() {
    // Tested before the clipboard is touched, so a player without a code gets a message and keeps
    // what was copied before.
    if (!invite::hasOwnCode(maxGovernmentLevel_)) {
        showToast(ToastType::Fail, tr("invite_ui_code_copy_nocode"));
        return;
    }
    EditTextManager::getInstance().copyStringToClipBoard(info_.myCode);
    showToast(ToastType::Success, tr("invite_ui_code_copy_success"));
}

void InviteFriendDialog::shareOnFacebook() {
    // The text, link and picture are read from their settings at each tap, not kept from when the
    // dialog was built.
    FacebookManager::share({.title = kProduct,
                            .name = kProduct,
                            .description = kShareText.get(),
                            .link = kShareLink.get(),
                            .picture = kSharePicture.get()});
}
