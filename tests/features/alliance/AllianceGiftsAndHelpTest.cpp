/*
 * Opens the alliance gift and help windows through their routes, plays the server with JSON
 * replies, and checks the labels, bars, buttons, toasts and requests that follow. A test takes the
 * dialog from the view, hands it a reply with receive(), lets time pass with advance() and then
 * reads widgets by their path. The request log runs on through a test, so forget() comes before a
 * step whose own requests are to be compared. Expiry times are built from the server's clock,
 * which the same advance() calls move on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/alliance/AllianceTest.h"
#include "features/alliance/UnionGiftDialog.h"
#include "features/alliance/UnionHelpDialog.h"
#include "routes/Alliance.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Holds only static helpers for reading a bar and building gift replies, so the tests share no
// state through this class.
class AllianceGiftsAndHelpTest : public AllianceTest {
protected:
    // A missing bar gives -1, which no real percentage equals. A wrong path therefore fails even
    // where an empty bar, 0, is expected.
    static float percent(engine::Widget& root, std::string_view path) {
        auto* bar = root.find<engine::LoadingBar>(path);
        return bar ? bar->percent() : -1;
    }

    /// Closed gifts from `first`, expiring one after another from a minute on.
    static std::string closedGifts(int first, int count) {
        std::string rows;
        for (int i = 0; i < count; ++i) {
            // The comma goes in front of a row once another precedes it, so the result fits
            // between the brackets of giftPage() as it is, and a count of 0 gives an empty list.
            // With ten gifts the first expires in 60 seconds and the tenth in 600. Doubled braces
            // are fmt's way to write a single one.
            rows += fmt::format(R"({}{{"id": {}, "giftType": 2, "expireTime": {}}})", rows.empty() ? "" : ",",
                                first + i, serverSeconds() + 60 * (i + 1));
        }
        return rows;
    }
    // `last` is the index of the last gift sent, or -1 when none follow. With the default the bar
    // stands at 40 of 100; passing 0 for `upgradeExp` leaves nothing to divide by.
    static std::string giftPage(const std::string& gifts, int last, int upgradeExp = 100) {
        return fmt::format(
            R"({{"giftList": [{}], "lastItemIndex": {}, "currentLevel": 3, "currentLeftExp": 40, "upgradeExp": {}}})",
            gifts, last, upgradeExp);
    }
};

TEST_F(AllianceGiftsAndHelpTest, GiftsPageOnOnceEachAndTheEndOfTheListAsksNoMore) {
    routes::showUnionGifts();
    auto* window = view().getDialog<UnionGiftDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionGiftList"));
    EXPECT_EQ(lastRequest["isNeedSort"], 1);
    forget();
    receive("Union/getUnionGiftList", giftPage(closedGifts(1, 10), 9));
    advance(0.6f);
    // The server's lastItemIndex is kept as it came, not the count of ten. The next request starts
    // one past it, so 9 leads to the range 10 to 19 below.
    EXPECT_EQ(window->paging().loaded, 9);
    EXPECT_FLOAT_EQ(percent(*window, "loadingbar_back/loading_bar"), 40);
    EXPECT_EQ(text(*window, "img_back/lbl_gift_level"), tr("union_ui_union_gift_level") + " 3");

    // The last row asks for the next ten, once however often it is filled again.
    window->refreshStateAt(0);
    window->refreshStateAt(0);
    auto* list = window->find<engine::ScrollView>("pnl_gift/list");
    ASSERT_NE(list, nullptr);
    // Going to the bottom, up and down again brings the last row into view twice. The short
    // advance() after each jump gives the list time to fill its rows before the next one.
    list->jumpToBottom();
    advance(0.1f);
    list->jumpToTop();
    advance(0.1f);
    list->jumpToBottom();
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionGiftList"));
    EXPECT_EQ(lastRequest["startIndex"], 10);
    EXPECT_EQ(lastRequest["endIndex"], 19);
    // Only the first page is asked for with isNeedSort 1; a following page sends 0.
    EXPECT_EQ(lastRequest["isNeedSort"], 0);
    forget();
    // The second reply adds its three gifts to the ten already held. Its -1 closes the paging, so
    // reaching the bottom once more must send nothing.
    receive("Union/getUnionGiftList", giftPage(closedGifts(11, 3), -1, 0));
    EXPECT_FALSE(window->paging().more);
    EXPECT_EQ(window->gifts().size(), 13u);
    // A level with nothing more to gain is full, not a division by zero.
    EXPECT_FLOAT_EQ(percent(*window, "loadingbar_back/loading_bar"), 100);
    list->jumpToBottom();
    advance(0.1f);
    EXPECT_TRUE(requests.empty());
}

TEST_F(AllianceGiftsAndHelpTest, OpeningToastsWhatCameAndAnExpiredGiftIsForDeletingOnly) {
    routes::showUnionGifts();
    auto* window = view().getDialog<UnionGiftDialog>();
    ASSERT_NE(window, nullptr);
    const long long now = serverSeconds();
    // One gift about to expire, one with ten minutes left and one already five seconds past. The
    // times are relative to a clock reading taken before the reply, so the test does not depend on
    // when it runs.
    receive("Union/getUnionGiftList",
            giftPage(fmt::format(
                         R"({{"id": 1, "giftType": 1, "expireTime": {}}}, {{"id": 2, "giftType": 4, "expireTime": {}}},
                                  {{"id": 3, "giftType": 3, "expireTime": {}}})",
                         now + 2, now + 600, now - 5),
                     -1));
    advance(0.6f);
    EXPECT_THAT(window->gifts()[2].state, alliance::UnionGiftState::Expired);

    // The first runs out while it is shown: it leaves what opening all takes, and joins what deleting all takes.
    advance(3.1f);
    forget();
    // By now 3.7 seconds have passed, more than the 2 that gift 1 had left. Gift 3 was expired
    // from the start, so gift 2 is the only one still to be opened.
    window->openAll();
    EXPECT_EQ(lastRequest["giftIds"], "2");
    receive(
        "Union/openAllUnionGift",
        R"({"openedGiftList": [{"id": 2, "giftType": 4, "expireTime": 1, "goods": {"gid": 74, "count": 1, "name": "Herald's Quill"}}],
                "currentLevel": 3, "currentLeftExp": 60, "upgradeExp": 100})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_get_goods_start") + "Herald's Quill x 1."));
    // The reply gives gift 2 an expireTime of 1, long past, together with its goods. Opened has to
    // win over Expired here, or an opened gift would be shown as lost.
    EXPECT_EQ(window->gifts()[1].state, alliance::UnionGiftState::Opened);

    forget();
    window->deleteAll();
    // Deleting takes opened gifts as well as expired ones: 1 and 3 have run out and 2 has been
    // opened. The ids go out as one comma-separated string in list order.
    EXPECT_EQ(lastRequest["giftIds"], "1,2,3");
    receive("Union/deleteAllUnionExpireGift");
    EXPECT_TRUE(window->gifts().empty());
    EXPECT_THAT(toasts(), ElementsAre(tr("world_favorite_delete_successfully")));
    EXPECT_THAT(toasts().front(), Not(HasSubstr("place"))) << "the toast is shared with the map's favourites";
}

TEST_F(AllianceGiftsAndHelpTest, HelpAllAnswersTheOthersCallsAndTodaysScoreStopsAtTheCap) {
    // The player's id has to be known before the list arrives, because the window tells its own
    // calls from the others' by comparing uid with it.
    writablePlayer().user.uid = kUserId;
    routes::showUnionHelp();
    advance(0.6f);
    auto* window = view().getDialog<UnionHelpDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionHelpList"));
    // Builds one help call as JSON. The result goes into the outer reply as an argument, so fmt
    // does not parse its braces again; only those written in a format string need doubling.
    const auto call = [](int id, int uid, int type, int count, int most) {
        return fmt::format(
            R"({{"id": {}, "uid": {}, "type": {}, "helpCount": {}, "maxHelpCount": {}, "helpName": "Farm",
                               "level": 5, "userName": "Aldwin", "unionPos": 2}})",
            id, uid, type, count, most);
    };
    receive("Union/getUnionHelpList",
            fmt::format(
                R"({{"helpList": [{}, {}, {}, {}], "maxScore": 2000, "myTotalScore": 90000, "myTodayScore": 1990}})",
                call(7, 801, 1, 1, 5), call(12, kUserId, 2, 0, 0), call(30, 802, 2, 2, 4), call(4, 803, 3, 0, 5)));
    // Call 12 carries kUserId and lands in own(); 7, 30 and 4 belong to other members.
    ASSERT_EQ(window->others().size(), 3u);
    ASSERT_EQ(window->own().size(), 1u);
    EXPECT_FALSE(shown(*window, "scr_back/img_help_title_back/lbl_no_union_help"));
    auto* own = window->find<engine::Widget>("scr_back/img_my_help_title_back/pnl_my_help");
    ASSERT_NE(own, nullptr);
    // The count is asserted first because front() on an empty list would be undefined.
    ASSERT_EQ(own->children().size(), 1u);
    auto* row = dynamic_cast<engine::Widget*>(own->children().front().get());
    ASSERT_NE(row, nullptr);
    // A demolition goes down a level, and a call that names no answers counts out of one.
    EXPECT_EQ(text(*row, "img_back/lbl_title"), "Farm (Lv.5 -> Lv.4)");
    EXPECT_EQ(text(*row, "img_back/lbl_progress"), "0/1");
    // The scores are plain numbers.
    EXPECT_EQ(text(*window, "scr_back/img_score_back/img_union_score_title/lbl_union_score"), "90000");
    EXPECT_EQ(text(*window, "scr_back/img_score_back/img_today_progress_back/lbl_today_score"),
              tr("union_ui_help_limit_everyday_title") + "  1990/2000");

    forget();
    tapOn(window, "btn_help_all");
    EXPECT_THAT(requests, ElementsAre("Union/doUnionAllHelp"));
    // The ids keep the order in which the server listed the calls, unsorted, and the player's own
    // call 12 is left out.
    EXPECT_EQ(lastRequest["helpIds"], "7,30,4");
    // The list in this reply replaces the old one. It holds just the player's own call, so nobody
    // is left to help.
    receive("Union/doUnionAllHelp", fmt::format(R"({{"addScore": 40, "helpList": [{}]}})", call(12, kUserId, 2, 0, 0)));
    // 1990 + 40 would be 2030, and the daily cap cuts it to 2000. The total has no such cap and
    // takes the whole 40.
    EXPECT_EQ(window->todayScore(), 2000);
    EXPECT_EQ(window->totalScore(), 90040);
    EXPECT_TRUE(shown(*window, "scr_back/img_help_title_back/lbl_no_union_help"));
    auto* button = window->find<engine::Button>("btn_help_all");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->titleText(), tr("union_ui_btn_help_close"));

    // With nobody to help the button closes the window, and asks nothing.
    forget();
    tapOn(window, "btn_help_all");
    EXPECT_TRUE(requests.empty());
    advance(0.6f);
    // The dialog is looked up afresh, since the pointer held so far may dangle once the window has
    // closed.
    EXPECT_EQ(view().getDialog<UnionHelpDialog>(), nullptr);
}

TEST_F(AllianceGiftsAndHelpTest, WithoutADailyCapTheTodayBarStaysEmpty) {
    routes::showUnionHelp();
    advance(0.6f);
    auto* window = view().getDialog<UnionHelpDialog>();
    ASSERT_NE(window, nullptr);
    receive("Union/getUnionHelpList", R"({"helpList": [], "maxScore": 0, "myTotalScore": 5, "myTodayScore": 5})");
    // A cap of 0 gives an empty bar even with a score of 5, whereas the gift bar counts as full
    // when its upgradeExp is 0.
    EXPECT_FLOAT_EQ(percent(*window, "scr_back/img_score_back/img_today_progress_back/bar_today_progress"), 0);
    EXPECT_TRUE(shown(*window, "scr_back/img_my_help_title_back/lbl_no_my_help"));
}

}  // namespace

namespace {

// Walks the whole tree depth first, a node before its children, and appends to `rows`. The
// pointers are not owned and hold only as long as the rows stay in the tree.
void collectGiftRows(engine::Node& node, std::vector<UnionGiftItem*>& rows) {
    for (const engine::Ref<engine::Node>& child : node.children()) {
        if (auto* row = dynamic_cast<UnionGiftItem*>(child.get())) rows.push_back(row);
        collectGiftRows(*child, rows);
    }
}

// Finds the row that currently shows a gift, or nullptr. Hidden rows are passed over, since one
// may still carry a gift's data without being on screen.
UnionGiftItem* giftRow(engine::Widget& window, int giftId) {
    std::vector<UnionGiftItem*> rows;
    collectGiftRows(window, rows);
    for (UnionGiftItem* row : rows) {
        if (row->isVisible() && row->shown().gift.id == giftId) return row;
    }
    return nullptr;
}

}  // namespace

TEST_F(AllianceGiftsAndHelpTest, EachRowShowsItsTimeOrItsCountInItsColourAndTheLevelInPlainDigits) {
    routes::showUnionGifts();
    auto* window = view().getDialog<UnionGiftDialog>();
    ASSERT_NE(window, nullptr);
    const long long now = serverSeconds();
    // One gift for each look a row can have: closed, expired, opened with goods and opened with a
    // resource. Gifts 3 and 4 have an expireTime of 1 too, but their contents mark them as opened.
    receive("Union/getUnionGiftList", fmt::format(R"({{"giftList": [{{"id": 1, "giftType": 2, "expireTime": {}}},
                                          {{"id": 2, "giftType": 3, "expireTime": {}}},
                                          {{"id": 3, "giftType": 4, "expireTime": 1,
                                            "goods": {{"gid": 74, "count": 3, "name": "Herald's Quill"}}}},
                                          {{"id": 4, "giftType": 1, "expireTime": 1, "res": {{"type": 1, "count": 500}}}}],
                              "lastItemIndex": -1, "currentLevel": 12345, "currentLeftExp": 1, "upgradeExp": 4}})",
                                                  now + 3725, now - 5));
    advance(0.6f);
    EXPECT_EQ(text(*window, "img_back/lbl_gift_level"), tr("union_ui_union_gift_level") + " 12345");
    EXPECT_FLOAT_EQ(percent(*window, "loadingbar_back/loading_bar"), 25);

    const engine::Color3 green{0, 129, 6}, red{255, 0, 0};
    // What one row must show. The delete button is not listed, since it has to be visible exactly
    // when the open button is not.
    struct Case {
        int giftId;
        std::string time;
        engine::Color3 color;
        bool canOpen;
    };
    const Case cases[] = {
        {1, tr("union_ui_union_gift_lefttime") + "01:02:05", green, true},
        {2, tr("union_ui_union_gift_overtime"), red, false},
        {3, "x3", green, false},
        {4, "x500", green, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.giftId);
        UnionGiftItem* item = giftRow(*window, row.giftId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text(*item, "img_back/lbl_time"), row.time);
        EXPECT_EQ(item->find<engine::Label>("img_back/lbl_time")->color(), row.color);
        EXPECT_EQ(shown(*item, "img_back/btn_open"), row.canOpen);
        EXPECT_EQ(shown(*item, "img_back/btn_delete"), !row.canOpen);
    }

    // The countdown goes by whole seconds of the server's clock.
    advance(1.0f);
    // 1.6 seconds have passed in all, of which one whole second counts.
    EXPECT_EQ(text(*giftRow(*window, 1), "img_back/lbl_time"), tr("union_ui_union_gift_lefttime") + "01:02:04");

    forget();
    window->hideDialog();
    // Closing the gift window reloads the alliance's data in the background, without the mask that
    // would block input.
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionInfo"));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "nobody waits for it";
}
