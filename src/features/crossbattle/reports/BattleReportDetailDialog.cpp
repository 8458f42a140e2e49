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

constexpr float kGap = 4;
constexpr int kMonsterAttack = 34;
constexpr auto kWebView = "panel_content/panel_webview";
constexpr auto kReplay = "panel_bottom/btn_replay_battle";
constexpr auto kDelete = "panel_bottom/btn_delete";
constexpr auto kShare = "panel_bottom/btn_share";
constexpr auto kFromPos = "panel_content/text_from_pos";
constexpr auto kDestinationPos = "panel_content/text_destination_pos";
constexpr auto kResultLine = "panel_content/imageview_result_bg/imageview_result_text_bg";
constexpr auto kResultText = "panel_content/imageview_result_bg/imageview_result_text_bg/text_result";
constexpr auto kHiddenPlace = "( ???, ??? )";
constexpr std::array kPaging{"panel_header/text_count_percent", "panel_header/btn_next_mail",
                             "panel_header/btn_previous_mail"};
constexpr std::array kBottom{kReplay, kDelete, kShare};

BattleReportMainDialog* reportList() {
    return ViewController::getInstance().getDialog<BattleReportMainDialog>();
}

}  // namespace

BattleReportDetailDialog::BattleReportDetailDialog()
    : SlideDialog(DialogType::BattleReportDetailDialog, "KarthaneUI/game_main_ui_mail_dlg_report_content_dlg.json",
                  {.containsWebView = true}) {}

void BattleReportDetailDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText("");
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    onTap("panel_header/btn_next_mail", [this] { step(true); });
    onTap("panel_header/btn_previous_mail", [this] { step(false); });
    onTap(kDestinationPos, [this] { jumpTo(report_.happencid); });
    onTap(kFromPos, [this] { jumpTo(report_.origincid); });
    onTap(kReplay, [this] { replay(); });
    onTap(kDelete, [this] { remove(); });
    onTap(kShare, [this] { share(); });
    child(kWebView);
    child("panel_content/imageview_result_bg/imageview_result");
    child(kResultText);
}

void BattleReportDetailDialog::prepareShow(int index, int total, const MemReport& report, const CrossReportView& view) {
    setBottomButtons(true);
    report_ = report;
    view_ = view;
    // The row is found by the report's id: after a delete the same index holds another report.
    if (BattleReportMainDialog* list = reportList()) list->setItemRead(report.id);
    setText("panel_content/text_title", getCrossBattleReportTitle(report.title));
    setText("panel_content/text_time", TimeUtil::formatTimeSecondsToDataTime(report.time));
    showPlaces();
    setUsable(kReplay, report.battleid != 0 && report.title != kMonsterAttack);
    setText("panel_header/text_count_percent", fmt::format("{}/{}", index + 1, total));
    const bool aside = view.reportType || view.sharedCopy;
    for (const char* paging : kPaging) setShown(paging, !aside);
    setUsable(kDelete, !aside);
    setUsable(kShare, !view.sharedCopy);
    showOutcome();
    if (!aside) sendRequest(CrossBattle::ReadReportRequest{.reportId = report.id});
}

void BattleReportDetailDialog::showPlaces() {
    setText(kDestinationPos, view_.hidePlaces ? kHiddenPlace : tileText(report_.happencid));
    setText(kFromPos, view_.hidePlaces ? kHiddenPlace : tileText(report_.origincid));
    for (const char* position : {kDestinationPos, kFromPos}) child(position)->setTouchEnabled(!view_.hidePlaces);
    setText("panel_content/text_from", report_.origincity);
    const std::string monsters = destinationKey(report_.title);
    setText("panel_content/text_destination", monsters.empty() ? report_.happencity : tr(monsters));
    placeBeside("panel_content/label_from", "panel_content/text_from");
    placeBeside("panel_content/text_from", kFromPos);
    placeBeside("panel_content/label_destination", "panel_content/text_destination");
    placeBeside("panel_content/text_destination", kDestinationPos);
}

void BattleReportDetailDialog::placeBeside(const char* left, const char* right) {
    const auto* label = child<Label>(left);
    child(right)->setPositionX(label->position().x + label->textSize().width + kGap);
}

void BattleReportDetailDialog::showOutcome() {
    setImage("panel_content/imageview_result_bg/imageview_result", reportBanner(report_.title, report_.actionResult));
    const std::string key = reportResultKey(report_.title, report_.actionResult);
    setShown(kResultLine, !key.empty());
    setText(kResultText, key.empty() ? std::string() : tr(key));
}

void BattleReportDetailDialog::setBottomButtons(bool shown) {
    for (const char* button : kBottom) {
        setShown(button, shown);
        setUsable(button, shown);
    }
}

// ---- The body

engine::Rect BattleReportDetailDialog::webArea() const {
    const Widget* panel = const_cast<BattleReportDetailDialog*>(this)->find<Widget>(kWebView);
    return panel->toWorld().bounds(panel->localBounds());
}

void BattleReportDetailDialog::onShowDidEnd() {
    guideSignal("open_battle_mail");
    shown_ = true;
    refreshWebView();
}

void BattleReportDetailDialog::refreshWebView() {
    if (!shown_) return;
    WebView::resume();
    if (pageSuppressed_) return;
    WebView::showData(tr("report_ui_loading_html"), webArea(), false);
    request(
        CrossBattle::GetReportHtmlContentRequest{.reportId = report_.id,
                                                 .reportType = view_.reportType ? 1 : 0,
                                                 .locale = LocalizationManager::getInstance().getCurrentLocaleString(),
                                                 .dpi = SupportPlatform::getDpi(),
                                                 .viewPlace = view_.hidePlaces ? 1 : 0},
        [this, id = report_.id](const CrossBattle::GetReportHtmlContentResponse& reply) {
            if (id != report_.id) return;
            WebView::resume();
            WebView::showDataWithBaseUrl(reply.baseUrl, reply.htmlContent, webArea(), false);
            if (reply.isDelete == 1) setBottomButtons(false);
            if (reply.battleId > 0) {
                setShown(kReplay, true);
                setUsable(kReplay, true);
            }
        });
}

void BattleReportDetailDialog::onHideWillBegin() {
    WebView::remove();
}

void BattleReportDetailDialog::onHideDidEnd() {
    guideSignal("close_report_detail_dialog");
}

void BattleReportDetailDialog::onExit() {
    WebView::remove();
    SlideDialog::onExit();
}

// ---- Buttons

void BattleReportDetailDialog::step(bool forward) {
    BattleReportMainDialog* list = reportList();
    if (!list) return;
    const std::optional<Step> next = list->pagedReport(report_.id, forward);
    if (!next) return;
    const BattleReportDataHolder* holder = list->list().getDataAt(next->row);
    if (!holder) return;
    prepareShow(next->row, next->total, holder->report, {.inFavourites = view_.inFavourites});
    refreshWebView();
}

void BattleReportDetailDialog::remove() {
    // The list removes the row and moves this dialog on when the reply comes.
    if (BattleReportMainDialog* list = reportList()) return list->deleteReports({report_.id});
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
