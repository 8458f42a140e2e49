#pragma once

#include <cstdint>
#include <vector>

#include "data/records/NationalWar.h"
#include "ui/dialog/SlideDialog.h"
#include "ui/widgets/tabs/TabGroup.h"

class TabbedPages;

/// The war's home for a player who has joined it and chosen his city: the countdown, the alliance's score with the
/// rules and the ranking, and the tabs of the army, its reinforcements and the war log.
class NationalWarMainDetailDialog : public SlideDialog {
public:
    NationalWarMainDetailDialog();

    /// Opens on the log tab once the state arrives; set right after the dialog is shown.
    void setPreferShowLog(bool log) { logFirst_ = log; }
    /// Reloads the state after reinforcements went out; only the army's tab follows it.
    void getDetailAfterReinforce();
    /// 0 the army, 1 its reinforcements, 2 the log; others do nothing.
    void switchToTab(int tab);
    int currentTab() const;
    const MemNationalWarTotalInfo& status() const { return status_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void takeStatus(const MemNationalWarTotalInfo& status);
    void updatePerSecond();

    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    MemNationalWarTotalInfo status_;
    std::vector<MemNationalTimeRule> timeRules_;
    bool logFirst_ = false;
    bool afterReinforce_ = false;
};
