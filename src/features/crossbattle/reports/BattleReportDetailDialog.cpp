/*
 * Shows one cross-server report and hands the player's buttons on to the report list, the server
 * or another screen. prepareShow stores the view and fills the header, places and outcome;
 * refreshWebView asks for the HTML body and reads view_, so it has to come after. With a list
 * attached, stepping and deleting go through it, since it holds the loaded reports and their
 * order. Without one, stepping does nothing and a delete goes straight to the server.
 */
#include "features/crossbattle/reports/BattleReportDetailDialog.h"

#include <array>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/records/Chat.h"
#include "engine/widgets/Label.h"
#include "features/crossbattle/reports/BattleReportMainDialog.h"
#include "features/crossbattle/reports/ReportListRules.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "protocol/CrossBattle.h"
#include "routes/Battle.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ReportTitles.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace crossReports;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr int kMonsterAttack = 34;
constexpr auto kHiddenPlace = "( ???, ??? )";

}  // namespace

BattleReportDetailDialog::BattleReportDetailDialog() : ReportBodyDialog(DialogType::BattleReportDetailDialog) {}

// The report may be a reference into the list's own holders. It stays valid here because marking
// it read changes the holder in place and neither adds nor erases one.
void BattleReportDetailDialog::prepareShow(BattleReportMainDialog& list, int index, int total, const MemReport& report,
                                           const CrossReportView& view) {
    list_ = &list;
    // The row is found by the report's id: after a delete the same index holds another report.
    list.setItemRead(report.id);
    prepareShow(index, total, report, view);
}

void BattleReportDetailDialog::prepareShow(int index, int total, const MemReport& report, const CrossReportView& view) {
    view_ = view;
    // A reportType page or a shared copy sends no ReadReportRequest below; hidePlaces alone does
    // not count as aside.
    const bool aside = view.reportType || view.sharedCopy;
    // The title field holds the report's kind as a number. A replay is offered when battleid is
    // not 0 and the kind is not 34.
    showHeader(report, {.index = index,
                        .total = total,
                        .title = getCrossBattleReportTitle(report.title),
                        .aside = aside,
                        .shareable = !view.sharedCopy,
                        .replayable = report.battleid != 0 && report.title != kMonsterAttack});
    showPlaces(view.hidePlaces ? std::optional<std::string>(kHiddenPlace) : std::nullopt, destinationKey(report.title));
    showOutcome(reportBanner(report.title, report.actionResult), reportResultKey(report.title, report.actionResult));
    if (!aside) sendRequest(CrossBattle::ReadReportRequest{.reportId = report.id});
}

void BattleReportDetailDialog::refreshWebView() {
    askBody(
        CrossBattle::GetReportHtmlContentRequest{.reportId = report_.id,
                                                 .reportType = view_.reportType ? 1 : 0,
                                                 .locale = LocalizationManager::getInstance().getCurrentLocaleString(),
                                                 .dpi = SupportPlatform::getDpi(),
                                                 .viewPlace = view_.hidePlaces ? 1 : 0});
}

// ---- Buttons

void BattleReportDetailDialog::page(bool forward) {
    BattleReportMainDialog* list = list_.get();
    if (!list) return;
    // The neighbour is found from this report's id and not from the index it was opened with,
    // which a delete may have shifted.
    const std::optional<Step> next = list->pagedReport(report_.id, forward);
    if (!next) return;
    const BattleReportDataHolder* holder = list->list().getDataAt(next->row);
    if (!holder) return;
    // Only inFavourites is carried on to the next report; the other flags fall back to false.
    prepareShow(*list, next->row, next->total, holder->report, {.inFavourites = view_.inFavourites});
    refreshWebView();
}

void BattleReportDetailDialog::remove() {
    // The list removes the row and moves this dialog on when the reply comes.
    if (BattleReportMainDialog* list = list_.get()) return list->deleteReports({report_.id});
    // With no list there is no row to take away, so no reply is handled here.
    sendRequest(CrossBattle::DelReportRequest{.delIds = {report_.id}});
}

void BattleReportDetailDialog::share() {
    routes::shareToCrossServer(ChatShareType::Report, report_.id,
                               tr("share_dialog_des_report", getCrossBattleReportTitle(report_.title)));
}

void BattleReportDetailDialog::replay() {
    routes::showCrossBattleReplay(report_.id, report_.battleid, report_.uid, report_.actionResult, view_.sharedCopy,
                                  view_.hidePlaces);
}

void BattleReportDetailDialog::jumpTo(int tileId) {
    // Centred on the place, not on the map's first tile.
    routes::showCrossBattleMap(tileId);
}
