/*
 * Lays out a report's header, places, outcome and buttons, and puts its HTML body in a web view
 * over the panel. A subclass calls showHeader first, because the places, the jump taps and the
 * check on a late reply all read the report stored there. The body is asked for once the dialog
 * has finished sliding in, and its reply may still change the bottom buttons. The web view is
 * taken away as soon as hiding begins.
 */
#include "ui/mail/ReportBodyDialog.h"

#include <array>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "engine/widgets/Label.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kGap = 4;
constexpr auto kLayout = "KarthaneUI/game_main_ui_mail_dlg_report_content_dlg.json";
constexpr auto kContent = "panel_content/";
constexpr auto kWebView = "panel_content/panel_webview";
constexpr auto kReplay = "panel_bottom/btn_replay_battle";
constexpr auto kDelete = "panel_bottom/btn_delete";
constexpr auto kShare = "panel_bottom/btn_share";
constexpr auto kFromPos = "panel_content/text_from_pos";
constexpr auto kDestinationPos = "panel_content/text_destination_pos";
constexpr auto kBanner = "panel_content/imageview_result_bg/imageview_result";
constexpr auto kResultLine = "panel_content/imageview_result_bg/imageview_result_text_bg";
constexpr auto kResultText = "panel_content/imageview_result_bg/imageview_result_text_bg/text_result";
constexpr std::array kPaging{"panel_header/text_count_percent", "panel_header/btn_next_mail",
                             "panel_header/btn_previous_mail"};
constexpr std::array kBottom{kReplay, kDelete, kShare};

}  // namespace

ReportBodyDialog::ReportBodyDialog(DialogKind kind)
    : BaseDialog(kind, kLayout, DialogMotion::slide(DialogSlideDirection::Right), {.containsWebView = true}) {}

void ReportBodyDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText("");
    title->getButtonBack()->setTapListener([this] { back(); });
    onTap("panel_header/btn_next_mail", [this] { page(true); });
    onTap("panel_header/btn_previous_mail", [this] { page(false); });
    // The report is read at the time of the tap, so these listeners, bound once, follow the
    // paging.
    onTap(kDestinationPos, [this] { jumpTo(report_.happencid); });
    onTap(kFromPos, [this] { jumpTo(report_.origincid); });
    onTap(kReplay, [this] { replay(); });
    onTap(kDelete, [this] { remove(); });
    onTap(kShare, [this] { share(); });
    child(kWebView);
    child(kBanner);
    child(kResultText);
}

void ReportBodyDialog::showHeader(const MemReport& report, const Header& header) {
    report_ = report;
    // Paging reuses the dialog, and a deleted report before this one may have hidden the buttons.
    // All three are restored first, then narrowed for this report below.
    setBottomButtons(true);
    setText("panel_content/text_title", header.title);
    setText("panel_content/text_time", TimeUtil::formatTimeSecondsToDataTime(report.time));
    setUsable(kReplay, header.replayable);
    // The index counts from zero: index 4 of 20 reads "5/20".
    setText("panel_header/text_count_percent", fmt::format("{}/{}", header.index + 1, header.total));
    for (const char* paging : kPaging) setShown(paging, !header.aside);
    setUsable(kDelete, !header.aside);
    setUsable(kShare, header.shareable);
}

void ReportBodyDialog::showPlaces(const std::optional<std::string>& hiddenText, std::string_view destinationKey,
                                  bool showOrigin) {
    for (const char* origin : {"label_from", "text_from", "text_from_pos"}) {
        setShown(std::string(kContent) + origin, showOrigin);
    }
    // The destination's coordinates go with the origin: without an origin, neither position is
    // shown.
    setShown(kDestinationPos, showOrigin);
    setText(kDestinationPos, hiddenText ? *hiddenText : tileText(report_.happencid));
    setText(kFromPos, hiddenText ? *hiddenText : tileText(report_.origincid));
    // A text that stands in for the coordinates leads nowhere, so it takes no taps.
    for (const char* position : {kDestinationPos, kFromPos}) child(position)->setTouchEnabled(!hiddenText);
    setText("panel_content/text_from", report_.origincity);
    setText("panel_content/text_destination",
            destinationKey.empty() ? report_.happencity : tr(std::string(destinationKey)));
    const auto placeBeside = [this](const char* left, const char* right) {
        const auto* label = child<Label>(left);
        // The label's x is taken as its left edge: a label at 20 with text 50 wide puts its
        // neighbour at 74.
        child(right)->setPositionX(label->position().x + label->textSize().width + kGap);
    };
    // The order matters. Each text is moved before the position to its right is measured from it,
    // and the texts must already be set, since their widths decide the places.
    placeBeside("panel_content/label_from", "panel_content/text_from");
    placeBeside("panel_content/text_from", kFromPos);
    placeBeside("panel_content/label_destination", "panel_content/text_destination");
    placeBeside("panel_content/text_destination", kDestinationPos);
}

void ReportBodyDialog::showOutcome(const std::string& banner, std::string_view resultKey) {
    setImage(kBanner, banner);
    // An empty key hides the whole line with its background, leaving only the banner.
    setShown(kResultLine, !resultKey.empty());
    setText(kResultText, resultKey.empty() ? std::string() : tr(std::string(resultKey)));
}

void ReportBodyDialog::setBottomButtons(bool shown) {
    for (const char* button : kBottom) {
        setShown(button, shown);
        setUsable(button, shown);
    }
}

// ---- The body

engine::Rect ReportBodyDialog::webArea() const {
    // The lookup is not const, though nothing is changed here.
    const Widget* panel = const_cast<ReportBodyDialog*>(this)->find<Widget>(kWebView);
    // The web view is placed by world coordinates, so the panel's own box is carried through its
    // transform.
    return panel->toWorld().bounds(panel->localBounds());
}

void ReportBodyDialog::showBody(const std::string& baseUrl, const std::string& html, int battleId, bool deleted) {
    WebView::resume();
    WebView::showDataWithBaseUrl(baseUrl, html, webArea(), false);
    // Deletion is handled before the replay, because it hides all three buttons. A deleted report
    // with a battle id above 0 thus ends up with the replay button alone.
    if (deleted) setBottomButtons(false);
    if (battleId > 0) {
        setShown(kReplay, true);
        setUsable(kReplay, true);
    }
}

void ReportBodyDialog::onShowDidEnd() {
    guideSignal("open_battle_mail");
    // Must be set before the refresh, as askBody returns at once while it is false.
    shown_ = true;
    refreshWebView();
}

void ReportBodyDialog::onHideWillBegin() {
    // Removed before the slide starts, so the web page does not stay behind while the dialog moves
    // away.
    WebView::remove();
}

void ReportBodyDialog::onHideDidEnd() {
    guideSignal("close_report_detail_dialog");
}

void ReportBodyDialog::onExit() {
    // Covers a dialog that leaves the scene without being hidden first.
    WebView::remove();
    BaseDialog::onExit();
}
