/*
 * Shows one report in a dialog and carries out what the player does with it. The flags of a
 * ReportView, kept in view_, steer both the layout and the later requests. A prepareShow() call
 * fills in header, places and outcome, then refreshWebView() without arguments asks for the body,
 * and the form with arguments hands HTML to the web view. Paging works only through the mail
 * window in window_; deleting prefers that window and otherwise sends its own request.
 */
#include "features/mail/ReportDetailDialog.h"

#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailRows.h"
#include "features/mail/MailRules.h"
#include "features/mail/MainMailDialog.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "protocol/Mail.h"
#include "protocol/Report.h"
#include "protocol/Union.h"
#include "routes/Battle.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace mail;
using namespace VTProtocol;

namespace {

constexpr auto kReplay = "panel_bottom/btn_replay_battle";

}  // namespace

ReportDetailDialog::ReportDetailDialog() : ReportBodyDialog(DialogType::ReportDetailDialog) {}

void ReportDetailDialog::back() {
    guideSignal("touch_close_report_detail_dialog");
    hideDialog();
}

// The window is kept for page() and remove(), and is told that the row is read. Telling the server
// is left to the overload called at the end, which does so only for reports that are not set
// aside.
void ReportDetailDialog::prepareShow(MainMailDialog& window, int row, int rowCount, const MemReport& report,
                                     const ReportView& view) {
    window_ = &window;
    window.setItemRead(row);
    prepareShow(row, rowCount, report, view);
}

void ReportDetailDialog::prepareShow(int row, int rowCount, const MemReport& report, const ReportView& view) {
    view_ = view;
    // An alliance's report and a view-only one both count as aside, which also ends this method
    // before the read request. They differ in sharing: with only allianceReport set, aside is true
    // and shareable stays true, while viewOnly turns shareable off.
    const bool aside = view.allianceReport || view.viewOnly;
    showHeader(report, {.index = row,
                        .total = rowCount,
                        .title = reportTitle(report.title),
                        .aside = aside,
                        .shareable = !view.viewOnly,
                        .replayable = isReplayable(report)});
    showPlaces(view.hidePositions ? std::optional(tr("report_hidden_position")) : std::nullopt,
               reportDestinationKey(report.title), view.showOrigin);
    showOutcome(reportBanner(report.title, report.actionResult), reportResultKey(report.title, report.actionResult));
    if (aside) return;
    request(Report::ReadReportRequest{.reportId = report.id}, [this](const Report::ReadReportResponse& reply) {
        // The player may have paged on before the answer comes. If report 7 was asked for and
        // report 8 is now on show, the ids differ and the answer is dropped, so that report_ keeps
        // describing what the buttons act on.
        if (reply.report.id == report_.id) report_ = reply.report;
    });
}

void ReportDetailDialog::prepareShow(const MemUnionReportListItem& item) {
    // Nothing is laid out until the detail arrives. It is copied into an ordinary MemReport so
    // that the common prepareShow() can take it, and the body is asked for in here because that
    // request reads the view_ just set.
    request(Union::GetUnionReportDetailRequest{.id = item.id}, [this](const Union::GetUnionReportDetailRespons& reply) {
        const MemUnionReportItemDetail& detail = reply.report;
        MemReport report{.id = detail.id,
                         .uid = playerStore().user.uid,
                         .origincid = detail.origincid,
                         .origincity = detail.origincity,
                         .happencid = detail.happencid,
                         .happencity = detail.happencity,
                         .time = detail.time};
        report.type = detail.type;
        prepareShow(1, 1, report, {.allianceReport = true});
        refreshWebView();
    });
}

void ReportDetailDialog::refreshWebView(const std::string& baseUrl, const std::string& html, int battleId,
                                        bool isDelete) {
    WebView::showDataWithBaseUrl(baseUrl, html, webArea(), false);
    WebView::hide();
    if (isDelete) setBottomButtons(false);
    // A battle id of 1 or more offers the replay; 0 or a negative id hides the button and disables
    // it as well.
    const bool replayable = battleId >= 1;
    setShown(kReplay, replayable);
    setUsable(kReplay, replayable);
}

void ReportDetailDialog::refreshWebView() {
    // Built from report_ and view_, so a prepareShow() has to come first. The flags travel as
    // numbers: an alliance's report sends reportType 1, and hidden positions send viewPlace 1.
    askBody(Report::GetReportHtmlContentRequest{.reportId = report_.id,
                                                .reportType = view_.allianceReport ? 1 : 0,
                                                .locale = LocalizationManager::getInstance().getCurrentLocaleString(),
                                                .dpi = SupportPlatform::getDpi(),
                                                .viewPlace = view_.hidePositions ? 1 : 0});
}

// ---- Buttons

void ReportDetailDialog::page(bool forward) {
    MainMailDialog* window = window_.get();
    if (!window) return;
    // The window finds the neighbour from the report's id, not from a remembered row, so rows that
    // have moved since do not matter. Without a neighbour the dialog stays as it is.
    const std::optional<int> row = window->pagedReport(report_.id, forward);
    if (!row) return;
    // Only inCollection is carried over to the next report; the other flags return to their
    // defaults. The body must be asked for again afterwards, since prepareShow() changes only what
    // surrounds it.
    prepareShow(*window, *row, window->list().getDataCount(), window->list().getDataAt(*row)->report,
                {.inCollection = view_.inCollection});
    refreshWebView();
}

void ReportDetailDialog::remove() {
    // A favourite is refused while it is opened from outside the collection. Inside the collection
    // the same report passes, because deleting there takes it out of the favourites.
    if (!view_.inCollection && report_.favourite) {
        return showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
    }
    // The window goes first, as it has rows to keep in step with the deletion. The requests below
    // serve a report opened without one.
    if (MainMailDialog* window = window_.get()) {
        return window->deleteReportFromDetail(report_, view_.inCollection);
    }
    if (view_.inCollection) {
        sendRequest(Mail::DelFavouriteMailRequest{.favourType = kReportFavourite, .favourId = report_.id});
    } else {
        sendRequest(Report::DelReportRequest{.delIds = {report_.id}});
    }
}

void ReportDetailDialog::jumpTo(int tileId) {
    cityPlaces::jumpToTile(tileId);
}

void ReportDetailDialog::replay() {
    // hidePositions goes along, so that the replay is told of the restriction too.
    routes::showBattleReplay(report_.id, report_.battleid, report_.uid, report_.actionResult, view_.hidePositions);
}

void ReportDetailDialog::share() {
    routes::shareReport(report_.id, tr("share_dialog_des_report", reportTitle(report_.title)));
}
