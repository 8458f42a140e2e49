#pragma once

#include <string>
#include <vector>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class EditText;
class GeneralTitleBar;
class RecyclingListView;

/// A new mail to one player by name or, in its alliance form, to every member of the player's alliance. It slides out
/// once the server has taken the mail, which toasts tell; after a refusal it stays, with what was typed.
class WriteMailDialog : public BaseDialog {
public:
    WriteMailDialog();

    void prepareShow(const std::string& receiver, const std::string& subject, const std::string& content);
    /// The alliance form: the receiver is the alliance, and cannot be changed.
    void prepareShow(bool allianceMail, const std::string& allianceName);

protected:
    void bind() override;

private:
    void send();
    /// Says which field is missing; true when none is.
    static bool checkValidMail(const std::string& receiver, const std::string& subject, const std::string& content);

    EditText* receiver_ = nullptr;
    EditText* subject_ = nullptr;
    EditText* content_ = nullptr;
    bool allianceMail_ = false;
};

/// One player of the picker.
class SelectMailTargetItem : public GameWidget {
public:
    SelectMailTargetItem() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_select_mail_targets_dlg_friend_item.json") {}

    void prepareShow(const MemFriendInfo& relation, std::function<void(const MemFriendInfo&)> pick);

protected:
    void bind() override;

private:
    MemFriendInfo relation_;
    std::function<void(const MemFriendInfo&)> pick_;
};

/// The player's relations, friends and black-listed alike; the one touched is announced to every listener of the pick
/// (the mail form, the chat's dialogs) and the picker goes.
class SelectMailTargetsDialog : public BaseDialog {
public:
    SelectMailTargetsDialog();

    void prepareShow();
    void setTitle(const std::string& title);

    const std::vector<MemFriendInfo>& relations() const { return relations_; }
    RecyclingListView& list() const { return *list_; }

protected:
    void bind() override;

private:
    void onMailTargetSelectEvent(const MemFriendInfo& relation);

    GeneralTitleBar* titleBar_ = nullptr;
    RecyclingListView* list_ = nullptr;
    std::vector<MemFriendInfo> relations_;
};
