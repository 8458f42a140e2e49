#pragma once

#include "data/records/Battle.h"
#include "engine/base/Geometry.h"
#include "ui/dialog/SlideDialog.h"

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
class BattleReportDetailDialog : public SlideDialog {
public:
    BattleReportDetailDialog();

    void prepareShow(int index, int total, const MemReport& report, const CrossReportView& view = {});
    /// A shared battle whose body came with it: the page is never asked.
    void prepareShowBySharedBattleId(bool suppressed) { pageSuppressed_ = suppressed; }
    /// Asks for the body again, after a step.
    void refreshWebView();

    const MemReport& report() const { return report_; }
    const CrossReportView& view() const { return view_; }

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onHideWillBegin() override;
    void onHideDidEnd() override;
    void onExit() override;

private:
    void showPlaces();
    void showOutcome();
    void placeBeside(const char* left, const char* right);
    void setBottomButtons(bool shown);
    void step(bool forward);
    void remove();
    void share();
    void replay();
    void jumpTo(int tileId);
    engine::Rect webArea() const;

    MemReport report_;
    CrossReportView view_;
    bool shown_ = false;
    bool pageSuppressed_ = false;
};
