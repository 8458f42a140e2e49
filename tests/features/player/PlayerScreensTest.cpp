/*
 * Drives the ranking boards and the cards of lords, heroes, cities and alliances through scripted
 * server replies. A test opens a screen by its route or as a dialog, checks which request went out
 * and with what fields, hands back a JSON body with receive(), and then reads texts, visibility
 * and positions by widget path. Screens, request log and player store are shared through the
 * fixture, so a test sets its own player fields before the screen opens and calls forget() before
 * a step whose requests it counts. Order matters throughout: the request is made first, the reply
 * is fed next, and time is advanced where a dialog has to finish opening or closing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/GameController.h"
#include "app/events/Alliance.h"
#include "data/RecruitUtil.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/player/cards/CityRankInfoDialog.h"
#include "features/player/cards/HeroRankInfoDialog.h"
#include "features/player/cards/UnionDetailManager.h"
#include "features/player/cards/UserRankInfoDialog.h"
#include "features/player/ranks/RankDialog.h"
#include "features/player/ranks/RankPanels.h"
#include "net/NetMessageController.h"
#include "routes/Alliance.h"
#include "routes/Player.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/CheckedFormat.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The static builders write reply bodies for one page of a ranking; the other helpers open a
// screen or read what it holds. Page numbers start at 0 in these bodies, while places in a ranking
// start at 1.
class PlayerScreensTest : public HandlerTest {
protected:
    /// Rows of lords named by their places, as a page of `type` says.
    static std::string lordPage(std::string_view type, int page, int total, std::vector<int> places, int myRank = 0,
                                std::int64_t nextReset = 0) {
        // Place 21 becomes uid 21, name "Lord21", rank 21 and prestige 2100, as the number is
        // simply followed by two zeros. Places must be 1 or more: a 0 would write the prestige as
        // 000, which JSON does not accept as a number.
        std::string rows;
        for (const int place : places) {
            if (!rows.empty()) rows += ",";
            // Doubled braces come out of fmt as single ones, so the JSON braces survive while {0}
            // is filled in four times from the one argument.
            rows += fmt::format(R"({{"uid": {0}, "name": "Lord{0}", "rank": {0}, "prestige": {0}00}})", place);
        }
        return fmt::format(R"({{"rankType": "{}", "page": {}, "totalPage": {}, "myRank": {}, "refreshTime": 1700000000,
                               "nextResetTime": {}, "rankList": [{}]}})",
                           type, page, total, myRank, nextReset, rows);
    }
    // Ranks run on from page to page in steps of ten, but cid starts again at 1 on every page. The
    // first city of page 1 thus has rank 1 * 10 + 0 + 1 = 11 and the same cid as the first city of
    // page 0. Names go into the JSON unescaped, so they must hold no quotes or backslashes. There
    // is no refresh time and no own place in this body.
    static std::string cityPage(std::string_view type, int page, int total, std::vector<std::string> names) {
        std::string rows;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!rows.empty()) rows += ",";
            rows += fmt::format(R"({{"cid": {}, "name": "{}", "user": "Godric", "rank": {}, "people": 900}})", i + 1,
                                names[i], page * 10 + static_cast<int>(i) + 1);
        }
        return fmt::format(R"({{"rankType": "{}", "page": {}, "totalPage": {}, "rankList": [{}]}})", type, page, total,
                           rows);
    }

    // The route already sends the request for the first page of the lords, so that request is in
    // the log when this returns and its reply is still owed. The result is null if no such dialog
    // is open, which is why callers assert on it before going on.
    RankDialog* openRanks() {
        routes::showRank();
        advance(0.6f);
        return view().getDialog<RankDialog>();
    }
    // Panel must be the class of the tab now in front, because the cast is dereferenced without a
    // check. Call it after switchToTab(), not before, when another tab than the first is wanted.
    template <class Panel>
    static Panel& panelOf(RankDialog& dialog) {
        return *dynamic_cast<Panel*>(dialog.getCurrentPanel());
    }
    // Works for every panel whose rows() yields elements with a name, in the order the panel holds
    // them, so one helper compares lords, cities and heroes alike.
    template <class Panel>
    static std::vector<std::string> names(const Panel& panel) {
        std::vector<std::string> result;
        for (const auto& row : panel.rows()) result.push_back(row.name);
        return result;
    }

    // `user` is the inside of the JSON object without its braces, for example "uid": 7, "name":
    // "Me"; the format string wraps it as {"user": {...}}. An empty string feeds no reply and
    // leaves the card waiting, so that a test can look at it unloaded. The route is asked for lord
    // 42 whatever uid the body carries.
    UserRankInfoDialog* openCard(std::string_view user) {
        routes::showUserCard(42);
        if (!user.empty()) receive("User/loadUserDetail", fmt::format(R"({{"user": {{{}}}}})", user));
        advance(0.6f);
        return view().getDialog<UserRankInfoDialog>();
    }
};

// Own place and rows follow different rules here: rows belong to one ranking and are dropped on a
// change, whereas the place in the lords' ranking outlives the change and later replies.
TEST_F(PlayerScreensTest, TheLordsBoardKeepsItsPlaceAndPassesOverAPageOfAnotherRanking) {
    // With no place in the store at the start, the "5" seen below can come only from the myRank of
    // the reply.
    writablePlayer().user.rank = 0;
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Rank/getPageRank"));
    EXPECT_EQ(lastRequest["rankType"].asString(), "user");
    // Page 0 of 3 has pages after it and none before, hence a footer and no header.
    receive("Rank/getPageRank", lordPage("user", 0, 3, {1, 2, 3, 4}, 5));
    auto& lords = panelOf<UserRankPanel>(*dialog);
    EXPECT_THAT(names(lords), ElementsAre("Lord1", "Lord2", "Lord3", "Lord4"));
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), "5");
    EXPECT_TRUE(lords.heldPages().hasFooter());
    EXPECT_FALSE(lords.heldPages().hasHeader());

    forget();
    tapOn(&lords, "btn_soldier");
    EXPECT_THAT(requests, ElementsAre("Rank/getPageRank"));
    EXPECT_EQ(lastRequest["rankType"].asString(), "RankSoldier");
    EXPECT_THAT(names(lords), IsEmpty()) << "the rows of the old ranking go at once";
    // This is a well-formed page with two rows and a place of 9, but its rankType is "user" while
    // the board now waits for "RankSoldier". The type alone must turn it away; otherwise Lord21
    // and Lord22 would stand under the wrong ranking.
    receive("Rank/getPageRank", lordPage("user", 1, 3, {21, 22}, 9));
    EXPECT_THAT(names(lords), IsEmpty()) << "a late page of the ranking left behind";
    EXPECT_TRUE(lords.listView()->isEmptyPanelEnabled());

    forget();
    tapOn(&lords, "btn_prestige");
    // The total of 1 makes page 0 the last one, so the footer goes. The body also says 7 for the
    // own place, which lets the next check tell a kept value from a fresh one.
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}, 7));
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), "5") << "a place once known is kept";
    EXPECT_FALSE(lords.heldPages().hasFooter());

    // The kill ranking counts down to its new start, and shows nothing once that has passed.
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    tapOn(&lords, "btn_kill");
    // A start one hour ahead keeps the countdown label on show. The own place of 0 is written as
    // the "no rank" text, which also shows that the 5 kept for the prestige ranking does not leak
    // into this one.
    receive("Rank/getPageRank", lordPage("RankPvpKill", 0, 1, {1}, 0, now + 3600));
    EXPECT_TRUE(shown(lords, "img_introduction/lbl_introduction"));
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), tr("union_joinunion_item_rank_no"));
    tapOn(&lords, "btn_prestige");
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}));
    // The detour by the prestige ranking brings the board back to the kill ranking afresh, so it
    // takes a new first page. That page puts the start five seconds in the past, and the label
    // must then be hidden instead of counting below zero.
    tapOn(&lords, "btn_kill");
    receive("Rank/getPageRank", lordPage("RankPvpKill", 0, 1, {1}, 0, now - 5));
    EXPECT_FALSE(shown(lords, "img_introduction/lbl_introduction"));
}

// Joining is checked on the lords, whose second page goes behind the first; the empty case is
// checked on the alliances, where a total of 0 pages must yield neither a footer nor a header to
// load from.
TEST_F(PlayerScreensTest, PagesJoinInTheirOrderAndAnEmptyBoardFetchesNothing) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    receive("Rank/getPageRank", lordPage("user", 0, 9, {1, 2}));
    auto& lords = panelOf<UserRankPanel>(*dialog);
    forget();
    // The load button asks for the page after the last one held: only page 0 is here, so the
    // request must say 1.
    tapOn(lords.footerRow(), "btn_load");
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    receive("Rank/getPageRank", lordPage("user", 1, 9, {3, 4}));
    EXPECT_THAT(names(lords), ElementsAre("Lord1", "Lord2", "Lord3", "Lord4"));

    forget();
    dialog->switchToTab(RankTabIndex::Unions);
    auto& alliances = panelOf<UnionRankPanel>(*dialog);
    EXPECT_EQ(lastRequest["rankType"].asString(), "union");
    receive("Rank/getPageRank", R"({"rankType": "union", "page": 0, "totalPage": 0, "rankList": []})");
    EXPECT_FALSE(alliances.heldPages().hasFooter());
    EXPECT_FALSE(alliances.heldPages().hasHeader());
    EXPECT_TRUE(alliances.listView()->isEmptyPanelEnabled());
}

// Browsing and searching share one list but count their pages apart. The test fills the list by
// browsing, replaces it by a search, pages on within the search and then returns to browsing.
TEST_F(PlayerScreensTest, ACitySearchReplacesTheRowsAndPagesOnInItsOwnRun) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToTab(RankTabIndex::Cities);
    auto& cities = panelOf<CityRankPanel>(*dialog);
    // Pages 0, 1 and 2 are loaded before the search on purpose. The search result below has 3
    // pages in total, so if the browsed pages still counted, the run would look complete and its
    // footer would be missing.
    receive("Rank/getPageRank", cityPage("city", 0, 5, {"Ashford", "Briarholt"}));
    tapOn(cities.footerRow(), "btn_load");
    receive("Rank/getPageRank", cityPage("city", 1, 5, {"Coldmoor"}));
    tapOn(cities.footerRow(), "btn_load");
    receive("Rank/getPageRank", cityPage("city", 2, 5, {"Deepwick"}));
    EXPECT_THAT(names(cities), ElementsAre("Ashford", "Briarholt", "Coldmoor", "Deepwick"));

    forget();
    // The search field is still empty at this point. That case ends in a toast and must not reach
    // the server.
    cities.search();
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("common_txt_error_key_word_empty")));

    cities.setSearchText("moor");
    cities.search();
    EXPECT_THAT(requests, ElementsAre("Rank/searchRank"));
    EXPECT_EQ(lastRequest["searchKey"].asString(), "moor");
    receive("Rank/searchRank", cityPage("city", 0, 3, {"Coldmoor"}));
    EXPECT_TRUE(cities.isSearching());
    EXPECT_THAT(names(cities), ElementsAre("Coldmoor"));
    // The pages held before the search are no part of its run: its second page is still to be had.
    EXPECT_TRUE(cities.heldPages().hasFooter());

    forget();
    // The key is still "moor" and its results are on show, so a second search has nothing new to
    // fetch. Paging on is a different matter: it goes through the search request again, now with
    // page 1, and not through the plain page request.
    cities.search();
    EXPECT_THAT(requests, IsEmpty()) << "the results on show are not asked again";
    tapOn(cities.footerRow(), "btn_load");
    EXPECT_THAT(requests, ElementsAre("Rank/searchRank"));
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    receive("Rank/searchRank", cityPage("city", 1, 3, {"Ravenmoor"}));
    EXPECT_THAT(names(cities), ElementsAre("Coldmoor", "Ravenmoor"));

    forget();
    // Clearing the field leaves the search and asks for the plain ranking from its first page. The
    // reply replaces the found rows, and neither the search hits nor the cities browsed earlier
    // may remain beside Ashford.
    tapOn(&cities, "img_input_back/btn_clear");
    EXPECT_THAT(requests, ElementsAre("Rank/getPageRank"));
    receive("Rank/getPageRank", cityPage("city", 0, 5, {"Ashford"}));
    EXPECT_FALSE(cities.isSearching());
    EXPECT_THAT(names(cities), ElementsAre("Ashford"));
}

TEST_F(PlayerScreensTest, ThePageOfAnotherBoardLeavesTheCityBoardsRefreshTime) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToTab(RankTabIndex::Cities);
    auto& cities = panelOf<CityRankPanel>(*dialog);
    receive("Rank/getPageRank", cityPage("city", 0, 5, {"Ashford", "Briarholt"}));
    // The city page carries no refresh time of its own, so the test remembers whatever the label
    // says instead of spelling out an expected text.
    const std::string shown = cities.find<engine::Label>("lbl_refresh_time")->text();
    tapOn(cities.footerRow(), "btn_load");
    // Page 1 is just what the load button asked for, so only the rankType sets this reply apart.
    // Neither its refresh time nor its missing row list may touch the board: the label keeps its
    // text and both cities stay.
    receive("Rank/getPageRank", R"({"rankType": "user", "page": 1, "totalPage": 5, "refreshTime": 99999})");
    EXPECT_EQ(cities.find<engine::Label>("lbl_refresh_time")->text(), shown);
    EXPECT_THAT(names(cities), ElementsAre("Ashford", "Briarholt"));
}

// In contrast to the lords' board, which empties its list at the tap, this one goes on showing the
// old rows until the page of the new ranking arrives. Bram is therefore expected after the request
// for "heroBravery" has gone out and Tamsin only after its reply.
TEST_F(PlayerScreensTest, TheHeroBoardChangesRankingByItsBoxesAndKeepsTheOldRowsUntilTheNewCome) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToTab(RankTabIndex::Heroes);
    auto& heroes = panelOf<HeroRankPanel>(*dialog);
    EXPECT_EQ(lastRequest["rankType"].asString(), "hero");
    receive("Rank/getPageRank", R"({"rankType": "hero", "page": 0, "totalPage": 1,
                                    "rankList": [{"hid": 3, "name": "Bram", "rank": 1, "level": 30}]})");
    forget();
    tapOn(&heroes, "img_check_back/check_brave");
    EXPECT_EQ(lastRequest["rankType"].asString(), "heroBravery");
    EXPECT_THAT(names(heroes), ElementsAre("Bram"));
    receive("Rank/getPageRank", R"({"rankType": "heroBravery", "page": 0, "totalPage": 1,
                                    "rankList": [{"hid": 4, "name": "Tamsin", "rank": 1, "bravery": 300}]})");
    EXPECT_THAT(names(heroes), ElementsAre("Tamsin"));
}

// The card acts on a lord by his name, which is known only once the profile has arrived. The first
// half taps the buttons before that and the second half after it.
TEST_F(PlayerScreensTest, ThePlayerCardDoesNothingUntilLoadedAndShowsAnAllianceEscaped) {
    writablePlayer().user.name = "Me";
    UserRankInfoDialog* card = openCard("");
    ASSERT_NE(card, nullptr);
    forget();
    // The dialog count is checked along with the requests, because a report would open a dialog of
    // its own and would not show in the request log at this stage.
    for (const char* button : {"btn_add_friend", "btn_blacklist", "btn_invite", "btn_report"})
        tapOn(card, std::string("img_back/") + button);
    EXPECT_THAT(requests, IsEmpty()) << "no profile, no name to act on";
    EXPECT_EQ(view().getDialogCount(), 1);

    // The values each pick a case: rank 0 is shown as "--", the prestige gets a separator, the UID
    // line takes the uuid and not the number 42, and the alliance makes the invite button
    // unusable. The angle brackets and the ampersand must come out as entities, since a name could
    // otherwise be read as markup by the label.
    receive("User/loadUserDetail", R"({"user": {"uid": 42, "name": "Godric", "rank": 0, "prestige": 12345,
                                        "nobilityId": 12, "unionName": "<b>Tower</b>", "unionTag": "T&W",
                                        "unionPos": 1, "uuid": "VT-1"}})");
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_prestige"), "12,345");
    EXPECT_EQ(text(*card, "img_back/lbl_uid"), "UID: VT-1");
    EXPECT_EQ(text(*card, "img_back/lbl_union"), "[T&amp;W] &lt;b&gt;Tower&lt;/b&gt;");
    EXPECT_FALSE(usable(*card, "img_back/btn_invite"));
    EXPECT_TRUE(usable(*card, "img_back/btn_whisper"));

    forget();
    tapOn(card, "img_back/btn_add_friend");
    EXPECT_THAT(requests, ElementsAre("Friend/addUserRelation"));
    EXPECT_EQ(lastRequest["tName"].asString(), "Godric");
    // The toast list is checked right after this reply and is still empty, so the one toast
    // expected further down belongs to the blacklist reply.
    receive("Friend/addUserRelation", R"({"friend": {"type": 2}})");
    EXPECT_THAT(toasts(), IsEmpty());
    tapOn(card, "img_back/btn_blacklist");
    EXPECT_EQ(lastRequest["friendType"].asInt(), 1);
    receive("Friend/addUserRelation", R"({"friend": {"type": 1}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("blacklist_add_success")));
}

// The card counts as the player's own here because both names are "Me". The body has no alliance
// fields, which gives "--" for alliance and position and at the same time leaves the invite button
// usable.
TEST_F(PlayerScreensTest, OnesOwnCardCannotWhisperAndALordWithoutAllianceCanBeInvited) {
    writablePlayer().user.name = "Me";
    UserRankInfoDialog* card = openCard(R"("uid": 7, "name": "Me", "rank": 3, "nobilityId": 2)");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(usable(*card, "img_back/btn_whisper"));
    EXPECT_EQ(text(*card, "img_back/lbl_union"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_position"), "--");
    EXPECT_TRUE(usable(*card, "img_back/btn_invite"));
    forget();
    tapOn(card, "img_back/btn_invite");
    EXPECT_THAT(requests, ElementsAre("Union/inviteUser"));
    // No reply is fed between the tap and this step; the time passed is just for the closing of
    // the card.
    advance(0.6f);
    EXPECT_EQ(view().getDialog<UserRankInfoDialog>(), nullptr) << "the card closes before any reply";
}

// One report dialog is taken through every outcome in turn: no reason, a refusal, a time-out and a
// success. The reason is typed once and stays in the field, so the later taps can send again
// without new text.
TEST_F(PlayerScreensTest, AReportNeedsAReasonAndARefusalOrSilenceGivesTheButtonBack) {
    UserRankInfoDialog* card = openCard(R"("uid": 42, "name": "Godric")");
    ASSERT_NE(card, nullptr);
    tapOn(card, "img_back/btn_report");
    advance(0.6f);
    auto* report = view().getDialog<ReportUserDialog>();
    ASSERT_NE(report, nullptr);
    forget();
    tapOn(report, "btn_report");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("report_ui_toast_no_reason")));

    report->find<EditText>("img_reason_back/pnl_reason/edit_reason")->setText("He spams the world channel.");
    tapOn(report, "btn_report");
    EXPECT_THAT(requests, ElementsAre("Mail/complainSomeOne"));
    EXPECT_EQ(lastRequest["toUid"].asInt(), 42);
    // The button is locked while a report is under way, which keeps a second tap from sending the
    // same complaint twice. Each way the wait can end without success has to unlock it, or the
    // player could not try again.
    EXPECT_FALSE(usable(*report, "btn_report"));
    receive("Mail/complainSomeOne", R"({"ret": 102, "msg": "Not now."})");
    EXPECT_TRUE(usable(*report, "btn_report"));

    tapOn(report, "btn_report");
    // What a time-out does to the waits, without twenty seconds of the wall clock.
    GameController::getInstance().messages().clearResponseEventListener();
    EXPECT_TRUE(usable(*report, "btn_report")) << "after a time-out the button comes back";
    tapOn(report, "btn_report");
    // A reply without a body stands for success here: the dialog closes, whereas after the refusal
    // and the time-out it stayed open.
    receive("Mail/complainSomeOne");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ReportUserDialog>(), nullptr);
}

// The event is recorded from the start, and the player has no alliance at first, as the apply
// button depends on it.
TEST_F(PlayerScreensTest, EachAllianceDetailOpensACardThatOffersToApplyOnlyWithoutAnAlliance) {
    record<LogicTriggerEvent::UnionApplicationSent>();
    writablePlayer().user.unionId = 0;
    // Asking twice for the same alliance is not merged into one: two requests go out, and the two
    // replies below leave two cards open.
    routes::showUnionCard(5);
    routes::showUnionCard(5);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionDetail", "Union/loadUnionDetail"));
    // Rank 0 and the empty language both turn into "--", and the empty intro into a stock text.
    // The prestige setting of 1 brings in the condition line with its 5000.
    const auto detail = R"({"unionInfo": {"id": 5, "name": "Wolves", "tag": "WLF", "leader": "<i>Isolde</i>",
                            "member": 12, "maxMember": 50, "rank": 0, "prestige": 1840000, "language": "",
                            "leastprestigesetting": 1, "leastprestige": 5000, "intro": ""}})";
    receive("Union/loadUnionDetail", detail);
    receive("Union/loadUnionDetail", detail);
    advance(0.6f);
    EXPECT_EQ(view().getDialogCount(), 2);
    auto* card = view().getDialog<UnionRankInfoDialog>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(*card, "img_back/lbl_name"), "[WLF] Wolves");
    EXPECT_EQ(text(*card, "img_back/lbl_leader"), "&lt;i&gt;Isolde&lt;/i&gt;");
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_language"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_prestige"), "1,840,000");
    EXPECT_EQ(text(*card, "img_back/lbl_condition"), trPrintf("rank_unioninfo_txt_havecondition", 5000));
    EXPECT_EQ(text(*card, "img_back/img_intro_back/lbl_intro_content"), tr("rank_unioninfo_txt_no_unionintro"));
    ASSERT_TRUE(shown(*card, "img_back/btn_add"));

    forget();
    // Three applications are made on one card: the first and the third succeed and the second is
    // refused with ret 102. The event list must therefore hold two entries and not three.
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin");
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin", R"({"ret": 102, "msg": "Applied already."})");
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin");
    EXPECT_THAT(requests, ElementsAre("Union/applyJoin", "Union/applyJoin", "Union/applyJoin"));
    EXPECT_EQ(events, (std::vector<int>{122, 122})) << "a refusal fires nothing";

    writablePlayer().user.unionId = 3;
    // The button is decided while the card is prepared. Changing the store alone is not what is
    // tested, so the card is prepared again with the detail it already holds.
    card->prepareShow(card->detail());
    EXPECT_FALSE(shown(*card, "img_back/btn_add"));
}

// Strength on the card is base plus addition plus armour, 100 + 20 + 50 = 170. The salary is
// reckoned from 100 + 20 = 120 without the armour, so equipment raises what the hero can do but
// not what he costs.
TEST_F(PlayerScreensTest, TheHeroCardCountsEquipmentInItsAttributesButNotInItsSalary) {
    auto* card = openDialog<HeroRankInfoDialog>(900'001);
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(requests, ElementsAre("User/loadHeroDetail"));
    receive("User/loadHeroDetail", R"({"userName": "Aelwyn", "hero": {"hid": 900001, "name": "Cadoc", "level": 20,
                                       "braveryBase": 100, "braveryAdd": 20, "braveryArmorAdd": 50,
                                       "affairsBase": 80, "wisdomBase": 60, "commandBase": 1200, "npcid": 9999}})");
    const std::string info = "img_back/pnl_infor/img_head_back/pnl_info/";
    EXPECT_EQ(text(*card, info + "text_hero_strength"), "170");
    EXPECT_EQ(text(*card, info + "text_hero_command"), "1,200");
    // The arguments are level 20, affairs 80, bravery 120 and wisdom 60. Calling the same function
    // as the expected value keeps the test independent of the salary formula and checks only what
    // goes into it.
    EXPECT_EQ(text(*card, "img_salary_back/lbl_capture_info"),
              tr("recruithall_hero_info_txt_perhour", std::to_string(RecruitUtil::getSalary(20, 80, 120, 60))));
    EXPECT_EQ(text(*card, "img_back/img_user_back/lbl_user"), "Aelwyn");
    EXPECT_TRUE(shown(*card, "img_salary_back/lbl_not_captured"));
}

// Parts 1, 5, 6 and 7 are worn and part 3 is not, and the number given to the click is the part.
// Part 6 leads to the horse dialog, while part 5 leads to the general equipment dialog.
TEST_F(PlayerScreensTest, TheHeroCardsSlotsOpenThePiecesHeWearsAndTheHorseNamesHim) {
    auto* card = openDialog<HeroRankInfoDialog>(900'001);
    ASSERT_NE(card, nullptr);
    receive("User/loadHeroDetail", R"({"userName": "Aelwyn", "hero": {"hid": 900001, "name": "Cadoc", "level": 20,
                                       "armorList": [{"aid": 1, "cfgId": 131, "part": 1, "type": 3},
                                                     {"aid": 2, "cfgId": 135, "part": 5, "type": 3},
                                                     {"aid": 3, "cfgId": 136, "part": 6, "type": 3},
                                                     {"aid": 4, "cfgId": 137, "part": 7, "type": 3}]}})");
    RankHeroArmorPanel* armour = card->armourPanel();
    ASSERT_NE(armour, nullptr);
    const int dialogs = view().getDialogCount();
    armour->onButtonClick(3);
    EXPECT_EQ(view().getDialogCount(), dialogs) << "an empty slot opens nothing";
    armour->onButtonClick(5);
    auto* detail = view().getDialog<EquipmentDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // The equipment dialog is put away before the next slot is clicked, so the horse dialog is
    // looked for without it in front.
    view().hideDialog(DialogType::EquipmentDetailDialog);
    armour->onButtonClick(6);
    auto* horse = view().getDialog<StableHorseDetailDialog>();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->horse().aid, 3);
    // The armour entry in the reply names no wearer. The name has to be filled in from the hero on
    // the card before the horse is handed on.
    EXPECT_EQ(horse->horse().equipHeroName, "Cadoc");
}

// An offered hero is shown straight from the struct passed in: no request is made, there is no
// owner to name and nothing is worn, so the armour panel is null and callers must be ready for
// that. The card is there at once, without time being advanced.
TEST_F(PlayerScreensTest, AnOfferedHeroShowsHisBaseValuesWithoutAskingOrWearing) {
    MemOneYearHero offered;
    offered.name = "Ysolde";
    offered.level = 30;
    offered.braveryBase = 1500;
    offered.affairsBase = 90;
    routes::showOfferedHero(offered, {});
    auto* card = view().getDialog<HeroRankInfoDialog>();
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(requests, IsEmpty());
    const std::string info = "img_back/pnl_infor/img_head_back/pnl_info/";
    EXPECT_EQ(text(*card, info + "text_hero_strength"), "1,500");
    EXPECT_EQ(text(*card, info + "text_hero_name"), "Ysolde");
    // The text is set even though its whole panel is hidden by the next check.
    EXPECT_EQ(text(*card, "img_salary_back/lbl_capture_info"), "--");
    EXPECT_FALSE(shown(*card, "img_salary_back"));
    EXPECT_FALSE(shown(*card, "img_back/img_user_back"));
    EXPECT_EQ(card->armourPanel(), nullptr);
}

// Two things hang on the city type in different ways. The kind box appears for every tested type
// but 0, while the city picture needs a type from 1 to 4. Type 9 thus has a box with an empty text
// and no picture, and type 0 has neither.
TEST_F(PlayerScreensTest, ACitysCardShowsItsKindAndItsLordOnceHeComes) {
    const struct {
        int type;
        bool kindBox;
        std::string kind;
    } cases[] = {{4, true, tr("city_type_capitalcity")}, {0, false, ""}, {9, true, ""}};
    for (const auto& c : cases) {
        auto* card = prepareDialog<CityRankInfoDialog>();
        ASSERT_NE(card, nullptr);
        view().showDialog(card);
        // Only the request made by prepareShow() is to be counted, so the log is emptied after the
        // card is on screen and before it is prepared.
        forget();
        card->prepareShow(12345, "Godric", "Thornfield", c.type);
        EXPECT_THAT(requests, ElementsAre("User/loadUserDetailByName")) << c.type;
        EXPECT_EQ(lastRequest["userName"].asString(), "Godric");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_population"), "12345");
        EXPECT_EQ(shown(*card, "img_back/img_type_back"), c.kindBox) << c.type;
        EXPECT_EQ(shown(*card, "img_back/pnl_city/img_city_back"), c.type >= 1 && c.type <= 4) << c.type;
        if (c.kindBox) EXPECT_EQ(text(*card, "img_back/img_type_back/lbl_city_type"), c.kind);
        // With no kind box above it, the city panel moves down to a negative y.
        if (c.type == 0) EXPECT_LT(card->find<engine::Widget>("img_back/pnl_city")->position().y, 0) << "lower";
        // The figures passed in, such as the population, are there at once; the lord's picture
        // waits for his profile, which is fetched by name.
        EXPECT_FALSE(shown(*card, "img_back/pnl_content/pnl_avator"));
        receive("User/loadUserDetailByName", R"({"user": {"name": "Godric", "prestige": 4200}})");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_union"), "--");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_prestige"), "4,200");
        EXPECT_TRUE(shown(*card, "img_back/pnl_content/pnl_avator"));
        // Each case prepares a card of its own, so the old one is taken away without its closing
        // animation before the loop goes round.
        card->instantHideDialog();
    }
}

TEST_F(PlayerScreensTest, TheBoardStandsWhereItsPartsArePlacedAndWaitsBusyOnItsFirstPage) {
    routes::showRank();
    EXPECT_THAT(requests, ElementsAre("Rank/getPageRank")) << "asked as the board is prepared";
    // The first opening only proves that the request needs no time to pass. It is cleared away,
    // and the log with it, so the rest of the test looks at a single fresh board.
    view().removeAllDialogs();
    advance(0.6f);
    forget();
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the first page is awaited";
    const GeneralTitleBar* bar = nullptr;
    const GeneralTabGroup* tabs = nullptr;
    const CommonDialogBack* back = nullptr;
    // These parts are found by their class among the direct children. The three casts are tested
    // independently, and if a class occurred twice the later child would win.
    for (const auto& child : dialog->children()) {
        if (auto* found = dynamic_cast<GeneralTitleBar*>(child.get())) bar = found;
        if (auto* found = dynamic_cast<GeneralTabGroup*>(child.get())) tabs = found;
        if (auto* found = dynamic_cast<CommonDialogBack*>(child.get())) back = found;
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(back, nullptr);
    // Our title bar is 104 high and tops the page's 1060 points, so it stands at 956 where a lower one stood at 962.
    EXPECT_EQ(bar->position().y + bar->contentSize().height, 1060);
    EXPECT_EQ(text(*const_cast<GeneralTitleBar*>(bar), "txt_title"), tr("rank_txt_title"));
    EXPECT_EQ(tabs->position().y, 864);
    EXPECT_EQ(tabs->zOrder(), 8);
    EXPECT_EQ(back->contentSize().height, 1060);
    EXPECT_EQ(back->zOrder(), -1);
    EXPECT_FALSE(shown(*dialog, "btn_google_rank"));
    EXPECT_FALSE(usable(*dialog, "btn_google_rank"));
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}));
    // The mask that was up while the first page was awaited must be released by its arrival, or
    // the board would stay blocked.
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
}

TEST_F(PlayerScreensTest, TheOwnPlaceIsAPlainNumberTenPointsAfterItsTitleAndTheTimesTakeTheirForms) {
    writablePlayer().user.rank = 0;
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}, 12345));
    auto& lords = panelOf<UserRankPanel>(*dialog);
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_title"), tr("rank_union_btn_myrank") + ":");
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), "12345") << "a decimal, without separators";
    const auto* title = lords.find<engine::Label>("img_introduction/lbl_my_title");
    const auto* place = lords.find<engine::Label>("img_introduction/lbl_my_rank");
    // Bounding boxes are compared instead of positions, so the gap of 10 holds whatever the
    // anchors of the two labels are.
    EXPECT_FLOAT_EQ(place->boundingBox().minX(), title->boundingBox().maxX() + 10);

    const auto refreshed = tr("rank_txt_refreshtime") + TimeUtil::formatTimeSecondsToDataTime(1700000000);
    const std::string shownTime = text(lords, "img_introduction/lbl_introduction");
    // The time may follow its caption directly or on a new line, and both forms pass; the failing
    // text is printed to tell which part differs.
    EXPECT_TRUE(shownTime == refreshed ||
                shownTime == tr("rank_txt_refreshtime") + "\n" + TimeUtil::formatTimeSecondsToDataTime(1700000000))
        << shownTime;

    // The kill ranking counts the whole seconds left to its new start.
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    tapOn(&lords, "btn_kill");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so all three units have a value to show.
    receive("Rank/getPageRank", lordPage("RankPvpKill", 0, 1, {1}, 0, now + 3725));
    const std::string left = text(lords, "img_introduction/lbl_introduction");
    const std::string caption = tr("rank_txt_next_reset_time");
    EXPECT_TRUE(left == caption + TimeUtil::getDurationStringSeconds(3725) ||
                left == caption + "\n" + TimeUtil::getDurationStringSeconds(3725))
        << left;
    advance(1.0f);
    // Searching inside the text, instead of comparing all of it, leaves it open whether the
    // caption and the time share a line.
    EXPECT_NE(text(lords, "img_introduction/lbl_introduction").find(TimeUtil::getDurationStringSeconds(3724)),
              std::string::npos)
        << "a second later";
}

TEST_F(PlayerScreensTest, RowsShowPlacesWithSeparatorsAndValuesFivePointsAfterTheirTitles) {
    // The player's name must equal the name in the second row, since that row is expected to carry
    // the border that marks his own.
    writablePlayer().user.name = "Lord1234";
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    receive("Rank/getPageRank", R"({"rankType": "user", "page": 0, "totalPage": 1, "rankList": [
        {"uid": 1, "name": "Aldric", "rank": 2, "prestige": 1234567, "union": "", "nobilityName": "Duke"},
        {"uid": 2, "name": "Lord1234", "rank": 1234, "prestige": 5, "union": "Wolves", "unionTag": "WLF"}]})");
    auto& lords = panelOf<UserRankPanel>(*dialog);
    // The index counts rows in the list and not places: index 0 holds the lord at place 2, who
    // gets a picture in place of a number, and index 1 holds place 1234, who gets the number
    // "1,234" and none of the three pictures.
    auto* second = lords.listView()->getCreatedWidgetAt(0);
    auto* far = lords.listView()->getCreatedWidgetAt(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(shown(*second, "ImageViewBack/ImageView_second"));
    EXPECT_FALSE(shown(*second, "ImageViewBack/ImageView_first"));
    EXPECT_FALSE(shown(*second, "ImageViewBack/lbl_rank_num"));
    EXPECT_FALSE(shown(*second, "ImageViewBack/img_border"));
    EXPECT_EQ(text(*second, "ImageViewBack/pnl_content/lbl_uniontag"), "--");
    EXPECT_EQ(text(*second, "ImageViewBack/pnl_content/lbl_pres"), "1,234,567");
    EXPECT_EQ(text(*second, "ImageViewBack/pnl_content/lbl_pres_title"), tr("rank_user_txt_prestige"));
    const auto* presTitle = second->find<engine::Label>("ImageViewBack/pnl_content/lbl_pres_title");
    const auto* pres = second->find<engine::Label>("ImageViewBack/pnl_content/lbl_pres");
    EXPECT_FLOAT_EQ(pres->boundingBox().minX(), presTitle->boundingBox().maxX() + 5);
    EXPECT_EQ(text(*second, "ImageViewBack/pnl_content/lbl_pos"), "Duke");

    EXPECT_EQ(text(*far, "ImageViewBack/lbl_rank_num"), "1,234");
    EXPECT_TRUE(shown(*far, "ImageViewBack/lbl_rank_num"));
    for (const char* image : {"ImageView_first", "ImageView_second", "ImageView_third"})
        EXPECT_FALSE(shown(*far, std::string("ImageViewBack/") + image)) << image;
    EXPECT_TRUE(shown(*far, "ImageViewBack/img_border")) << "the player's own row";
    EXPECT_EQ(text(*far, "ImageViewBack/pnl_content/lbl_uniontag"), "[WLF] Wolves");

    // On the kill ranking the win rate is a whole per cent and the kills come with separators.
    tapOn(&lords, "btn_kill");
    receive("Rank/getPageRank", R"({"rankType": "RankPvpKill", "page": 0, "totalPage": 1, "rankList": [
        {"uid": 1, "name": "Aldric", "rank": 1, "rankValue": 45678, "winCount": 2, "loseCount": 1}]})");
    // The rows were replaced by the new page, so the widget is fetched again; the pointers taken
    // above belong to the prestige rows.
    auto* killer = lords.listView()->getCreatedWidgetAt(0);
    ASSERT_NE(killer, nullptr);
    // Two wins out of three fights are 66.67 per cent, and the fraction is cut off, not rounded up
    // to 67. The kill ranking reuses the labels that held prestige and nobility.
    EXPECT_EQ(text(*killer, "ImageViewBack/pnl_content/lbl_pres"), "66%");
    EXPECT_EQ(text(*killer, "ImageViewBack/pnl_content/lbl_pos"), "45,678");
    EXPECT_EQ(text(*killer, "ImageViewBack/pnl_content/lbl_pos_title"), tr("rank_user_item_kill"));
}

TEST_F(PlayerScreensTest, TheCityAndHeroRowsPlaceTheirFiguresAfterTheirTitles) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToTab(RankTabIndex::Cities);
    auto& cities = panelOf<CityRankPanel>(*dialog);
    // The place 4 is the first without a picture of its own, so the number label is read here.
    receive("Rank/getPageRank", R"({"rankType": "city", "page": 0, "totalPage": 1, "rankList": [
        {"cid": 5, "name": "Ashford", "user": "Godric", "rank": 4, "people": 123456, "type": 2, "level": 3,
         "union": "Wolves", "unionTag": "WLF"}]})");
    auto* city = cities.listView()->getCreatedWidgetAt(0);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(text(*city, "ImageViewBack/pnl_content/lbl_population"), "123,456");
    EXPECT_EQ(text(*city, "ImageViewBack/pnl_content/lbl_union_tag"), "[WLF] Wolves");
    EXPECT_EQ(text(*city, "ImageViewBack/lbl_rank_num"), "4");
    const auto* typeTitle = city->find<engine::Label>("ImageViewBack/lbl_type_title");
    const auto* type = city->find<engine::Widget>("ImageViewBack/img_type");
    EXPECT_FLOAT_EQ(type->scale(), 0.6f);
    // The icon's edge meets the title's end, without a gap, whatever the icon's anchor.
    EXPECT_FLOAT_EQ(type->boundingBox().minX(), typeTitle->boundingBox().maxX());
    // The first entry spells out std::pair and thereby fixes the element type; the entries after
    // it can then be plain braces.
    for (const auto& [title, value] : {std::pair{"lbl_leader_title", "lbl_leader"},
                                       {"lbl_union_title", "lbl_union_tag"},
                                       {"lbl_population_title", "lbl_population"}}) {
        const auto* t = city->find<engine::Label>(std::string("ImageViewBack/pnl_content/") + title);
        const auto* v = city->find<engine::Label>(std::string("ImageViewBack/pnl_content/") + value);
        EXPECT_FLOAT_EQ(v->boundingBox().minX(), t->boundingBox().maxX() + 5) << value;
    }

    dialog->switchToTab(RankTabIndex::Heroes);
    auto& heroes = panelOf<HeroRankPanel>(*dialog);
    receive("Rank/getPageRank", R"({"rankType": "hero", "page": 0, "totalPage": 1, "rankList": [
        {"hid": 3, "name": "Bram", "userName": "Godric", "rank": 7, "level": 30, "affairs": 12345, "bravery": 2,
         "wisdom": 3, "command": 4}]})");
    auto* hero = heroes.listView()->getCreatedWidgetAt(0);
    ASSERT_NE(hero, nullptr);
    // The leading space is part of the text and comes on top of the five points between the two
    // labels.
    EXPECT_EQ(text(*hero, "ImageViewBack/pnl_content/lbl_lvl"), " (Lv.30)");
    EXPECT_EQ(text(*hero, "ImageViewBack/pnl_content/lbl_affair"), "12,345");
    const auto* name = hero->find<engine::Label>("ImageViewBack/pnl_content/lbl_name");
    const auto* level = hero->find<engine::Label>("ImageViewBack/pnl_content/lbl_lvl");
    EXPECT_FLOAT_EQ(level->boundingBox().minX(), name->boundingBox().maxX() + 5);

    // The search field takes fifteen characters at the size of the board's text.
    auto* field = heroes.find<EditText>("img_input_back/pnl_input/edit_search");
    // The field may not be reachable under its own name, in which case it is looked for by class
    // among the children of its panel.
    if (field == nullptr)
        for (const auto& child : heroes.find<engine::Widget>("img_input_back/pnl_input")->children())
            if (auto* found = dynamic_cast<EditText*>(child.get())) field = found;
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->editStyle().maxLength, 15);
    EXPECT_EQ(field->editStyle().fontSize, 24);
    EXPECT_FALSE(field->editStyle().multiLine);
}

// The mask and the hidden figures cover the time before the profile comes. The same list of
// figures is checked before and after the reply, so one that never appeared would be caught too.
TEST_F(PlayerScreensTest, ThePlayerCardHidesItsFiguresUntilTheyComeThenSetsEachFivePointsAfterItsTitle) {
    UserRankInfoDialog* card = openCard("");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    for (const char* figure : {"img_avatar", "img_nobility", "lbl_nobility", "lbl_city", "lbl_prestige", "lbl_hero"})
        EXPECT_FALSE(shown(*card, std::string("img_back/") + figure)) << figure;
    receive("User/loadUserDetail", R"({"user": {"uid": 42, "name": "Godric", "rank": 1234, "prestige": 12345,
        "cityCount": 2, "heroCount": 1500, "nobilityId": 3, "nobilityName": "Baron"}})");
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "1,234");
    EXPECT_EQ(text(*card, "img_back/lbl_hero"), "1,500");
    for (const char* figure : {"img_avatar", "img_nobility", "lbl_nobility", "lbl_city", "lbl_prestige", "lbl_hero"})
        EXPECT_TRUE(shown(*card, std::string("img_back/") + figure)) << figure;
    // The widget is looked up at every call, so the box reflects the layout after the reply and
    // not an earlier one.
    const auto box = [&](const char* path) {
        return card->find<engine::Widget>(std::string("img_back/") + path)->boundingBox();
    };
    // In the nobility line it is the picture that follows the title by five points; its label then
    // joins the picture without a gap, as the check after the loop shows.
    for (const auto& [title, value] : {std::pair{"lbl_prestige_title", "lbl_prestige"},
                                       {"lbl_city_title", "lbl_city"},
                                       {"lbl_hero_title", "lbl_hero"},
                                       {"lbl_nobility_title", "img_nobility"}})
        EXPECT_FLOAT_EQ(box(value).minX(), box(title).maxX() + 5) << value;
    EXPECT_FLOAT_EQ(box("lbl_nobility").minX(), box("img_nobility").maxX());

    tapOn(card, "img_back/btn_report");
    advance(0.6f);
    auto* report = view().getDialog<ReportUserDialog>();
    ASSERT_NE(report, nullptr);
    const auto* name = report->find<engine::Widget>("lbl_name");
    const auto* nameTitle = report->find<engine::Widget>("lbl_name_title");
    // This compares positions and widths, not bounding boxes, so it relies on both labels being
    // anchored at their left edge.
    EXPECT_FLOAT_EQ(name->position().x, nameTitle->position().x + nameTitle->contentSize().width + 5);
    EXPECT_FLOAT_EQ(name->position().y, nameTitle->position().y);
    // The reason field holds up to 500 characters on several lines, unlike the search field of the
    // boards with its 15 on one.
    const auto style = report->find<EditText>("img_reason_back/pnl_reason/edit_reason")->editStyle();
    EXPECT_EQ(style.maxLength, 500);
    EXPECT_EQ(style.fontSize, 25);
    EXPECT_TRUE(style.multiLine);
}

// The body leaves out the attributes and the armour list; the equipment panel must exist all the
// same once the reply is in.
TEST_F(PlayerScreensTest, TheHeroCardSetsItsLevelAfterTheNameAndItsPanelsAboveTheCard) {
    auto* card = openDialog<HeroRankInfoDialog>(900'001);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("User/loadHeroDetail", R"({"userName": "Aelwyn", "hero": {"hid": 900001, "name": "Cadoc", "level": 20,
        "npcid": 9999}})");
    const std::string info = "img_back/pnl_infor/img_head_back/pnl_info/";
    EXPECT_EQ(text(*card, info + "txt_hero_level"), "(" + tr("hotel_herocheck_txt_level") + " 20)");
    const auto* name = card->find<engine::Widget>(info + "text_hero_name");
    const auto* level = card->find<engine::Widget>(info + "txt_hero_level");
    // The level joins the name with no gap, since its text brings its own bracket, while the
    // owner's name keeps five points from its title.
    EXPECT_FLOAT_EQ(level->position().x, name->position().x + name->contentSize().width);
    const auto* user = card->find<engine::Widget>("img_back/img_user_back/lbl_user");
    const auto* userTitle = card->find<engine::Widget>("img_back/img_user_back/lbl_user_title");
    EXPECT_FLOAT_EQ(user->position().x, userTitle->position().x + userTitle->contentSize().width + 5);
    RankHeroArmorPanel* armour = card->armourPanel();
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->zOrder(), 2);
    const engine::Node* buffs = nullptr;
    // The talents panel is reached by walking the direct children for its class, since the card is
    // asked only for its armour panel.
    for (const auto& child : card->children())
        if (dynamic_cast<RecruitHeroBufInfo*>(child.get())) buffs = child.get();
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(buffs->zOrder(), 2);
    // The y axis grows upwards, so a top edge less than the other panel's bottom edge means that
    // the two do not overlap.
    EXPECT_LT(buffs->boundingBox().maxY(), armour->boundingBox().minY()) << "the talents stand below the equipment";
}

TEST_F(PlayerScreensTest, ACitysCardAwaitsItsLordAndNamesTheAllianceTightAfterItsTag) {
    auto* card = prepareDialog<CityRankInfoDialog>();
    ASSERT_NE(card, nullptr);
    view().showDialog(card);
    card->prepareShow(12345, "Godric", "Thornfield", 0);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("User/loadUserDetailByName", R"({"user": {"name": "Godric", "unionTag": "WLF", "unionName": "Wolves"}})");
    // No space stands between tag and name on this card, whereas the rows of the boards and the
    // card of a lord write "[WLF] Wolves".
    EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_union"), "[WLF]Wolves");
}

// The member count 1200/1500 is written without separators although the rank beside it gets one,
// so the two labels must not share their formatting.
TEST_F(PlayerScreensTest, AnAllianceCardCountsItsMembersPlainAndItsApplicationNamesTheAlliance) {
    writablePlayer().user.unionId = 0;
    routes::showUnionCard(5);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Union/loadUnionDetail", R"({"unionInfo": {"id": 5, "name": "Wolves", "tag": "WLF", "member": 1200,
        "maxMember": 1500, "rank": 1234, "intro": "We hunt."}})");
    advance(0.6f);
    auto* card = view().getDialog<UnionRankInfoDialog>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(*card, "img_back/lbl_member"), "1200/1500");
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "1,234");
    EXPECT_EQ(card->find<engine::Label>("img_back/img_intro_back/lbl_intro_content")->color(),
              (engine::Color3{0, 0, 0}));
    std::vector<int> applied;
    // The handler writes into a local vector by reference, so the event may fire only while this
    // test body is running. It checks the alliance id that goes with the event, not just that the
    // event came.
    listener.listen<LogicTriggerEvent::UnionApplicationSent>([&](int unionId) { applied.push_back(unionId); });
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin");
    EXPECT_THAT(applied, ElementsAre(5));

    // The open card is prepared again with a detail whose intro is left empty by the initialiser.
    // The stock text then comes in dark grey, 50 in each channel, where a real intro is black; the
    // colour must be set in both cases, as a reused card would otherwise keep the old one.
    card->prepareShow({.id = 5, .name = "Wolves"});
    EXPECT_EQ(text(*card, "img_back/img_intro_back/lbl_intro_content"), tr("rank_unioninfo_txt_no_unionintro"));
    EXPECT_EQ(card->find<engine::Label>("img_back/img_intro_back/lbl_intro_content")->color(),
              (engine::Color3{50, 50, 50}));
}

}  // namespace
