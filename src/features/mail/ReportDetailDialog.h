#pragma once

#include <string>

#include "data/records/Battle.h"
#include "data/records/Union.h"
#include "ui/Owner.h"
#include "ui/mail/ReportBodyDialog.h"

class MainMailDialog;

/// How a report is opened, which decides what may be done with it.
struct ReportView {
    /// Opened from the favourites: deleting takes it out of them.
    bool inCollection = false;
    /// An alliance's report: neither paged, deleted nor read.
    bool allianceReport = false;
    /// Another player's report, or one shared: as an alliance's, and not shared again.
    bool viewOnly = false;
    /// Its places are not to be told.
    bool hidePositions = false;
    bool showOrigin = true;
};

/// One report: its banner and result, title and time, the places with their tiles, and the body that the server
/// writes in HTML, shown in the platform's web view. From here the player pages through the mail window's reports,
/// deletes, shares or replays the report, or goes to one of its places on the world map.
class ReportDetailDialog : public ReportBodyDialog {
public:
    ReportDetailDialog();

    void prepareShow(int row, int rowCount, const MemReport& report, const ReportView& view = {});
    /// A report of the mail window's list, which the dialog pages through and deletes from.
    void prepareShow(MainMailDialog& window, int row, int rowCount, const MemReport& report,
                     const ReportView& view = {});
    /// An alliance's report, whose detail is asked first.
    void prepareShow(const MemUnionReportListItem& item);
    void refreshWebView(const std::string& baseUrl, const std::string& html, int battleId, bool isDelete);
    void refreshWebView() override;

protected:
    void back() override;
    void page(bool forward) override;
    void jumpTo(int tileId) override;
    void replay() override;
    void remove() override;
    void share() override;

private:
    ReportView view_;
    Owner<MainMailDialog> window_;
};
