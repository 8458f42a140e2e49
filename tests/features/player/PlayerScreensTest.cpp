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
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/CheckedFormat.h"
#include "util/ServerClock.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerScreensTest : public HandlerTest {
protected:
    /// Rows of lords named by their places, as a page of `type` says.
    static std::string lordPage(std::string_view type, int page, int total, std::vector<int> places, int myRank = 0,
                                std::int64_t nextReset = 0) {
        std::string rows;
        for (const int place : places) {
            if (!rows.empty()) rows += ",";
            rows += fmt::format(R"({{"uid": {0}, "name": "Lord{0}", "rank": {0}, "prestige": {0}00}})", place);
        }
        return fmt::format(R"({{"rankType": "{}", "page": {}, "totalPage": {}, "myRank": {}, "refreshTime": 1700000000,
                               "nextResetTime": {}, "rankList": [{}]}})",
                           type, page, total, myRank, nextReset, rows);
    }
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

    RankDialog* openRanks() {
        routes::showRank();
        advance(0.6f);
        return view().getDialog<RankDialog>();
    }
    template <class Panel>
    static Panel& panelOf(RankDialog& dialog) {
        return *dynamic_cast<Panel*>(dialog.getCurrentPanel());
    }
    template <class Panel>
    static std::vector<std::string> names(const Panel& panel) {
        std::vector<std::string> result;
        for (const auto& row : panel.rows()) result.push_back(row.name);
        return result;
    }

    UserRankInfoDialog* openCard(std::string_view user) {
        routes::showUserCard(42);
        if (!user.empty()) receive("User/loadUserDetail", fmt::format(R"({{"user": {{{}}}}})", user));
        advance(0.6f);
        return view().getDialog<UserRankInfoDialog>();
    }
};

TEST_F(PlayerScreensTest, TheLordsBoardKeepsItsPlaceAndPassesOverAPageOfAnotherRanking) {
    writablePlayer().user.rank = 0;
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Rank/getPageRank"));
    EXPECT_EQ(lastRequest["rankType"].asString(), "user");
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
    receive("Rank/getPageRank", lordPage("user", 1, 3, {21, 22}, 9));
    EXPECT_THAT(names(lords), IsEmpty()) << "a late page of the ranking left behind";
    EXPECT_TRUE(lords.listView()->isEmptyPanelEnabled());

    forget();
    tapOn(&lords, "btn_prestige");
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}, 7));
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), "5") << "a place once known is kept";
    EXPECT_FALSE(lords.heldPages().hasFooter());

    // The kill ranking counts down to its new start, and shows nothing once that has passed.
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    tapOn(&lords, "btn_kill");
    receive("Rank/getPageRank", lordPage("RankPvpKill", 0, 1, {1}, 0, now + 3600));
    EXPECT_TRUE(shown(lords, "img_introduction/lbl_introduction"));
    EXPECT_EQ(text(lords, "img_introduction/lbl_my_rank"), tr("union_joinunion_item_rank_no"));
    tapOn(&lords, "btn_prestige");
    receive("Rank/getPageRank", lordPage("user", 0, 1, {1}));
    tapOn(&lords, "btn_kill");
    receive("Rank/getPageRank", lordPage("RankPvpKill", 0, 1, {1}, 0, now - 5));
    EXPECT_FALSE(shown(lords, "img_introduction/lbl_introduction"));
}

TEST_F(PlayerScreensTest, PagesJoinInTheirOrderAndAnEmptyBoardFetchesNothing) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    receive("Rank/getPageRank", lordPage("user", 0, 9, {1, 2}));
    auto& lords = panelOf<UserRankPanel>(*dialog);
    forget();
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

TEST_F(PlayerScreensTest, ACitySearchReplacesTheRowsAndPagesOnInItsOwnRun) {
    RankDialog* dialog = openRanks();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToTab(RankTabIndex::Cities);
    auto& cities = panelOf<CityRankPanel>(*dialog);
    receive("Rank/getPageRank", cityPage("city", 0, 5, {"Ashford", "Briarholt"}));
    tapOn(cities.footerRow(), "btn_load");
    receive("Rank/getPageRank", cityPage("city", 1, 5, {"Coldmoor"}));
    tapOn(cities.footerRow(), "btn_load");
    receive("Rank/getPageRank", cityPage("city", 2, 5, {"Deepwick"}));
    EXPECT_THAT(names(cities), ElementsAre("Ashford", "Briarholt", "Coldmoor", "Deepwick"));

    forget();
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
    cities.search();
    EXPECT_THAT(requests, IsEmpty()) << "the results on show are not asked again";
    tapOn(cities.footerRow(), "btn_load");
    EXPECT_THAT(requests, ElementsAre("Rank/searchRank"));
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    receive("Rank/searchRank", cityPage("city", 1, 3, {"Ravenmoor"}));
    EXPECT_THAT(names(cities), ElementsAre("Coldmoor", "Ravenmoor"));

    forget();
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
    const std::string shown = cities.find<engine::Label>("lbl_refresh_time")->text();
    tapOn(cities.footerRow(), "btn_load");
    receive("Rank/getPageRank", R"({"rankType": "user", "page": 1, "totalPage": 5, "refreshTime": 99999})");
    EXPECT_EQ(cities.find<engine::Label>("lbl_refresh_time")->text(), shown);
    EXPECT_THAT(names(cities), ElementsAre("Ashford", "Briarholt"));
}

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

TEST_F(PlayerScreensTest, ThePlayerCardDoesNothingUntilLoadedAndShowsAnAllianceEscaped) {
    writablePlayer().user.name = "Me";
    UserRankInfoDialog* card = openCard("");
    ASSERT_NE(card, nullptr);
    forget();
    for (const char* button : {"btn_add_friend", "btn_blacklist", "btn_invite", "btn_report"})
        tapOn(card, std::string("img_back/") + button);
    EXPECT_THAT(requests, IsEmpty()) << "no profile, no name to act on";
    EXPECT_EQ(view().getDialogCount(), 1);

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
    receive("Friend/addUserRelation", R"({"friend": {"type": 2}})");
    EXPECT_THAT(toasts(), IsEmpty());
    tapOn(card, "img_back/btn_blacklist");
    EXPECT_EQ(lastRequest["friendType"].asInt(), 1);
    receive("Friend/addUserRelation", R"({"friend": {"type": 1}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("blacklist_add_success")));
}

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
    advance(0.6f);
    EXPECT_EQ(view().getDialog<UserRankInfoDialog>(), nullptr) << "the card closes before any reply";
}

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
    EXPECT_FALSE(usable(*report, "btn_report"));
    receive("Mail/complainSomeOne", R"({"ret": 102, "msg": "Not now."})");
    EXPECT_TRUE(usable(*report, "btn_report"));

    tapOn(report, "btn_report");
    // What a time-out does to the waits, without twenty seconds of the wall clock.
    GameController::getInstance().messages().clearResponseEventListener();
    EXPECT_TRUE(usable(*report, "btn_report")) << "after a time-out the button comes back";
    tapOn(report, "btn_report");
    receive("Mail/complainSomeOne");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ReportUserDialog>(), nullptr);
}

TEST_F(PlayerScreensTest, EachAllianceDetailOpensACardThatOffersToApplyOnlyWithoutAnAlliance) {
    record<LogicTriggerEvent::UnionApplicationSent>();
    writablePlayer().user.unionId = 0;
    routes::showUnionCard(5);
    routes::showUnionCard(5);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionDetail", "Union/loadUnionDetail"));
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
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin");
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin", R"({"ret": 102, "msg": "Applied already."})");
    tapOn(card, "img_back/btn_add");
    receive("Union/applyJoin");
    EXPECT_THAT(requests, ElementsAre("Union/applyJoin", "Union/applyJoin", "Union/applyJoin"));
    EXPECT_EQ(events, (std::vector<int>{122, 122})) << "a refusal fires nothing";

    writablePlayer().user.unionId = 3;
    card->prepareShow(card->detail());
    EXPECT_FALSE(shown(*card, "img_back/btn_add"));
}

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
    EXPECT_EQ(text(*card, "img_salary_back/lbl_capture_info"),
              tr("recruithall_hero_info_txt_perhour", std::to_string(RecruitUtil::getSalary(20, 80, 120, 60))));
    EXPECT_EQ(text(*card, "img_back/img_user_back/lbl_user"), "Aelwyn");
    EXPECT_TRUE(shown(*card, "img_salary_back/lbl_not_captured"));
}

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
    view().hideDialog(DialogType::EquipmentDetailDialog);
    armour->onButtonClick(6);
    auto* horse = view().getDialog<StableHorseDetailDialog>();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->horse().aid, 3);
    EXPECT_EQ(horse->horse().equipHeroName, "Cadoc");
}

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
    EXPECT_EQ(text(*card, "img_salary_back/lbl_capture_info"), "--");
    EXPECT_FALSE(shown(*card, "img_salary_back"));
    EXPECT_FALSE(shown(*card, "img_back/img_user_back"));
    EXPECT_EQ(card->armourPanel(), nullptr);
}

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
        forget();
        card->prepareShow(12345, "Godric", "Thornfield", c.type);
        EXPECT_THAT(requests, ElementsAre("User/loadUserDetailByName")) << c.type;
        EXPECT_EQ(lastRequest["userName"].asString(), "Godric");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_population"), "12345");
        EXPECT_EQ(shown(*card, "img_back/img_type_back"), c.kindBox) << c.type;
        EXPECT_EQ(shown(*card, "img_back/pnl_city/img_city_back"), c.type >= 1 && c.type <= 4) << c.type;
        if (c.kindBox) EXPECT_EQ(text(*card, "img_back/img_type_back/lbl_city_type"), c.kind);
        if (c.type == 0) EXPECT_LT(card->find<engine::Widget>("img_back/pnl_city")->position().y, 0) << "lower";
        EXPECT_FALSE(shown(*card, "img_back/pnl_content/pnl_avator"));
        receive("User/loadUserDetailByName", R"({"user": {"name": "Godric", "prestige": 4200}})");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_union"), "--");
        EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_prestige"), "4,200");
        EXPECT_TRUE(shown(*card, "img_back/pnl_content/pnl_avator"));
        card->instantHideDialog();
    }
}

}  // namespace
