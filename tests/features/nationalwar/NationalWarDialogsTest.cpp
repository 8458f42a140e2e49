/*
 * Plays the server against the national war dialogs, plus a few list rows built on their own, and
 * checks what the player sees and what gets sent. A test opens a dialog, lets time pass with
 * advance(), feeds JSON replies through receive(), then reads labels, colours, toasts and the
 * recorded requests. Several dialogs ask for their data only once their slide has ended, which is
 * why advance(0.6f) precedes their first reply. Where a result depends on war times, war state or
 * the player's rank, the test writes these into the shared world and player stores. forget()
 * empties the recorded requests so that a later check sees just what the next step sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/NationalWarDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/events/boss/BossRankDialogs.h"
#include "features/nationalwar/ConveneDialogs.h"
#include "features/nationalwar/DispatchDialog.h"
#include "features/nationalwar/EntryDialogs.h"
#include "features/nationalwar/MainDetailDialog.h"
#include "features/nationalwar/RankDialogs.h"
#include "features/nationalwar/capital/WarTroopPanels.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class NationalWarDialogsTest : public HandlerTest {
protected:
    // Looks a widget up by its slash-separated path, as a plain Widget unless the caller names a
    // type. The path is added to the failure message, so a renamed node in a layout can be told
    // from the test output.
    template <class T = Widget>
    static T& at(GameWidget& widget, std::string_view path) {
        T* found = widget.find<T>(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    static std::string textAt(GameWidget& widget, std::string_view path) { return at<Label>(widget, path).text(); }
};

TEST_F(NationalWarDialogsTest, ACityMustBeChosenFromTheListBeforeItSupportsTheWar) {
    auto* dialog = openDialog<NationalWarChooseCityDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getNationalWarInfo"));
    // Only the war info has been requested at this point, so its reply comes first and the city
    // list follows. The reply names no supported city, which leaves the choice open.
    receive("NationalWar/getNationalWarInfo", R"({"hasJoin": 1})");
    receive("City/getCityList",
            R"({"citys": [{"cid": 200204, "name": "Highgarth"}, {"cid": 200228, "name": "Thornwick"}]})");
    ASSERT_EQ(dialog->cities().rowCount(), 2);
    // Without this the two opening requests would still be recorded, and the check for no request
    // after the tap would fail.
    forget();

    tapOn(dialog, "btn_jion");
    EXPECT_THAT(toasts(), ElementsAre(tr("national_war_choose_city_none_toast")));
    EXPECT_TRUE(requests.empty());

    tapOn(dialog, "img_choose_back/btn_show");
    // Rows count from zero, so row 1 is the second city, Thornwick with cid 200228. One tap has to
    // do two things: write the name into the box and close the list.
    tapOn(dialog->cities().row(1));
    EXPECT_EQ(textAt(*dialog, "img_choose_back/lbl_choose_city"), "Thornwick");
    EXPECT_FALSE(dialog->cities().isOpen());
    tapOn(dialog, "btn_jion");
    EXPECT_THAT(requests, ElementsAre("NationalWar/setSupportCity"));
    EXPECT_EQ(lastRequest["cityId"], 200228);
}

TEST_F(NationalWarDialogsTest, TheSelectionKeepsOnlyCountsAboveZeroAndReinforcementsTurnRedOverTheRoom) {
    auto* dispatch = openDialog<NationalWarStartConveneDispatchDialog>(NationalWarStartTroopType::Reinforce);
    advance(0.6f);
    // The room left is maxReinforcement minus reinforcement, here 500 - 420 = 80. That is the
    // second number in the label below.
    receive("NationalWar/getNationalWarInfo",
            R"({"hasJoin": 1, "supportCid": 200204,
                "nationalWarInfo": {"conveneCid": 200228, "maxReinforcement": 500, "reinforcement": 420}})");
    receive("Ground/getStartTroopInfo", R"({"soldierList": [{"cid": 200204, "count": 90, "id": 4, "sid": 4}]})");
    // The two selections add up to 50 + 40 = 90, ten more than the room of 80. The excess is still
    // accepted into the selection and shown as 90/80; only the colour warns of it.
    dispatch->setSelect(4, 50);
    dispatch->setSelect(6, 40);
    EXPECT_EQ(dispatch->getTotalCount(), 90);
    EXPECT_EQ(textAt(*dispatch, "img_sep/lbl_soldier_count"), "90/80");
    EXPECT_EQ(at<Label>(*dispatch, "img_sep/lbl_soldier_count").color(), Color3(255, 0, 0));
    EXPECT_EQ(textAt(*dispatch, "btn_start_troop/img_time_back/lbl_time"), "00:00:00") << "reinforcements have no time";
    // Setting a count to zero removes the entry instead of keeping it with a zero. The total falls
    // to 50, which fits into 80, so the label must turn from red back to white.
    dispatch->setSelect(6, 0);
    EXPECT_THAT(dispatch->selection(), ElementsAre(std::pair(4, 50)));
    EXPECT_EQ(at<Label>(*dispatch, "img_sep/lbl_soldier_count").color(), Color3(255, 255, 255));

    forget();
    tapOn(dispatch, "btn_start_troop");
    EXPECT_THAT(requests, ElementsAre("NationalWar/reinforce"));
    EXPECT_EQ(lastRequest["reqSoldiers"], "1,4,50");
    // The troops are sent for the supported city, 200204, and not for the conveneCid 200228 from
    // the same reply.
    EXPECT_EQ(lastRequest["cityId"], 200204);
}

TEST_F(NationalWarDialogsTest, ASoldierRowWritesTheOwnedCountFivePointsAfterItsTitle) {
    // The row is built without a dialog around it, so prepareShow() is called by hand to fill it
    // before anything is measured.
    auto* row = engine::create<NationalWarStartConveneSoldierItem>();
    ASSERT_TRUE(row);
    row->prepareShow({.cid = 200204, .count = 1200, .id = 4, .sid = 4}, 0, nullptr);
    // Converts a widget's own bounds to world space, so that two widgets can be compared whatever
    // their parents, positions or scales are.
    const auto box = [&](std::string_view path) {
        const Widget& widget = at(*row, path);
        return widget.toWorld().bounds(widget.localBounds());
    };
    const Rect title = box("lvl_count_title");
    // The gap runs from the title's right edge to the left edge of the count. Half a point of
    // tolerance absorbs rounding in the transforms.
    EXPECT_NEAR(box("lbl_count").x - (title.x + title.width), 5, 0.5f);
    EXPECT_EQ(textAt(*row, "lbl_count"), "1,200");
}

TEST_F(NationalWarDialogsTest, TheCampShowsAtLeastFiveRowsAndOneFreeAndOnlyFreeHeroesButTheChosenOne) {
    // The state is written before the dialog opens, so the camp finds the convene phase from its
    // first moment.
    writableWorld().nationalWar().showInfo.state = NationalWarState::Convene;
    auto* camp = openDialog<NationalWarConveneDetailDialog>();
    advance(0.6f);
    // With no members in the reply the camp still shows its minimum of five rows. The later reply
    // with seven members gives 7 + 1 = 8, the extra one being the free place.
    receive("NationalWar/getConveneInfo", R"({"conveneCampInfo": {"commanderUid": 0, "commandHid": 0}})");
    EXPECT_EQ(camp->rowCount(), 5);

    camp->getInfo();
    std::string members;
    for (int uid = 1; uid <= 7; ++uid)
        members += std::string(uid > 1 ? "," : "") + R"({"uid": )" + std::to_string(uid) + "}";
    // The player's own uid is sent as the commander's. Of the three heroes, Aldric is free with
    // state 0, Berin is busy with state 1, and Cadoc is busy too but is the commandHid. Berin
    // alone drops out, which leaves two.
    receive("NationalWar/getConveneInfo", R"({"conveneCampInfo": {"commanderUid": )" +
                                              std::to_string(writablePlayer().user.uid) +
                                              R"(, "commandHid": 3,
                "commandHeroList": [{"hid": 1, "name": "Aldric", "level": 4, "state": 0},
                                    {"hid": 2, "name": "Berin", "level": 9, "state": 1},
                                    {"hid": 3, "name": "Cadoc", "level": 12, "state": 1}],
                "userSoldierList": [)" + members +
                                              "]}}");
    EXPECT_EQ(camp->rowCount(), 8);
    // This must stop the test on failure, because both entries are indexed below.
    ASSERT_EQ(camp->heroes().size(), 2U);
    EXPECT_EQ(textAt(*camp, "img_choose_back/lbl_choose_hero"), "Cadoc Lv.12");

    forget();
    // Entry 1 is Cadoc, who already commands, so choosing him again must not reach the server.
    // Entry 0 is Aldric, a real change that does send a request.
    camp->setChooseHero(camp->heroes()[1]);
    EXPECT_TRUE(requests.empty()) << "the chosen one again";
    camp->setChooseHero(camp->heroes()[0]);
    EXPECT_THAT(requests, ElementsAre("NationalWar/setCommandHero"));
    // A ret of 1 with a message stands for a refusal. The label must then name Cadoc again, so the
    // dialog may not keep Aldric once the server has said no.
    receive("NationalWar/setCommandHero", R"({"ret": 1, "msg": "No."})");
    EXPECT_EQ(textAt(*camp, "img_choose_back/lbl_choose_hero"), "Cadoc Lv.12") << "a refusal puts the choice back";
}

TEST_F(NationalWarDialogsTest, TheStripedRankRowsWriteLightOnTheirDarkRowsAndDarkOnTheirPaleOnes) {
    // Relative brightness from 0 for black to 1 for white. The weights add up to 1 and count green
    // most and blue least, as the eye does, so differently tinted texts can share one limit.
    const auto luminance = [](engine::Color3 colour) {
        return (0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b) / 255;
    };
    // Builds one row of each of three kinds for the same stripe, paired with the paths of the
    // labels to check. The first two take the row number as an argument, while the boss row gets
    // it through its rank.
    const auto rows = [&](int row) {
        auto* alliance = engine::create<UnionRankRow>();
        alliance->prepareShow({.unionId = 3, .unionName = "Steel Lances", .unionTag = "SLV", .score = 9'000}, row,
                              false);
        auto* member = engine::create<PlayerReinforcePanel>();
        member->prepareShow({.name = "Edmund", .force = 9'000}, row);
        auto* lord = engine::create<BossEventRankItem>();
        lord->prepareShow({.userName = "Aldric", .rank = row}, RankItemType::Count);
        return std::vector<std::pair<GameWidget*, std::vector<const char*>>>{
            {alliance, {"img_union_back/lbl_union", "img_score_back/lbl_score"}},
            {member, {"img_back_name/lbl_name", "img_back_force/lbl_force"}},
            {lord, {"img_union_back/lbl_name", "img_score_back/lbl_score"}}};
    };
    // One odd and one even row cover both stripes: odd rows are dark and need text above 0.7, even
    // rows are pale and need text below 0.3. A middling shade between the limits fails on either.
    for (const int row : {1, 2}) {
        for (const auto& [widget, texts] : rows(row)) {
            for (const char* text : texts) {
                const double shade = luminance(at<Label>(*widget, text).color());
                if (row % 2 == 1)
                    EXPECT_GT(shade, 0.7) << text << " on dark row " << row;
                else
                    EXPECT_LT(shade, 0.3) << text << " on pale row " << row;
            }
        }
    }
}

TEST_F(NationalWarDialogsTest, OnlyANinthAllianceOpensTheFullListWhichScrollsThroughEveryOne) {
    // Makes a reply with the given number of alliances, already sorted: A1 has 999 points, A2 has
    // 998, and with 1000 alliances the last one has 0.
    const auto ranks = [](int count) {
        std::string list;
        for (int i = 1; i <= count; ++i) {
            list += std::string(i > 1 ? "," : "") + R"({"unionId": )" + std::to_string(i) + R"(, "unionName": "A)" +
                    std::to_string(i) + R"(", "unionTag": "T", "score": )" + std::to_string(1000 - i) + "}";
        }
        return R"({"rankList": [)" + list + "]}";
    };
    auto* rank = openDialog<NationalWarFinalRankDialog>();
    receive("NationalWar/getNationalWarRank", ranks(8));
    // Eight and nine alliances are tested side by side because the limit lies between them: the
    // panel reacts to a touch from the ninth on.
    EXPECT_FALSE(at(*rank, "pnl_rank").isTouchEnabled());
    rank = openDialog<NationalWarFinalRankDialog>();
    receive("NationalWar/getNationalWarRank", ranks(9));
    EXPECT_TRUE(at(*rank, "pnl_rank").isTouchEnabled());
    EXPECT_EQ(textAt(*rank, "lbl_champion_union"), "[T]A1");

    rank = openDialog<NationalWarFinalRankDialog>();
    receive("NationalWar/getNationalWarRank", ranks(1000));
    // The full list is handed the ranks that the final rank dialog took from its reply, so this
    // also shows that none of the thousand were cut off there.
    auto* all = openDialog<NationalWarAllUnionRankDialog>(rank->ranks());
    EXPECT_EQ(all->list().getItemCount(), 1000);
    // Ten entries give 13 rows, so three are padding. The list of 1000 above gets none.
    auto* few = openDialog<NationalWarAllUnionRankDialog>(std::vector<MemNationalRank>(10));
    EXPECT_EQ(few->list().getItemCount(), 13) << "filled up with empty rows";
    // The jump is followed by a short advance so that the list can build the rows now in view.
    // Index 999 is the last of 1000, counted from zero.
    all->list().jumpToBottom();
    advance(0.1f);
    EXPECT_TRUE(all->list().getCreatedWidgetAt(999)) << "the last one can be reached";
}

TEST_F(NationalWarDialogsTest, TheEntryAsksOnceItHasSlidInAndNamesTheKingFivePointsAfterHisTitle) {
    auto* dialog = openDialog<NationalWarWillStartDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(requests.empty()) << "nothing is asked before the slide has ended";
    advance(0.6f);
    // ElementsAre compares the order as well, so the war info has to be asked for before the Roma
    // info.
    EXPECT_THAT(requests, ElementsAre("NationalWar/getNationalWarInfo", "NationalWar/getRomaInfo"));
    receive("NationalWar/getRomaInfo",
            R"({"romaInfo": {"kingName": "Aelwyn", "kingUnionTag": "FAR", "kingUnionName": ""}})");
    EXPECT_EQ(textAt(*dialog, "lbl_king"), "Aelwyn");
    EXPECT_EQ(textAt(*dialog, "lbl_union"), "--") << "a tag without a name is no alliance";
    // The value's left edge must lie five points right of its title's right edge. This is measured
    // after the reply, when the final texts are in place.
    for (const auto& [title, value] : {std::pair{"lbl_king_title", "lbl_king"}, {"lbl_union_title", "lbl_union"}})
        EXPECT_FLOAT_EQ(at(*dialog, value).boundingBox().minX(), at(*dialog, title).boundingBox().maxX() + 5) << value;
}

TEST_F(NationalWarDialogsTest, TheMainDetailAsksOnceItHasSlidInAndCountsDownInItsColours) {
    const auto now = static_cast<int>(serverSeconds());
    NationalWarDataManager& war = writableWorld().nationalWar();
    // The start is 1 hour, 2 minutes and 5 seconds away, and the end follows an hour later. Both
    // lie in the future, so the countdown begins with the time to the start.
    war.startTime = now + 3'725;
    war.endTime = now + 7'325;
    auto* dialog = openDialog<NationalWarMainDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(requests.empty()) << "nothing is asked before the slide has ended";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getNationalWarInfo", "NationalWar/getNationalWarScoreRule"));
    receive("NationalWar/getNationalWarInfo", R"({"nationalWarInfo": {"score": 1234567}})");
    EXPECT_EQ(textAt(*dialog, "img_score_back/lbl_score"), tr("event_ui_kingdom_reward_score_title") + ": 1,234,567");
    advance(1.0f);
    // Kept as a reference, so the checks after each change of the times read the same label again
    // rather than an old copy of its text.
    const auto& time = at<Label>(*dialog, "img_time_back/lbl_time");
    EXPECT_EQ(textAt(*dialog, "img_time_back/lbl_title"), tr("national_war_part_will_start"));
    // The expected text is worked out from the clock at the moment of the check, not from 3,725,
    // because time has passed since the start was set.
    EXPECT_EQ(time.text(), TimeUtil::getDurationFullStringSeconds(war.startTime - serverSeconds()));
    EXPECT_EQ(time.color(), (Color3{54, 255, 0}));
    // Moving the start to the present second puts the war in progress by the next tick. The
    // countdown must switch to the end time and to red without the dialog being reopened.
    war.startTime = static_cast<int>(serverSeconds());
    advance(1.0f);
    EXPECT_EQ(textAt(*dialog, "img_time_back/lbl_title"), tr("national_war_part_will_end"));
    EXPECT_EQ(time.text(), TimeUtil::getDurationFullStringSeconds(war.endTime - serverSeconds()));
    EXPECT_EQ(time.color(), (Color3{255, 0, 0}));
    // With the end reached as well, the countdown is hidden and the end label takes its place.
    war.endTime = static_cast<int>(serverSeconds());
    advance(1.0f);
    EXPECT_FALSE(shown(*dialog, "img_time_back/lbl_time"));
    EXPECT_TRUE(shown(*dialog, "img_time_back/lbl_end"));
    // The times were written into the shared store by hand, so the test finishes by giving the
    // manager an empty schedule.
    war.schedule({});
}

TEST_F(NationalWarDialogsTest, TheSupportedCitysTipCountsTheTwoHoursAfterTheWarInHoursMinutesAndSeconds) {
    NationalWarDataManager& war = writableWorld().nationalWar();
    // Two hours are 7,200 seconds, so an end 3,475 seconds ago leaves 7,200 - 3,475 = 3,725, shown
    // as hours, minutes and seconds.
    war.endTime = static_cast<int>(serverSeconds()) - 7'200 + 3'725;
    auto* tip = openDialog<NationalWarSupportCityTipDialog>(engine::Vec2{360, 640});
    ASSERT_NE(tip, nullptr);
    const std::int64_t left = war.endTime + 7'200 - serverSeconds();
    EXPECT_EQ(textAt(*tip, "img_back/lbl_time"),
              tr("national_war_des_choose_city_time") + TimeUtil::formatTimeSecondsToHMS(left));
    // Now the two hours are used up exactly and nothing is left. The label then holds a single
    // space, without even the leading description.
    war.endTime = static_cast<int>(serverSeconds()) - 7'200;
    advance(0.6f);
    EXPECT_EQ(textAt(*tip, "img_back/lbl_time"), " ");
    war.schedule({});
}

TEST_F(NationalWarDialogsTest, TheEntryTellsTheTimeToTheStartOrTheEndAndLetsOnlyLeadersJoinInTime) {
    // Offsets are seconds from now, negative for the past. At 30,000 seconds before the start even
    // position 1 cannot join; at 3,725 position 2 can but position 3 cannot. A running war still
    // lets position 1 in, and an ended one shows no time and lets nobody join.
    const struct {
        int startIn, endIn, unionPos;
        const char* title;
        bool timed, joins;
    } cases[] = {{30'000, 33'600, 1, "main_ui_event_time_event_will_start", true, false},
                 {3'725, 7'325, 2, "main_ui_event_time_event_will_start", true, true},
                 {3'725, 7'325, 3, "main_ui_event_time_event_will_start", true, false},
                 {-60, 3'725, 1, "event_ui_event_in_progress", true, true},
                 {-7'200, -60, 1, "main_ui_event_time_event_ended", false, false}};
    for (const auto& c : cases) {
        // Read afresh for each case, since the cases before it have let time pass.
        const int now = static_cast<int>(serverSeconds());
        NationalWarDataManager& war = writableWorld().nationalWar();
        war.startTime = now + c.startIn;
        war.endTime = now + c.endIn;
        writablePlayer().user.unionPos = static_cast<UnionPosition>(c.unionPos);
        auto* dialog = openDialog<NationalWarWillStartDialog>();
        advance(0.6f);
        receive("NationalWar/getNationalWarInfo", R"({"nationalWarInfo": {}})");
        EXPECT_EQ(textAt(*dialog, "lbl_time_title"), tr(c.title)) << c.startIn;
        // Before the start the time runs to the start, afterwards to the end. For the ended war
        // this is negative, but that case expects an empty label and does not use it.
        const std::int64_t left = c.startIn > 0 ? war.startTime - serverSeconds() : war.endTime - serverSeconds();
        EXPECT_EQ(textAt(*dialog, "lbl_time"), c.timed ? TimeUtil::getDurationStringSeconds(left) : "") << c.startIn;
        EXPECT_EQ(usable(*dialog, "btn_jion"), c.joins) << c.startIn << " " << c.unionPos;
        // The dialog is closed and its requests are dropped before the next case, so the next one
        // opens its own dialog under the new times and position.
        dialog->instantHideDialog();
        advance(0.1f);
        forget();
    }
    writableWorld().nationalWar().schedule({});
}

}  // namespace
