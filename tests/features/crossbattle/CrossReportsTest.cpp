/*
 * Checks the battle report list, its filter bar and the report detail dialog, together with the
 * plain rules under them for paging, stepping and choosing banners. The rule tests call free
 * functions directly. The dialog tests tap widgets, read what was sent from requests and
 * lastRequest, play the server's answer with receive and let time pass with advance. Most of them
 * begin with openList, which loads ten of twelve reports and clears the request log, and openRow
 * goes on from there to the detail dialog.
 */
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/crossbattle/reports/BattleReportDetailDialog.h"
#include "features/crossbattle/reports/BattleReportMainDialog.h"
#include "features/crossbattle/reports/ReportListRules.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace testing;
using namespace crossReports;

namespace {

TEST(CrossReportRules, PagesAndStepsWrapAndADeleteMovesOnToTheNext) {
    // The first argument is the index of the last report held, with -1 for none, and the second is
    // the total. Both ends of a page are inclusive, so it spans ten reports: after index 10 come
    // 11 to 20.
    EXPECT_EQ(nextPage(-1, 25), (Page{0, 9}));
    EXPECT_EQ(nextPage(10, 25), (Page{11, 20}));
    // Index 24 is the last of 25, so there is no further page. An empty list has none either, even
    // from -1.
    EXPECT_EQ(nextPage(24, 25), std::nullopt);
    EXPECT_EQ(nextPage(-1, 0), std::nullopt);

    const std::vector<int> ids{7, 8, 9};
    // A step holds the id, its index and the count. Going forward from 9, the last of three, wraps
    // to 7 at index 0; going back from 7 wraps to 9 at index 2.
    EXPECT_EQ(stepFrom(ids, 9, true), (Step{7, 0, 3}));
    EXPECT_EQ(stepFrom(ids, 7, false), (Step{9, 2, 3}));
    // An id that is not in the list gives no step, rather than falling back to the first report.
    EXPECT_EQ(stepFrom(ids, 4, true), std::nullopt);
    // Counted as the list will be without the report that goes.
    EXPECT_EQ(stepAfterDelete(ids, 8), (Step{9, 1, 2}));
    // Deleting the last report wraps to the first of the two that stay. With a single report there
    // is nothing left to move to.
    EXPECT_EQ(stepAfterDelete(ids, 9), (Step{7, 0, 2}));
    EXPECT_EQ(stepAfterDelete({7}, 7), std::nullopt);
    EXPECT_EQ(stepAfterDelete(ids, 4), std::nullopt);
}

// Covers the kinds whose result changes the banner, those with a fixed banner and the common
// fallback. An empty text means that the kind has no result line.
TEST(CrossReportRules, BannersAndResultTextsByKind) {
    const struct {
        int kind, result;
        const char* banner;
        const char* text;
    } cases[] = {
        {41, 0, "scout_success", "mail_report_txt_result_scout_success"},
        {41, 3, "scout_fail", "mail_report_txt_result_scout_fail"},
        {42, 0, "dispatch", ""},
        {44, 1, "battle_lose", "mail_report_txt_result_battle_lose"},
        {46, 2, "battle_even", "mail_report_txt_result_battle_even"},
        {53, 7, "back", ""},
        {47, 0, "back", ""},
        {51, 0, "scout_fail", ""},
        {51, 1, "scout_success", ""},
        {49, 0, "common", ""},
        {-3, 0, "common", ""},
    };
    // Kind and result are added to each message, because a failure inside the loop would not
    // otherwise tell which case it belongs to.
    for (const auto& c : cases) {
        EXPECT_EQ(reportBanner(c.kind, c.result),
                  fmt::format("KarthaneUI/mail_ui/mail_ui_report_banner_{}.jpg", c.banner))
            << c.kind << "/" << c.result;
        EXPECT_EQ(reportResultKey(c.kind, c.result), c.text) << c.kind << "/" << c.result;
    }
}

// Ten reports are given against a total of 12, so the list has a further page to ask for. Only the
// first carries places and an explicit read flag; the others leave most fields out and rely on the
// defaults.
constexpr auto kTwelveReports = R"({"totalCount": 12, "lastItemIndex": 9, "reports": [
    {"id": 1, "title": 44, "battleid": 3, "happencid": 24031, "origincid": 20020, "happencity": "", "read": 0},
    {"id": 2, "title": 46}, {"id": 3, "title": 41}, {"id": 4, "title": 42}, {"id": 5, "title": 43},
    {"id": 6, "title": 45}, {"id": 7, "title": 47}, {"id": 8, "title": 51}, {"id": 9, "title": 52},
    {"id": 10, "title": 53, "battleid": 4}]})";

/// The report list on its first page of ten, out of twelve.
class CrossReportsTest : public HandlerTest {
protected:
    // Leaves the list with ten rows and an empty request log, so that callers can match their own
    // requests exactly. The first request runs from 0 to 10, while later pages follow nextPage.
    BattleReportMainDialog* openList() {
        auto* list = openDialog<BattleReportMainDialog>();
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre("CrossBattle/getReport"));
        EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
        EXPECT_EQ(lastRequest["endIndex"].asInt(), 10);
        receive("CrossBattle/getReport", kTwelveReports);
        advance(0.2f);
        forget();
        return list;
    }

    // Returns null when the row has no widget. The check is an EXPECT because gtest's ASSERT
    // macros can't be used in a function that returns a value, so callers must assert on the
    // pointer themselves.
    BattleReportDetailDialog* openRow(BattleReportMainDialog& list, int row) {
        auto* item = dynamic_cast<BaseInfoItem*>(list.list().getCreatedWidgetAt(row));
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        tapOn(item, "btn_view_detail_bg");
        advance(0.6f);
        return view().getDialog<BattleReportDetailDialog>();
    }
};

TEST_F(CrossReportsTest, ARowShowsItsPlacesAndAFailedPageLeavesLoadMoreToAskAgain) {
    BattleReportMainDialog* list = openList();
    auto* row = dynamic_cast<BaseInfoItem*>(list->list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The cell id 24031 splits by thousands into y 24 and x 31, and x is written first. The city
    // name is empty in the data, so the general word for a city stands in for it.
    EXPECT_EQ(text(*row, "text_dest"), tr("common_text_city") + " (31, 24)");
    EXPECT_EQ(text(*row, "text_title"), trAt("crossserver_ui_report_title", 2));
    EXPECT_FALSE(row->isRead());

    EXPECT_TRUE(list->isFooterShown());
    list->onLoadMoreTapped();
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getReport"));
    // The last index held is 9, so the next page is 10 to 19. Its end is not cut down to the total
    // of 12.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 10);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 19);
    receive("CrossBattle/getReport", R"({"ret": 5, "msg": "Not now"})");
    // A refused page must end the loading state, and the second tap below shows that the request
    // can then be sent again.
    EXPECT_FALSE(list->isLoading());

    forget();
    list->onLoadMoreTapped();
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getReport"));
    receive("CrossBattle/getReport", R"({"totalCount": 12, "lastItemIndex": 11, "reports": [{"id": 11}, {"id": 12}]})");
    EXPECT_EQ(list->list().getDataCount(), 12);
    // The last index is now 11 of a total of 12, so no page remains and the footer goes.
    EXPECT_FALSE(list->isFooterShown());
}

TEST_F(CrossReportsTest, SelectingMarksReadInOneRequestAndAFailedDeleteGivesTheButtonBack) {
    BattleReportMainDialog* list = openList();
    tapOn(list, "btn_delete");
    // With no row selected, the delete button sends nothing.
    EXPECT_THAT(requests, IsEmpty());

    list->list().setSelectState(1, true);
    // Select all works as a toggle. With one row already selected the first tap clears the
    // selection, and only the second selects all ten rows.
    tapOn(list, "btn_select_all");
    EXPECT_FALSE(list->list().getDataAt(1)->selected);
    tapOn(list, "btn_select_all");
    EXPECT_TRUE(list->list().getDataAt(9)->selected);
    tapOn(list, "btn_setread");
    EXPECT_THAT(requests, ElementsAre("CrossBattle/readReportInBatch"));
    EXPECT_EQ(lastRequest["reportIds"].asString(), "1,2,3,4,5,6,7,8,9,10");
    // The row counts as read although no answer has been received yet.
    EXPECT_EQ(list->list().getDataAt(0)->report.read, 1);

    forget();
    tapOn(list, "btn_delete");
    EXPECT_THAT(requests, ElementsAre("CrossBattle/delReport"));
    // The button stays unusable while the delete is under way, and the refusal below has to
    // release it.
    EXPECT_FALSE(usable(*list, "btn_delete"));
    receive("CrossBattle/delReport", R"({"ret": 5, "msg": "Not now"})");
    EXPECT_TRUE(usable(*list, "btn_delete"));

    // Down to five rows or fewer, the next page comes by itself.
    forget();
    list->list().setSelectState(9, false);
    tapOn(list, "btn_delete");
    receive("CrossBattle/delReport", R"({"delIds": "1,2,3,4,5,6,7,8,9", "totalCount": 3})");
    EXPECT_EQ(list->list().getDataCount(), 1);
    EXPECT_EQ(list->list().getDataAt(0)->report.id, 10);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/delReport", "CrossBattle/getUnreadCount", "CrossBattle/getReport"));
    // Nine of the ten rows are gone, so the one left has index 0 and the next page starts at 1.
    // Starting at 10, as before the delete, would pass over the reports that moved up.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 1);
}

TEST_F(CrossReportsTest, TheFilterAsksOnceTheBarHasSlidAndItsTabsNarrowIt) {
    BattleReportMainDialog* list = openList();
    BattleReportSelectBar* bar = list->selectBar();
    tapOn(bar, "pnl_first/checkbox_battle");
    advance(0.3f);
    // After 0.3 seconds the bar is still sliding and nothing has been asked; the request is out by
    // 0.5 seconds.
    EXPECT_THAT(requests, IsEmpty());
    advance(0.2f);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getReport"));
    EXPECT_EQ(lastRequest["reportType"].asInt(), 5);
    EXPECT_EQ(lastRequest["subType"].asInt(), 0);
    EXPECT_EQ(text(*bar, "pnl_second/lbl_tab_1"), tr("mail_select_report_type_battle"));
    receive("CrossBattle/getReport", R"({"totalCount": 0, "lastItemIndex": -1, "reports": []})");

    const auto none = R"({"totalCount": 0, "lastItemIndex": -1, "reports": []})";
    forget();
    tapOn(bar, "pnl_second/checkbox_tab_2");
    EXPECT_EQ(lastRequest["subType"].asInt(), 2);
    receive("CrossBattle/getReport", none);
    // Tapping the selected tab again clears it, which brings the subtype back to 0 while the
    // report type stays narrowed.
    tapOn(bar, "pnl_second/checkbox_tab_2");
    EXPECT_EQ(lastRequest["subType"].asInt(), 0);
    receive("CrossBattle/getReport", none);
    // The title of the second panel leads back to the unfiltered list, so the type returns to 0
    // once the slide is over.
    tapOn(bar, "pnl_second/checkbox_title");
    advance(0.5f);
    EXPECT_EQ(lastRequest["reportType"].asInt(), 0);
}

TEST_F(CrossReportsTest, TheDetailStepsAroundMarksTheRightRowAndMovesOnWhenItsReportIsDeleted) {
    BattleReportMainDialog* list = openList();
    BattleReportDetailDialog* detail = openRow(*list, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/readReport", "CrossBattle/getReportHtmlContent"));
    // The count covers the ten reports loaded, not the twelve that the server holds.
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "1/10");
    EXPECT_EQ(text(*detail, "panel_content/text_destination_pos"), "(31, 24)");
    EXPECT_EQ(text(*detail, "panel_content/imageview_result_bg/imageview_result_text_bg/text_result"),
              tr("mail_report_txt_result_battle_win"));
    receive("CrossBattle/getReportHtmlContent", R"({"htmlContent": "<p>Won</p>", "battleId": 3})");

    const auto body = R"({"htmlContent": "<p>Won</p>", "battleId": 3})";
    tapOn(detail, "panel_header/btn_previous_mail");
    // Stepping back from the first report wraps to the last one loaded, and the next step forward
    // wraps round to the first again.
    EXPECT_EQ(detail->report().id, 10);
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "10/10");
    receive("CrossBattle/getReportHtmlContent", body);
    tapOn(detail, "panel_header/btn_next_mail");
    EXPECT_EQ(detail->report().id, 1);
    receive("CrossBattle/getReportHtmlContent", body);

    // Deleting the first report shows the second, and that one's row, not the first row's, is marked read.
    forget();
    tapOn(detail, "panel_bottom/btn_delete");
    EXPECT_THAT(requests, ElementsAre("CrossBattle/delReport"));
    receive("CrossBattle/delReport", R"({"delIds": "1", "totalCount": 11})");
    EXPECT_EQ(detail->report().id, 2);
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "1/9");
    EXPECT_EQ(list->list().getDataAt(0)->report.id, 2);
    EXPECT_EQ(list->list().getDataAt(0)->report.read, 1);
    // Report 2 was at index 1 before the delete and is at index 0 after it. Marking by the old
    // index would have hit report 3, which now stands here.
    EXPECT_EQ(list->list().getDataAt(1)->report.read, 0);
}

TEST_F(CrossReportsTest, ASharedCopyHidesItsPlacesAndIsNeitherSteppedDeletedNorRead) {
    // The report has a real cell id, so the hidden places below come from the view flags and not
    // from missing data.
    const MemReport report{.id = 9, .happencid = 24'031, .title = 44, .battleid = 3};
    auto* shared =
        openDialog<BattleReportDetailDialog>(0, 1, report, CrossReportView{.sharedCopy = true, .hidePlaces = true});
    advance(0.6f);
    // No readReport is sent: opening a shared copy only fetches its content.
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getReportHtmlContent"));
    EXPECT_EQ(lastRequest["reportType"].asInt(), 0);
    EXPECT_EQ(lastRequest["viewPlace"].asInt(), 1);
    EXPECT_EQ(text(*shared, "panel_content/text_destination_pos"), "( ???, ??? )");
    EXPECT_FALSE(usable(*shared, "panel_content/text_destination_pos"));
    EXPECT_FALSE(usable(*shared, "panel_bottom/btn_delete"));
    EXPECT_FALSE(usable(*shared, "panel_bottom/btn_share"));
    EXPECT_FALSE(shared->find<engine::Widget>("panel_header/btn_next_mail")->isShown());
}

TEST_F(CrossReportsTest, ARowStandsItsTitleAndPlacesWhereTheyBelongAndTheFirstPageIsAwaited) {
    auto* dialog = openDialog<BattleReportMainDialog>();
    // Checked before any time passes, so the request does not wait for the opening animation.
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getReport")) << "asked as the list is prepared";
    advance(0.6f);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("CrossBattle/getReport", R"({"totalCount": 1, "lastItemIndex": 0, "reports": [{"id": 1, "title": 44,
        "happencid": 24031, "happencity": "Oakham", "origincid": 20020, "origincity": "", "time": 1700000000}]})");
    advance(0.2f);
    auto* row = dynamic_cast<BaseInfoItem*>(dialog->list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    const struct {
        const char* path;
        engine::Vec2 at;
    } places[] = {{"text_title", {128, 104}}, {"text_from", {135, 67}}, {"text_dest", {135, 29}}};
    for (const auto& c : places) EXPECT_EQ(row->find<engine::Widget>(c.path)->position(), c.at) << c.path;
    EXPECT_EQ(text(*row, "text_dest"), "Oakham (31, 24)");
    EXPECT_EQ(text(*row, "text_from"), tr("common_text_city") + " (20, 20)");
    for (const char* place : {"text_from", "text_dest"})
        EXPECT_EQ(row->find<engine::Label>(place)->color(), (engine::Color3{75, 75, 75})) << place;
    // The expected text comes from the same formatter, so the test does not depend on how a time
    // is written out.
    EXPECT_EQ(text(*row, "text_create_time"), TimeUtil::formatTimeSecondsToDataTime(1700000000));
    EXPECT_FALSE(shown(*row, "text_description"));
    EXPECT_FALSE(shown(*row, "checkbox_favorite"));

    const BattleReportSelectBar* bar = dialog->selectBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(bar->zOrder(), 1);
}

}  // namespace
