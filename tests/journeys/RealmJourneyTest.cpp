// One realm with real touches against the sandbox: a place that the alliance's reports name opens on the map where
// its city stands, the report's details open, the hall's rank is the board's, and a promotion is in the chronicle.

#include "features/alliance/UnionEventDialog.h"
#include "features/world/TileLabels.h"
#include "features/world/WorldGround.h"
#include "journeys/AllianceTouches.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"
#include "util/LocalizationManager.h"

namespace {

// Three journeys through the alliance's windows, each comparing what one screen says with another
// screen or with the data behind it. They share the way into the hall and its entries: one follows
// a report's place to the map, one holds the hall's rank against the ranking board, and one
// promotes a member and looks for the line in the chronicle.
constexpr const char* kHallRank = "UnionInfoPanel/scr_back/pnl_info/img_info_back/lbl_rank";
// Ends in a slash, so that a widget's name can be put straight after it.
constexpr const char* kReport = "ReportDetailDialog/panel_content/";

class RealmJourneyTest : public CityJourneyTest {
protected:
    void openWindow() { journeys::openAllianceHall(game); }

    void openEntry(const std::string& title) { journeys::openHallEntry(game, title); }

    /// The alliance's newest report, opened from its row.
    MemUnionReportListItem openNewestReport() {
        openWindow();
        openEntry(tr("union_tab_txt_event"));
        game.wait("UnionEventEventPanel/UnionEventItem");
        game.tap("UnionEventDialog/btn_report");
        game.wait("UnionEventReportPanel/UnionReportItem");
        game.sleep(1);
        // Copied before the details open, because the test still needs the city's name and id
        // after it has left this window for the map.
        const MemUnionReportListItem line = game.find<UnionEventReportPanel>("UnionEventReportPanel").lines().front();
        game.tap("UnionEventReportPanel/UnionReportItem/btn_check");
        game.wait(std::string(kReport) + "text_destination_pos");
        game.sleep(1);
        return line;
    }
};

TEST_F(RealmJourneyTest, AReportOfTheAllianceOpensAndItsPlaceIsTheCityOnTheMap) {
    const MemUnionReportListItem line = openNewestReport();
    game.shot("/tmp/realm-alliance-report.png");
    EXPECT_EQ(game.text(std::string(kReport) + "text_destination"), line.happencity);
    // Each message on the screen counts as a failure and is printed, but the test goes on.
    for (const std::string& toast : journeys::toastTexts()) ADD_FAILURE() << "a refusal: " << toast;

    game.tap(std::string(kReport) + "text_destination_pos");
    WorldGround* world = nullptr;
    game.waitUntil("the world map", [&] {
        // The map is looked for anew at each try, among the layer's children, and the pointer
        // stays null until one of them is a WorldGround.
        for (const auto& child : SceneBaseCity::running()->getGameLayer()->children()) {
            if (auto* found = dynamic_cast<WorldGround*>(&*child)) world = found;
        }
        return world != nullptr;
    });
    worldJourney::waitForBlocks(game, *world);
    // The label is null until the city's plate is there; the lines below use it without a check
    // and rely on this wait.
    game.waitUntil("the city's plate", [&] { return world->cityLabelOf(line.happencid) != nullptr; });
    game.shot("/tmp/realm-report-place.png");
    EXPECT_NE(world->cityLabelOf(line.happencid)->text().find(line.happencity), std::string::npos)
        << world->cityLabelOf(line.happencid)->text();
}

TEST_F(RealmJourneyTest, TheHallsRankIsTheAlliancesPlaceOnTheBoard) {
    openWindow();
    const std::string hall = game.text(kHallRank);
    // An empty rank would equal an empty one on the board and prove nothing.
    ASSERT_FALSE(hall.empty());
    game.back();
    // The hall has to be gone before the bottom bar is tapped.
    game.waitGone("UnionDialog");

    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/main_bottom_txt_rank/btn_item");
    game.waitGone("MainBottomBarDialog");
    game.wait("RankDialog/UserRankItem");
    game.sleep(0.6);
    // The tab is found by its displayed text, in the language in use.
    game.tap(std::string("RankDialog/text=") + tr("rank_tab_txt_union"));
    game.wait("RankDialog/UnionRankItem");
    game.sleep(0.6);
    game.shot("/tmp/realm-union-board.png");
    EXPECT_EQ(game.text("RankDialog/UnionRankPanel/img_introduction/lbl_my_rank"), hall);
}

TEST_F(RealmJourneyTest, APromotionIsWrittenInTheChronicle) {
    openWindow();
    const std::string name = journeys::promoteFirstMemberToOfficer(game);

    // The promotion leaves the window on another tab, and the entries are opened from this one.
    game.tap("UnionDialog/btn_tab_1");
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
    openEntry(tr("union_tab_txt_event"));
    game.wait("UnionEventEventPanel/UnionEventItem");
    game.sleep(1);
    game.shot("/tmp/realm-chronicle.png");
    const auto& shown = game.find<UnionEventEventPanel>("UnionEventEventPanel").shown();
    ASSERT_FALSE(shown.empty());
    // The newest event comes first. It is checked in the panel's data and then in the row as
    // drawn.
    EXPECT_EQ(shown.front().content, name + " was made officer.");
    EXPECT_EQ(game.text("UnionEventEventPanel/UnionEventItem/lbl_event"), name + " was made officer.");
}

}  // namespace
