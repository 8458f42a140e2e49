/*
 * Opens the mail feature's dialogs for the rest of the game, so that callers need the route
 * declarations and not the dialog classes. Most routes are a single openDialog call whose
 * arguments choose the form of the dialog; the shared battle report is put together step by step.
 */
#include "features/mail/FriendDialog.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/ReportDetailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"

void routes::showMail() {
    openDialog<MainMailDialog>(mail::MailTabIndex::Report);
}

void routes::showAllianceReport(const MemUnionReportListItem& item) {
    openDialog<ReportDetailDialog>(item);
}

void routes::showAllianceReport(const MemReport& report) {
    // View flags that are not named here keep the defaults of ReportView.
    openDialog<ReportDetailDialog>(0, 1, report, ReportView{.allianceReport = true});
}

void routes::showSharedReport(const MemReport& report, bool hidePositions) {
    openDialog<ReportDetailDialog>(0, 1, report, ReportView{.viewOnly = true, .hidePositions = hidePositions});
}

void routes::showSharedBattleReport(const MemReport& report, const std::string& baseUrl, const std::string& html,
                                    int battleId, bool isDelete) {
    // Prepared by hand because the web view must be filled between preparing and showing. The
    // dialog may be null, and then nothing is shown.
    auto* dialog = prepareDialog<ReportDetailDialog>();
    if (!dialog) return;
    dialog->prepareShowBySharedBattleId(true);
    dialog->prepareShow(0, 1, report, ReportView{.viewOnly = true});
    dialog->refreshWebView(baseUrl, html, battleId, isDelete);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showFriends() {
    openDialog<FriendDialog>();
}

void routes::showBlackList() {
    openDialog<BlackListDialog>();
}

void routes::pickRelation(const std::string& title) {
    // The title is set after opening, and is dropped when no dialog could be opened.
    if (auto* picker = openDialog<SelectMailTargetsDialog>()) picker->setTitle(title);
}

void routes::writeMail(const std::string& to) {
    openDialog<WriteMailDialog>(to, std::string(), std::string());
}

void routes::writeMailToAlliance(const std::string& allianceName) {
    // The leading bool selects the alliance form; the route for a single receiver passes three
    // strings instead.
    openDialog<WriteMailDialog>(true, allianceName);
}
