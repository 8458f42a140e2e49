#pragma once

#include <vector>

#include "data/records/User.h"
#include "protocol/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
}  // namespace engine
class EditText;

/// A reward tier of the invitation: the gold a day, and what the friend must reach for it.
class InviteRewardItem : public GameWidget {
public:
    InviteRewardItem() : GameWidget("KarthaneUI/game_main_ui_invite_reward_item.json") {}

    void prepareShow(const MemInviteReward& reward);
};

/// The rules of the invitation, in a few words.
class InviteIntroductionDialog : public BaseDialog {
public:
    InviteIntroductionDialog();

protected:
    void bind() override;
};

/// Friends invited with the player's own code: the code to hand out (from the government's fifth level), the code of
/// the friend who invited the player (entered once), the friends who came, and the gold that they bring each day.
class InviteFriendDialog : public BaseDialog {
public:
    InviteFriendDialog();

    void prepareShow();

    const MemInviteInfo& info() const { return info_; }
    int rewardRows() const { return static_cast<int>(rows_.size()); }
    const std::vector<InviteRewardItem*>& rewardItems() const { return rows_; }

protected:
    void bind() override;

private:
    void refresh();
    void showUsedCode(const std::string& code);
    void use();
    void copy();
    void shareOnFacebook();

    MemInviteInfo info_;
    std::vector<MemInviteReward> rewards_;
    int maxFriendPayGold_ = 0;
    int maxGovernmentLevel_ = 0;
    std::vector<InviteRewardItem*> rows_;
    EditText* code_ = nullptr;
    engine::Button* use_ = nullptr;
    engine::Widget* copy_ = nullptr;
    engine::Widget* rewardPanel_ = nullptr;
};
