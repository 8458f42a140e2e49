#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;

/// One favour or package that was handed out, with its time; as high as its text.
class NationalWarPrivilegeLogItem : public GameWidget {
public:
    NationalWarPrivilegeLogItem() : GameWidget("KarthaneUI/nationalwar_ui_roma_event_log_item.json") {}

    /// The line's text: the king's bounty for type 1, a gift otherwise.
    static std::string textOf(const MemPrivilegeLog& entry);
    void prepareShow(const MemPrivilegeLog& entry);
    const MemPrivilegeLog& entry() const { return entry_; }

private:
    MemPrivilegeLog entry_;
};

/// The favours and packages that the capital's holders handed out, the latest first.
class NationalWarPrivilegeLogDialog : public BaseDialog {
public:
    NationalWarPrivilegeLogDialog();

    const std::vector<MemPrivilegeLog>& entries() const { return entries_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    DynamicAnimateVListView* list_ = nullptr;
    std::vector<MemPrivilegeLog> entries_;
};
