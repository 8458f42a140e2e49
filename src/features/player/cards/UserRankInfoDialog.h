#pragma once

#include <string>

#include "data/kinds/Chat.h"
#include "data/records/User.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Another player's public profile, loaded by id or by name, with what may be done about him: mail, whisper, befriend,
/// black list, invite and report. Until the profile has come the buttons do nothing.
class UserRankInfoDialog : public BaseDialog {
public:
    UserRankInfoDialog();

    void prepareShow(int uid);
    void prepareShow(const std::string& name);
    const MemUserDetail& detail() const { return detail_; }
    bool isLoaded() const { return loaded_; }

protected:
    void bind() override;

private:
    void show(const MemUserDetail& detail);
    void refresh();
    void addRelation(FriendListType type);
    void invite();
    /// Runs an action only once the profile is known.
    std::function<void()> whenLoaded(std::function<void()> action);

    MemUserDetail detail_;
    bool loaded_ = false;
};

/// Reports a player to the moderators, with a reason.
class ReportUserDialog : public BaseDialog {
public:
    ReportUserDialog();

    void prepareShow(int uid, const std::string& name, const std::string& reason);

protected:
    void bind() override;

private:
    void report();

    int uid_ = 0;
    std::string name_;
    EditText* reason_ = nullptr;
};
