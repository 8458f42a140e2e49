/*
 * Follows one battle report through the cross-server map: opened, replayed, shared, read again as
 * a copy in the chat, and used to move the map. Most steps are checked twice, on screen and in the
 * sandbox's log or player record. The badge is compared with the sandbox's unread count
 * throughout, so the steps build on each other: the report's copy taken early supplies the ids and
 * the place that later checks use.
 */
#include <algorithm>
#include <string>

#include "data/TilePosition.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "features/crossbattle/reports/BattleReportDetailDialog.h"
#include "journeys/ChatTouches.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/Player.h"
#include "support/game/CrossPoints.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/ViewController.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kBadge = "CrossBattleBottomBar/imageview_bg/btn_report/img_new_back/lbl_new";
constexpr auto kDestination = "BattleReportDetailDialog/panel_content/text_destination_pos";
constexpr auto kOrigin = "BattleReportDetailDialog/panel_content/text_from_pos";
constexpr auto kReplay = "BattleReportDetailDialog/panel_bottom/btn_replay_battle";
constexpr auto kShare = "BattleReportDetailDialog/panel_bottom/btn_share";
constexpr auto kDelete = "BattleReportDetailDialog/panel_bottom/btn_delete";

/// The player's reports of the cross-server battle, from its map: each one's detail, and the badge on the map's bar.
class CrossReportsJourneyTest : public CityJourneyTest {
protected:
    /// The player's way in: the event's window, then its map.
    CrossBattleGround& enterTheMap() {
        // Calls the route to the event's window and then taps its button, so the map opens as the
        // window opens it and not at a tile chosen here.
        routes::showCrossServerEntry();
        game.wait("CrossServerMainEnterDialog/img_back/btn_enter");
        game.sleep(0.6);
        game.tap("CrossServerMainEnterDialog/img_back/btn_enter");
        return game.find<CrossBattleGround>("CrossBattleGround");
    }

    // Needs the map's bottom bar within reach of a tap, with no window left over it. It takes the
    // item that the query finds in the list, which the test relies on being the newest report.
    BattleReportDetailDialog& openNewestReport() {
        game.tap("CrossBattleBottomBar/imageview_bg/btn_report");
        game.wait("BattleReportMainDialog/BaseInfoItem");
        game.sleep(0.6);
        game.tap("BattleReportMainDialog/BaseInfoItem/btn_view_detail_bg");
        auto& detail = game.find<BattleReportDetailDialog>("BattleReportDetailDialog");
        game.sleep(0.6);
        return detail;
    }

    /// Closes a window by the back button of its title bar.
    void backFrom(const std::string& dialog) {
        game.tap(dialog + "/GeneralTitleBar/btn_back_Clone");
        game.waitGone(dialog);
    }

    // Counts in the sandbox's own record, where a report with `read` at 0 is unread. This is the
    // figure that the badge has to match.
    int unreadKept() {
        int unread = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            for (const auto& report : player.parts.crossStanding.reports) unread += report.read == 0 ? 1 : 0;
        });
        return unread;
    }

    // A badge that is not on screen, or has no text, reads as an empty string, which equals no
    // number and so keeps a wait going.
    static std::string badge() {
        const Screen screen;
        const auto found = screen.findAll(kBadge);
        return found.empty() ? std::string() : found.front()->text.value_or("");
    }
    void waitForBadgeOf(int count) {
        game.waitUntil("the badge's count of " + std::to_string(count),
                       [&] { return badge() == std::to_string(count); });
    }

    // False both for something not on screen and for a widget that takes no touch. The cast is to
    // a reference, so a query that finds a node of another type throws instead of passing as
    // unusable.
    static bool usable(const char* query) {
        const Screen screen;
        const auto found = screen.findAll(query);
        return !found.empty() && dynamic_cast<const engine::Widget&>(*found.front()->node).isTouchEnabled();
    }

    // Looked up at each call. The wait for the rounds checks it for null, and the wait for the
    // first round relies on the dialog having been found by then.
    static BattleStrategyReplayDialog* replay() {
        return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    }
};

TEST_F(CrossReportsJourneyTest, AReportIsReplayedSharedToTheChatAndItsPlaceOpensTheMapThereWhileTheBadgeFollows) {
    CrossBattleGround& ground = enterTheMap();
    // The client's badge and the sandbox's record need not agree at once after the map opens, so
    // the starting count is taken only when they do.
    game.waitUntil("the badge", [&] { return !badge().empty() && badge() == std::to_string(unreadKept()); });
    const int unreadAtFirst = unreadKept();
    // At least two are needed, so that after one is read the badge still has a number to show:
    // from 2 it goes to 1.
    ASSERT_GT(unreadAtFirst, 1);

    // Opening the newest report reads it, and the badge counts one fewer.
    BattleReportDetailDialog& detail = openNewestReport();
    // A copy, because its id, battle and place are needed long after this dialog has been closed.
    const MemReport report = detail.report();
    // The replay asks for the battle by this id, so a report without one could not be used for the
    // steps that follow.
    ASSERT_NE(report.battleid, 0) << "the newest report tells of a battle";
    waitForBadgeOf(unreadAtFirst - 1);
    EXPECT_EQ(unreadKept(), unreadAtFirst - 1);

    // Its battle plays again, from the cross-server battle's own record, and the detail is there after.
    game.tap(kReplay);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    // First the record of the battle has to arrive, then the field has to play it; waiting for
    // them in turn keeps a missing record apart from a replay that does not move.
    game.waitUntil("the battle's rounds", [] { return replay() && replay()->replay().getRoundCount() > 0; });
    game.waitUntil("the first round played", [] { return replay()->field()->getCurrentRound() >= 1; });
    const auto asked = game.sandbox().requests("CrossBattle.getReportDetail");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["battleId"].asInt(), report.battleid);
    // The other report request must stay unused, which shows that the battle was not looked up
    // among the ordinary reports.
    EXPECT_TRUE(game.sandbox().requests("Report.getReportDetail").empty());
    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");
    EXPECT_TRUE(game.isShown("BattleReportDetailDialog"));

    // Shared with a comment of the player's own, in place of the line that the dialog offers.
    game.tap(kShare);
    auto& comment = game.find<EditText>("CrossBattleShareDialog/EditText");
    // The offered line is built from the report's title and has to be checked here, before the
    // fill replaces it.
    EXPECT_EQ(comment.getStringValue(),
              tr("share_dialog_des_report", game.text("BattleReportDetailDialog/panel_content/text_title")));
    game.sleep(0.6);
    game.fill("CrossBattleShareDialog/EditText", "Held the camp <at dawn>");
    game.tap("CrossBattleShareDialog/img_back/btn_share");
    game.waitGone("CrossBattleShareDialog");
    const auto shared = game.sandbox().requests("CrossBattle.crossServerShareSth");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["shareType"].asInt(), 1);
    EXPECT_EQ(shared[0]["shareId"].asInt(), report.id);
    // Typed with plain angle brackets, the comment goes out with them escaped.
    EXPECT_EQ(shared[0]["inviteContent"].asString(), "Held the camp &lt;at dawn&gt;");

    // The cross-server chat holds it; opened from there it is a copy that tells no place and can only be read.
    backFrom("BattleReportDetailDialog");
    game.tap("BattleReportMainDialog/img_title_back/btn_back");
    game.waitGone("BattleReportMainDialog");
    game.tap("CrossBattleBottomBar/MainChatBar/btn_chat");
    // Only the words before the brackets are searched for, so the wait does not depend on how the
    // escaped part is drawn in the chat.
    game.waitUntil("the line with the comment", [] {
        const Screen screen;
        const auto lines = screen.findAll("MainChatDialog/ChatMessagePanel/lbl_content");
        return std::ranges::any_of(lines, [](const Screen::Item* line) {
            return line->text && line->text->find("Held the camp") != std::string::npos;
        });
    });
    // Relies on the shared line still being the newest one in the chat.
    game.tap(journeys::newestChatOption(game));
    auto& copy = game.find<BattleReportDetailDialog>("BattleReportDetailDialog");
    game.sleep(0.6);
    EXPECT_EQ(copy.report().id, report.id);
    EXPECT_TRUE(copy.view().sharedCopy);
    // The place is hidden in the text and the label takes no touch either, so a copy cannot be
    // used to move the map.
    for (const char* place : {kDestination, kOrigin}) {
        EXPECT_EQ(game.text(place), "( ???, ??? )");
        EXPECT_FALSE(usable(place));
    }
    EXPECT_FALSE(usable(kShare));
    EXPECT_FALSE(usable(kDelete));
    EXPECT_FALSE(game.isShown("BattleReportDetailDialog/panel_header/btn_next_mail"));
    const auto pages = game.sandbox().requests("CrossBattle.getReportHtmlContent");
    ASSERT_FALSE(pages.empty());
    // The last page request is the copy's, since it was opened after the player's own view of the
    // same report.
    EXPECT_EQ(pages.back()["reportId"].asInt(), report.id);
    EXPECT_EQ(pages.back()["viewPlace"].asInt(), 1);
    EXPECT_EQ(pages.back()["reportType"].asInt(), 0);
    // The one request comes from the first opening; the copy carries the same id and adds none.
    EXPECT_EQ(game.sandbox().requests("CrossBattle.readReport").size(), 1u) << "a copy is not marked read";
    backFrom("BattleReportDetailDialog");
    backFrom("MainChatDialog");

    // The report's place closes the windows and centres the map on it, not on where the map opened.
    openNewestReport();
    const TilePosition place = TilePosition::fromTileId(report.happencid);
    // The map opened at (20, 20). A report from that very tile would leave the centre unchanged,
    // and the check after the tap would prove nothing.
    ASSERT_NE(place, TilePosition::fromTileId(20'020));
    game.tap(kDestination);
    game.waitGone("BattleReportMainDialog");
    game.sleep(0.3);
    // The ground found at the start is still the one shown, as the windows only lay over it.
    EXPECT_EQ(ground.getCenterTile(), place);
    EXPECT_EQ(game.text("CrossBattleTopBar/panel_loading/text_current_location"),
              "(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")");

    // A battle fought out at once ends in a new report, of which the sandbox tells: the badge counts it.
    const int unreadBefore = unreadKept();
    waitForBadgeOf(unreadBefore);
    game.sandbox().withPlayer([](sandbox::Player& player) { player.parts.crossStanding.player = 0; });
    ASSERT_GT(crossPoints::fightForHeldSlot(game), 0);
    game.tap("CrossBattleBottomBar/pnl_troop_1");
    // The sandbox's record is awaited before the badge, so a failure tells whether the report was
    // never made or the client was not told. The battle has to be fought out first, hence the
    // longer limit of 120.
    game.waitUntil(
        "the battle's report", [&] { return unreadKept() == unreadBefore + 1; }, 120);
    waitForBadgeOf(unreadBefore + 1);
}

}  // namespace
