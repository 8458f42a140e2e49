/*
 * Checks how battle reports are read, paged, deleted and shown, first through the plain rules and
 * then through the dialogs themselves. The dialog tests play the server: a tap or a route queues
 * requests, the test compares their names and fields, and a canned reply moves the dialog on. The
 * order matters throughout, because a dialog needs its time to open before it is answered, and the
 * recorded requests are cleared before a step whose own requests are to be counted.
 */
#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailRows.h"
#include "features/mail/MailRules.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/ReportDetailDialog.h"
#include "platform/WebView.h"
#include "routes/Chat.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"

using namespace testing;
using namespace mail;

namespace {

// Each row pairs a report's kind and result with the banner's name and the key of its result line;
// an empty key means the report has no such line. Banner and line are decided separately: kind 12
// with result 0 has the scout_fail banner but the line of a successful anti-scout.
TEST(ReportRules, BannersAndResultLinesByKindAndResult) {
    const struct {
        int kind, result;
        const char* banner;
        std::string_view line;
    } cases[] = {
        {1, 0, "transport", ""},
        {35, 1, "back", "mail_report_txt_result_battle_lose"},
        {5, 0, "scout_success", "mail_report_txt_result_scout_success"},
        {5, 2, "scout_fail", "mail_report_txt_result_scout_fail"},
        {12, 0, "scout_fail", "mail_report_txt_result_anti_scout_success"},
        {7, 3, "war", ""},
        {9, 2, "battle_even", "mail_report_txt_result_battle_even"},
        {34, 0, "battle_win", "mail_report_txt_result_battle_win"},
        {20, 0, "trade", ""},
        {100, 0, "common", ""},
        {-4, 0, "common", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reportBanner(c.kind, c.result),
                  fmt::format("KarthaneUI/mail_ui/mail_ui_report_banner_{}.jpg", c.banner))
            << c.kind << "/" << c.result;
        EXPECT_EQ(reportResultKey(c.kind, c.result), c.line) << c.kind << "/" << c.result;
    }
    // Both reports have battle id 5, so the kind alone makes the difference. Kind 34 gets its
    // replay button later, when the body brings a battle id, as the dialog test below shows.
    EXPECT_FALSE(isReplayable({.title = 34, .battleid = 5}));
    EXPECT_TRUE(isReplayable({.title = 9, .battleid = 5}));
    EXPECT_EQ(reportDestinationKey(36), "world_queue_info_name_attack_boss");
    // The tile's number holds both coordinates: 212014 is 212 thousands with 14 left over, and the
    // text puts the remainder first.
    EXPECT_EQ(tileText(212'014), "(14, 212)");
}

/// The report tab with two reports, the first opened.
class ReportDetailTest : public HandlerTest {
protected:
    // Asks whether the scene's mask is on show for a pending request.
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    // Row 0 becomes report 4 of kind 34 and row 1 report 5 of kind 9. The last advance gives the
    // list time to create the row widgets that openRow looks up.
    MainMailDialog* openReports() {
        auto* window = openDialog<MainMailDialog>(MailTabIndex::Report);
        advance(0.6f);
        receive("Report/getReport", R"({"totalCount": 2, "lastItemIndex": 1, "reports": [
            {"id": 4, "title": 34, "battleid": 80, "happencid": 212014, "origincid": 200204, "happencity": "Den"},
            {"id": 5, "title": 9, "battleid": 81, "actionResult": 1}]})");
        advance(0.2f);
        return window;
    }

    // Returns null when the row has no widget yet or no dialog opened, so callers must assert on
    // the result. ASSERT_NE cannot be used here, as it returns without a value. The requests are
    // cleared before the tap, leaving only those that the opening sends.
    ReportDetailDialog* openRow(MainMailDialog& window, int row) {
        auto* item = dynamic_cast<BaseInfoItem*>(window.list().getCreatedWidgetAt(row));
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        forget();
        tapOn(item, "btn_view_detail_bg");
        advance(0.6f);
        return view().getDialog<ReportDetailDialog>();
    }
};

TEST_F(ReportDetailTest, AMonsterReportAwaitsItsBodyToReplayAndPagesOn) {
    MainMailDialog* window = openReports();
    ReportDetailDialog* detail = openRow(*window, 0);
    ASSERT_NE(detail, nullptr);
    // ElementsAre fixes the order as well as the names: the report is marked read first, then its
    // body is asked for.
    EXPECT_THAT(requests, ElementsAre("Report/readReport", "Report/getReportHtmlContent"));
    EXPECT_EQ(lastRequest["viewPlace"].asInt(), 0);
    EXPECT_FALSE(usable(*detail, "panel_bottom/btn_replay_battle"));
    EXPECT_EQ(text(*detail, "panel_content/text_destination"), tr("world_queue_info_name_attack_monster"));
    EXPECT_EQ(text(*detail, "panel_content/text_destination_pos"), "(14, 212)");
    receive("Report/getReportHtmlContent", R"({"htmlContent": "<p>Won</p>", "battleId": 80})");
    EXPECT_TRUE(usable(*detail, "panel_bottom/btn_replay_battle"));
    EXPECT_TRUE(busy()) << "the report is read behind the busy overlay";
    receive("Report/readReport", R"({"report": {"id": 4, "isread": 1}})");
    EXPECT_FALSE(busy());

    forget();
    tapOn(detail, "panel_header/btn_next_mail");
    EXPECT_EQ(detail->report().id, 5);
    EXPECT_THAT(requests, ElementsAre("Report/readReport", "Report/getReportHtmlContent"));
    // Report 5 is of kind 9 with actionResult 1, which reads as a lost battle.
    EXPECT_EQ(text(*detail, "panel_content/imageview_result_bg/imageview_result_text_bg/text_result"),
              tr("mail_report_txt_result_battle_lose"));
    receive("Report/getReportHtmlContent", R"({"htmlContent": "<p>Lost</p>", "battleId": 81})");
    receive("Report/readReport", R"({"report": {"id": 5, "isread": 1}})");

    // Deleting moves on to the report that is left, and then there is none to move to.
    forget();
    tapOn(detail, "panel_bottom/btn_delete");
    EXPECT_THAT(requests, ElementsAre("Report/delReport"));
    // Report 5 was the last row, so the dialog has to fall back to report 4 rather than go
    // forward.
    receive("Report/delReport", R"({"delIds": "5", "unDeleteIds": "", "totalCount": 1})");
    EXPECT_EQ(detail->report().id, 4);
    EXPECT_EQ(window->list().getDataCount(), 1);
    receive("Report/getReportHtmlContent", R"({"htmlContent": "<p>Won</p>", "battleId": 80})");
    receive("Report/readReport", R"({"report": {"id": 4, "isread": 1}})");
    tapOn(detail, "panel_bottom/btn_delete");
    receive("Report/delReport", R"({"delIds": "4", "unDeleteIds": "", "totalCount": 0})");
    EXPECT_EQ(window->list().getDataCount(), 0);
    // The dialog takes time to close after the last report is gone, so it is looked up only
    // afterwards.
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ReportDetailDialog>(), nullptr);
}

TEST_F(ReportDetailTest, ASharedReportHidesItsPlacesAndAnAllianceReportIsNeitherPagedNorRead) {
    // The tile is a real one that would read "(14, 212)", so the hidden text below can only come
    // from hidePositions.
    const MemReport report{.id = 9, .happencid = 212'014, .title = 7, .battleid = 3};
    auto* shared = openDialog<ReportDetailDialog>(0, 1, report, ReportView{.viewOnly = true, .hidePositions = true});
    advance(0.6f);
    EXPECT_EQ(text(*shared, "panel_content/text_destination_pos"), tr("report_hidden_position"));
    EXPECT_FALSE(usable(*shared, "panel_content/text_destination_pos"));
    EXPECT_FALSE(usable(*shared, "panel_bottom/btn_share"));
    EXPECT_FALSE(usable(*shared, "panel_bottom/btn_delete"));
    EXPECT_EQ(lastRequest["viewPlace"].asInt(), 1);
    // The report itself has battle id 3, yet isDelete in the reply is enough to hide the replay
    // button.
    receive("Report/getReportHtmlContent", R"({"htmlContent": "<p>Gone</p>", "isDelete": 1})");
    EXPECT_FALSE(shared->find<engine::Widget>("panel_bottom/btn_replay_battle")->isShown());
    view().removeDialog(shared);

    forget();
    auto* alliance = openDialog<ReportDetailDialog>(0, 1, report, ReportView{.allianceReport = true});
    advance(0.6f);
    // Compared with a report of one's own, Report/readReport is absent: an alliance report is not
    // marked read.
    EXPECT_THAT(requests, ElementsAre("Report/getReportHtmlContent"));
    EXPECT_EQ(lastRequest["reportType"].asInt(), 1);
    EXPECT_FALSE(alliance->find<engine::Widget>("panel_header/btn_next_mail")->isShown());
    EXPECT_TRUE(usable(*alliance, "panel_bottom/btn_share"));
}

TEST_F(ReportDetailTest, AnAllianceReportIsAskedFirstAndASharedBattleBringsItsBody) {
    routes::showAllianceReport(MemUnionReportListItem{.id = 12});
    EXPECT_THAT(requests, ElementsAre("Union/getUnionReportDetail"));
    EXPECT_EQ(lastRequest["id"].asInt(), 12);
    advance(0.6f);
    forget();
    receive("Union/getUnionReportDetail", R"({"report": {"id": 12, "happencid": 212014, "happencity": "Den"}})");
    auto* alliance = view().getDialog<ReportDetailDialog>();
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(alliance->report().happencity, "Den");
    // The reply names no uid, so the dialog's report is given the player's own.
    EXPECT_EQ(alliance->report().uid, writablePlayer().user.uid);
    EXPECT_THAT(requests, ElementsAre("Report/getReportHtmlContent"));
    EXPECT_EQ(lastRequest["reportType"].asInt(), 1);
    view().removeDialog(alliance);

    forget();
    // The body is handed over with the call, so the dialog shows it in the web view without any
    // request.
    routes::showSharedBattleReport(MemReport{.id = 3, .title = 9}, "", "<p>Won</p>", 0, false);
    advance(0.6f);
    auto* shared = view().getDialog<ReportDetailDialog>();
    ASSERT_NE(shared, nullptr);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_FALSE(shared->find<engine::Widget>("panel_bottom/btn_replay_battle")->isShown());
    EXPECT_TRUE(WebView::isShown());
}

}  // namespace
