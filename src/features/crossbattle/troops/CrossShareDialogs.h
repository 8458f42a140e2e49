#pragma once

#include <cstdint>
#include <string>

#include "data/records/Chat.h"
#include "data/records/CrossBattle.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// The card of a player met in the cross-server battle: his server and name, battle score and rank.
class CrossBattleUserInfoDialog : public BaseDialog {
public:
    CrossBattleUserInfoDialog();

    void prepareShow(int crossUserId);
    void refresh();

protected:
    void bind() override;

private:
    int crossUserId_ = 0;
    MemCrossBattleUserInfo user_;
};

/// Shares a place or a report into the cross-server chat, with a comment that the player types.
class CrossBattleShareDialog : public BaseDialog {
public:
    CrossBattleShareDialog();

    void prepareShow(ChatShareType shareType, std::int64_t shareId, const std::string& text);

protected:
    void bind() override;

private:
    void share();

    ChatShareType shareType_{};
    std::int64_t shareId_ = 0;
    EditText* input_ = nullptr;
};
