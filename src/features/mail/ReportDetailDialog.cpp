#include "features/mail/ReportDetailDialog.h"

#include "data/DataManager.h"
#include "data/TilePosition.h"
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

constexpr float kGap = 4;
constexpr auto kContent = "panel_content/";
constexpr auto kWebView = "panel_content/panel_webview";
constexpr auto kReplay = "panel_bottom/btn_replay_battle";
constexpr auto kDelete = "panel_bottom/btn_delete";
constexpr auto kShare = "panel_bottom/btn_share";
constexpr auto kFromPos = "panel_content/text_from_pos";
constexpr auto kDestinationPos = "panel_content/text_destination_pos";
constexpr auto kResultLine = "panel_content/imageview_result_bg/imageview_result_text_bg";
constexpr std::array kPaging{"panel_header/text_count_percent", "panel_header/btn_next_mail",
                             "panel_header/btn_previous_mail"};
constexpr std::array kBottom{kReplay, kDelete, kShare};

}  // namespace

ReportDetailDialog::ReportDetailDialog()
    : SlideDialog(DialogType::ReportDetailDialog, "KarthaneUI/game_main_ui_mail_dlg_report_content_dlg.json",
                  {.containsWebView = true}) {}

void ReportDetailDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText("");
    title->getButtonBack()->setTapListener([this] {
        guideSignal("touch_close_report_detail_dialog");
        hideDialog();
    });
    onTap("panel_header/btn_next_mail", [this] { page(true); });
    onTap("panel_header/btn_previous_mail", [this] { page(false); });
    onTap(kDestinationPos, [this] { cityPlaces::jumpToTile(report_.happencid); });
    onTap(kFromPos, [this] { cityPlaces::jumpToTile(report_.origincid); });
    onTap(kReplay, [this] { replay(); });
    onTap(kDelete, [this] { remove(); });
    onTap(kShare, [this] { share(); });
    child(kWebView);
    child("panel_content/imageview_result_bg/imageview_result");
    child(std::string(kResultLine) + "/text_result");
}

void ReportDetailDialog::prepareShow(int row, int rowCount, const MemReport& report, const ReportView& view) {
    for (const char* button : kBottom) {
        setShown(button, true);
        setUsable(button, true);
    }
    report_ = report;
    view_ = view;
    if (MainMailDialog* window = ViewController::getInstance().getDialog<MainMailDialog>()) window->setItemRead(row);
    setText("panel_content/text_title", reportTitle(report.title));
    setText("panel_content/text_time", TimeUtil::formatTimeSecondsToDataTime(report.time));
    showPlaces();
    setUsable(kReplay, isReplayable(report));
    setText("panel_header/text_count_percent", fmt::format("{}/{}", row + 1, rowCount));
    const bool aside = view.allianceReport || view.viewOnly;
    for (const char* paging : kPaging) setShown(paging, !aside);
    setUsable(kDelete, !aside);
    setUsable(kShare, !view.viewOnly);
    showOutcome();
    if (aside) return;
    request(Report::ReadReportRequest{.reportId = report.id},
            [this](const Report::ReadReportResponse& reply) {
                if (reply.report.id == report_.id) report_ = reply.report;
            },
            {.busy = false});
}

void ReportDetailDialog::showPlaces() {
    for (const char* origin : {"label_from", "text_from", "text_from_pos"}) {
        setShown(std::string(kContent) + origin, view_.showOrigin);
    }
    setShown(kDestinationPos, view_.showOrigin);
    const std::string hidden = tr("report_hidden_position");
    setText(kDestinationPos, view_.hidePositions ? hidden : tileText(report_.happencid));
    setText(kFromPos, view_.hidePositions ? hidden : tileText(report_.origincid));
    for (const char* position : {kDestinationPos, kFromPos}) child(position)->setTouchEnabled(!view_.hidePositions);
    setText("panel_content/text_from", report_.origincity);
    const std::string_view monsters = reportDestinationKey(report_.title);
    setText("panel_content/text_destination", monsters.empty() ? report_.happencity : tr(std::string(monsters)));
    placeBeside("panel_content/label_from", "panel_content/text_from");
    placeBeside("panel_content/text_from", kFromPos);
    placeBeside("panel_content/label_destination", "panel_content/text_destination");
    placeBeside("panel_content/text_destination", kDestinationPos);
}

void ReportDetailDialog::placeBeside(const char* left, const char* right) {
    const auto* label = child<Label>(left);
    child(right)->setPositionX(label->position().x + label->textSize().width + kGap);
}

void ReportDetailDialog::showOutcome() {
    setImage("panel_content/imageview_result_bg/imageview_result", reportBanner(report_.title, report_.actionResult));
    const std::string_view key = reportResultKey(report_.title, report_.actionResult);
    setShown(kResultLine, !key.empty());
    setText(std::string(kResultLine) + "/text_result", key.empty() ? std::string() : tr(std::string(key)));
}

// ---- The body

engine::Rect ReportDetailDialog::webArea() const {
    const Widget* panel = const_cast<ReportDetailDialog*>(this)->find<Widget>(kWebView);
    return panel->toWorld().bounds(panel->localBounds());
}

void ReportDetailDialog::onShowDidEnd() {
    guideSignal("open_battle_mail");
    shown_ = true;
    refreshWebView();
}

void ReportDetailDialog::prepareShow(const MemUnionReportListItem& item) {
    request(Union::GetUnionReportDetailRequest{.id = item.id}, [this](const Union::GetUnionReportDetailRespons& reply) {
        const MemUnionReportItemDetail& detail = reply.report;
        MemReport report{.id = detail.id,
                         .uid = data().user.uid,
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

void ReportDetailDialog::hideBottomButtons() {
    for (const char* button : kBottom) {
        setShown(button, false);
        setUsable(button, false);
    }
}

void ReportDetailDialog::refreshWebView(const std::string& baseUrl, const std::string& html, int battleId,
                                        bool isDelete) {
    WebView::showDataWithBaseUrl(baseUrl, html, webArea(), false);
    WebView::hide();
    if (isDelete) hideBottomButtons();
    const bool replayable = battleId >= 1;
    setShown(kReplay, replayable);
    setUsable(kReplay, replayable);
}

void ReportDetailDialog::refreshWebView() {
    if (!shown_) return;
    WebView::resume();
    if (sharedBattle_) return;
    WebView::showData(tr("report_ui_loading_html"), webArea(), false);
    request(Report::GetReportHtmlContentRequest{.reportId = report_.id,
                                                .reportType = view_.allianceReport ? 1 : 0,
                                                .locale = LocalizationManager::getInstance().getCurrentLocaleString(),
                                                .dpi = SupportPlatform::getDpi(),
                                                .viewPlace = view_.hidePositions ? 1 : 0},
            [this, id = report_.id](const Report::GetReportHtmlContentResponse& reply) {
                if (id != report_.id) return;
                WebView::resume();
                WebView::showDataWithBaseUrl(reply.baseUrl, reply.htmlContent, webArea(), false);
                if (reply.isDelete == 1) hideBottomButtons();
                if (reply.battleId > 0) {
                    setShown(kReplay, true);
                    setUsable(kReplay, true);
                }
            });
}

void ReportDetailDialog::onHideWillBegin() {
    WebView::remove();
}

void ReportDetailDialog::onHideDidEnd() {
    guideSignal("close_report_detail_dialog");
}

void ReportDetailDialog::onExit() {
    WebView::remove();
    SlideDialog::onExit();
}

// ---- Buttons

void ReportDetailDialog::page(bool forward) {
    MainMailDialog* window = ViewController::getInstance().getDialog<MainMailDialog>();
    if (!window) return;
    const std::optional<int> row = window->pagedReport(report_.id, forward);
    if (!row) return;
    prepareShow(*row, window->list().getDataCount(), window->list().getDataAt(*row)->report,
                {.inCollection = view_.inCollection});
    refreshWebView();
}

void ReportDetailDialog::remove() {
    if (!view_.inCollection && report_.favourite) {
        return showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
    }
    if (MainMailDialog* window = ViewController::getInstance().getDialog<MainMailDialog>()) {
        return window->deleteReportFromDetail(report_, view_.inCollection);
    }
    if (view_.inCollection) {
        sendRequest(Mail::DelFavouriteMailRequest{.favourType = kReportFavourite, .favourId = report_.id});
    } else {
        sendRequest(Report::DelReportRequest{.delIds = {report_.id}});
    }
}

void ReportDetailDialog::replay() {
    routes::showBattleReplay(report_.id, report_.battleid, report_.uid, report_.actionResult, view_.hidePositions);
}

void ReportDetailDialog::share() {
    routes::shareReport(report_.id, tr("share_dialog_des_report", reportTitle(report_.title)));
}
