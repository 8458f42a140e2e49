#include "features/mail/MainMailDialog.h"
#include "features/mail/ReportDetailDialog.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"

void routes::showMail() {
    openDialog<MainMailDialog>(mail::MailTabIndex::Report);
}

void routes::showAllianceReport(const MemUnionReportListItem& item) {
    openDialog<ReportDetailDialog>(item);
}

void routes::showAllianceReport(const MemReport& report) {
    openDialog<ReportDetailDialog>(0, 1, report, ReportView{.allianceReport = true});
}

void routes::showSharedReport(const MemReport& report, bool hidePositions) {
    openDialog<ReportDetailDialog>(0, 1, report, ReportView{.viewOnly = true, .hidePositions = hidePositions});
}

void routes::showSharedBattleReport(const MemReport& report, const std::string& baseUrl, const std::string& html,
                                    int battleId, bool isDelete) {
    auto* dialog = prepareDialog<ReportDetailDialog>();
    if (!dialog) return;
    dialog->prepareShowBySharedBattleId(true);
    dialog->prepareShow(0, 1, report, ReportView{.viewOnly = true});
    dialog->refreshWebView(baseUrl, html, battleId, isDelete);
    ViewController::getInstance().showDialog(dialog);
}
