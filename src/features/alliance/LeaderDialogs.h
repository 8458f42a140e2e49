#pragma once

#include <string>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

/// The pages that end or change the player's own place in the alliance. Each slides in from the right over the
/// window, with a back bar.
class UnionPageDialog : public BaseDialog {
public:
    UnionPageDialog(DialogKind kind, std::string layout, bool masked = false);

protected:
    void bind() override;
};

/// One vice leader in the hand-over's drop-down.
class ChangeLeaderItem : public GameWidget {
public:
    ChangeLeaderItem() : GameWidget("KarthaneUI/game_main_ui_union_dlg_info_pnl_change_leader_pnl_item.json") {}
    void prepareShow(const std::string& name);
    const std::string& getName() const { return name_; }

protected:
    void bind() override;

private:
    std::string name_;
};

/// The leader hands the lead to one of the vice leaders, chosen from a drop-down.
class ChangeLeaderDialog : public UnionPageDialog {
public:
    ChangeLeaderDialog();
    void prepareShow();

    const std::vector<std::string>& viceLeaders() const { return names_; }
    const std::vector<ChangeLeaderItem*>& rows() const { return rows_; }
    const std::string& chosen() const { return chosen_; }

protected:
    void bind() override;

private:
    void refresh();
    void openDropDown(bool open);
    void choose(const std::string& name);
    void confirm();

    std::string chosen_;
    std::vector<std::string> names_;
    std::vector<ChangeLeaderItem*> rows_;
    engine::Widget* combo_ = nullptr;
};

/// Leaving the alliance, after a question.
class LeaveUnionDialog : public UnionPageDialog {
public:
    LeaveUnionDialog();

protected:
    void bind() override;
};

/// Giving up one's position, at once.
class PositionDemissionDialog : public UnionPageDialog {
public:
    PositionDemissionDialog();

protected:
    void bind() override;
};

/// Reloads the alliance window's information tab, when it shows.
void reloadUnionInfo();
