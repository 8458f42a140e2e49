#pragma once

#include <array>
#include <string>

#include "data/records/User.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class UnionMemberPanel;

/// A member's card: his details, and what the player may do about him (mail, whisper, befriend, promote or demote,
/// remove).
class UnionMemberInfoDialog : public BaseDialog {
public:
    UnionMemberInfoDialog();

    void prepareShow(int uid);
    /// Sets the buttons for a member of that name and position; the row calls it before the details come.
    void dealChangePositionOption(const std::string& name, UnionPosition position);
    /// The member tab whose row opened the card, which moves and dismisses members; none when opened from elsewhere.
    void setMembers(const Owner<UnionMemberPanel>& members) { members_ = members; }

    const MemUserDetail& details() const { return details_; }
    const std::array<UnionPosition, 3>& targets() const { return targets_; }

protected:
    void bind() override;

private:
    void refresh();
    void changePosition(int button);
    void fire();
    void befriend();

    int uid_ = 0;
    MemUserDetail details_;
    std::array<UnionPosition, 3> targets_{};
    Owner<UnionMemberPanel> members_;
};
