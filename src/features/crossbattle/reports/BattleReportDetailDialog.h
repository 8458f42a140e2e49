#pragma once

#include "data/records/Battle.h"
#include "ui/Owner.h"
#include "ui/mail/ReportBodyDialog.h"

class BattleReportMainDialog;

/// How a cross-server report is opened, which decides what may be done with it.
struct CrossReportView {
    /// Opened from a list of favourites: handed on as the player steps.
    bool inFavourites = false;
    /// Sent as the page's "reportType": neither stepped, deleted nor marked read.
    bool reportType = false;
    /// Shared in chat: as above, and neither shared again.
    bool sharedCopy = false;
    /// Its places are not to be told.
    bool hidePlaces = false;
};

/// One cross-server battle report: its banner and result, title and time, the two places, and the body that the
/// server writes in HTML, shown in the platform's web view. From the report list the player steps to the previous or
/// next report, deletes, shares or replays it, or goes to one of its places on the cross-server map.
class BattleReportDetailDialog : public ReportBodyDialog {
public:
    BattleReportDetailDialog();

    void prepareShow(int index, int total, const MemReport& report, const CrossReportView& view = {});
    /// A report of the list's, which the dialog pages through and deletes from.
    void prepareShow(BattleReportMainDialog& list, int index, int total, const MemReport& report,
                     const CrossReportView& view = {});
    void refreshWebView() override;

    const CrossReportView& view() const { return view_; }

protected:
    void page(bool forward) override;
    void jumpTo(int tileId) override;
    void replay() override;
    void remove() override;
    void share() override;

private:
    CrossReportView view_;
    Owner<BattleReportMainDialog> list_;
};
