/*
 * Checks the tactics, entry, personal standing, ranking and reward screens of the cross-server
 * battle, along with the small rules that turn their data into text and phases. Each screen is
 * opened as a dialog or added as a tab, its request is matched, and receive then plays an answer
 * or a refusal before the widgets are read. Tests that change a setting also check that a refusal
 * restores the earlier value. The countdown tests build their times from ServerClock, so they hold
 * whenever they are run.
 */
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/crossbattle/standing/CrossServerMainEnterDialog.h"
#include "features/crossbattle/standing/CrossServerMyInfoDialog.h"
#include "features/crossbattle/standing/CrossServerRankPanel.h"
#include "features/crossbattle/standing/CrossServerRewardPanel.h"
#include "features/crossbattle/tactics/CrossServerTacticDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/rewards/EventRewardCells.h"
#include "ui/tactic/SoldierTacticDialog.h"
#include "ui/tactic/TacticSoldierItem.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace testing;
using tacticRules::ChooseType;

namespace {

// Four records, of which the last has kind 30 and so no place in the grid. It gets no cell but
// stays in the data, which matters when the whole list is sent back.
constexpr auto kField = R"({"field": [
    {"stype": 1, "action": 2, "target": 2}, {"stype": 4, "action": 1, "target": 18},
    {"stype": 12, "action": 3, "target": 99}, {"stype": 30, "action": 1, "target": 1}]})";

/// The first text in bitmap lettering below the node.
const engine::LabelBMFont* lettering(const engine::Node& node) {
    // Searches depth first: a child is tested before its own descendants, and those before the
    // next sibling. The result still belongs to the tree, and it is null when no such label
    // exists.
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const engine::LabelBMFont*>(child.get())) return label;
        if (const auto* found = lettering(*child)) return found;
    }
    return nullptr;
}

class CrossStandingTest : public HandlerTest {
protected:
    // Both requests go out on opening and are left unanswered, so that each test can choose the
    // order of the answers and their contents.
    CrossServerTacticDialog* openTactics() {
        auto* dialog = openDialog<CrossServerTacticDialog>();
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre("CrossBattle/getAttackTactics", "CrossBattle/getBattleOperation"));
        forget();
        return dialog;
    }
};

TEST_F(CrossStandingTest, TheTacticsAreBuiltOnceBothHaveComeWithEachCellAtItsKindsPlace) {
    CrossServerTacticDialog* dialog = openTactics();
    receive("CrossBattle/getBattleOperation", R"({"battleOpration": {"npc": 0, "player": 1}})");
    // One answer alone builds nothing. Here the switches' answer comes first, while the next test
    // sends the tactics first, so both orders are covered.
    EXPECT_THAT(dialog->cells(), IsEmpty());
    receive("CrossBattle/getAttackTactics", kField);
    // Kinds beyond the twelve of the grid are left out.
    ASSERT_EQ(dialog->cells().size(), 3u);
    // A cell's place follows its kind and not its position in the answer: the second record is of
    // kind 4 and the third of kind 12.
    EXPECT_EQ(dialog->cells()[1]->position(), (engine::Vec2{18, 336}));
    EXPECT_EQ(dialog->cells()[2]->position(), (engine::Vec2{488, 16}));
    auto* wallTarget = dialog->cells()[1]->find<engine::ImageView>("img_prop_back/img_target_back/img_target");
    ASSERT_NE(wallTarget, nullptr);
    EXPECT_EQ(wallTarget->pictureName(), "KarthaneUI/battlecontrol_ui/defence_gold_icon_big_wall.png");
    // switchRow takes true for the npc switch and false for the player switch, which match the
    // values 0 and 1 in the answer.
    EXPECT_FALSE(dialog->switchRow(true)->find<engine::CheckBox>("chk_operation")->isSelected());
    EXPECT_TRUE(dialog->switchRow(false)->find<engine::CheckBox>("chk_operation")->isSelected());
}

TEST_F(CrossStandingTest, ASwitchSendsBothValuesAndARefusalPutsItBack) {
    CrossServerTacticDialog* dialog = openTactics();
    receive("CrossBattle/getAttackTactics", kField);
    receive("CrossBattle/getBattleOperation", R"({"battleOpration": {"npc": 0, "player": 1}})");
    advance(0.1f);
    tapOn(dialog->switchRow(true), "chk_operation");
    EXPECT_THAT(requests, ElementsAre("CrossBattle/setBattleOperation"));
    // Only the npc switch was tapped, but the player value goes along unchanged, since the request
    // carries both.
    EXPECT_EQ(lastRequest["npc"].asInt(), 1);
    EXPECT_EQ(lastRequest["player"].asInt(), 1);
    receive("CrossBattle/setBattleOperation", R"({"ret": 102, "msg": "Not during a battle."})");
    // Both the stored value and the check box have to return to 0. If only one did, the screen
    // would disagree with what the next request sends.
    EXPECT_EQ(dialog->operation().npc, 0);
    EXPECT_FALSE(dialog->switchRow(true)->find<engine::CheckBox>("chk_operation")->isSelected());
}

TEST_F(CrossStandingTest, TheEditorSendsTheWholeListOnceAndTheCellFollowsOrTakesARefusalBack) {
    CrossServerTacticDialog* dialog = openTactics();
    receive("CrossBattle/getAttackTactics", kField);
    receive("CrossBattle/getBattleOperation", R"({"battleOpration": {"npc": 1, "player": 1}})");
    advance(0.1f);
    TacticSoldierItem* spearmen = dialog->cells()[1];
    tapOn(spearmen);
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    tapOn(editor, "img_dlg_container/btn_sure");
    // Confirming without a change sends no request.
    EXPECT_THAT(requests, IsEmpty()) << "nothing changed";
    advance(0.6f);

    tapOn(spearmen);
    advance(0.6f);
    // The editor is looked up again after the second tap, since the earlier pointer belongs to the
    // dialog that was confirmed before.
    editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    editor->combo(ChooseType::Target)->choose(7);
    tapOn(editor, "img_dlg_container/btn_sure");
    EXPECT_THAT(requests, ElementsAre("CrossBattle/tacTics"));
    // All four records are sent, including the one of kind 30 that has no cell. A list built from
    // the cells would hold only three.
    ASSERT_EQ(lastRequest["tacTics"].size(), 4u);
    EXPECT_EQ(lastRequest["tacTics"][1]["target"].asInt(), 7);
    advance(1.1f);
    auto* target = spearmen->find<engine::ImageView>("img_prop_back/img_target_back/img_target");
    // No answer has arrived yet: the cell shows the new target ahead of the server, after a short
    // wait for its picture to change.
    EXPECT_EQ(target->pictureName(), "KarthaneUI/battlecontrol_ui/soldier_gold_icon_big_7.png");

    receive("CrossBattle/tacTics", R"({"ret": 102, "msg": "Not during a battle."})");
    // The refusal brings back target 18 in the records, and the cell's picture then follows them
    // back to the wall.
    EXPECT_EQ(dialog->records().attack.field[1].target, 18);
    advance(1.1f);
    EXPECT_EQ(target->pictureName(), "KarthaneUI/battlecontrol_ui/defence_gold_icon_big_wall.png");
}

TEST(CrossStandingRules, AlliancesServersAndTroopStates) {
    EXPECT_EQ(crossStanding::allianceText("IO", "Iron Oath"), "[IO]Iron Oath");
    // The name decides: without one, dashes are shown even if a tag is given.
    EXPECT_EQ(crossStanding::allianceText("IO", ""), "--");
    EXPECT_EQ(crossStanding::serverText(12), "#Server 12");
    // State 2 has no text of its own, so callers have to handle an empty result.
    EXPECT_EQ(crossStanding::troopStateText(2), std::nullopt);
    EXPECT_STREQ(crossStanding::troopStateText(1)->key, "crossserver_ui_troop_info_state_run");
    EXPECT_STREQ(crossStanding::troopStateText(4)->key, "crossserver_ui_troop_info_state_stay");

    using crossEntry::Phase;
    // The arguments are the current time, the start and the end. The start belongs to the running
    // phase and the end does not, so 100 is running and 200 has ended. Without a start and an end
    // the phase is unknown.
    EXPECT_EQ(crossEntry::phaseAt(99, 100, 200), Phase::Coming);
    EXPECT_EQ(crossEntry::phaseAt(100, 100, 200), Phase::Running);
    EXPECT_EQ(crossEntry::phaseAt(200, 100, 200), Phase::Ended);
    EXPECT_EQ(crossEntry::phaseAt(5, 0, 0), Phase::Unknown);
}

// The answer holds three troops but only two panels are built. Both the alliance's name and its
// tag are empty, which gives the dashes.
TEST_F(CrossStandingTest, MyInfoShowsTwoTroopsAtMostAndDashesForNoAlliance) {
    auto* dialog = openDialog<CrossServerMyInfoDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/myInfo"));
    receive("CrossBattle/myInfo",
            R"({"myRank": 1037, "myUnionRank": 2048, "myScore": 12500, "serverId": 10001, "userName": "Aldric",
        "unionName": "", "unionTag": "", "myUnionScore": 0, "troopList": [
        {"id": 1, "cid": 24031, "score": 1800, "state": 4, "hero": {"name": "Ysolde", "level": 12, "face": 3}},
        {"id": 2, "cid": 20020, "score": 0, "state": 2, "hero": {"name": "Bran", "level": 3}},
        {"id": 3, "cid": 20020, "state": 0, "hero": {"name": "Odo"}}]})");
    EXPECT_EQ(text(*dialog, "img_troop_back/img_union/lbl_union"), "--");
    // The score is grouped by thousands, unlike the ranks below.
    EXPECT_EQ(text(*dialog, "img_score/lbl_score"), "12,500");
    EXPECT_EQ(text(*dialog, "img_rank/lbl_rank"), "1037") << "a rank has no separators";
    EXPECT_EQ(text(*dialog, "img_troop_back/img_union_rank/lbl_union_rank"), "2048");
    EXPECT_EQ(text(*dialog, "img_server/lbl_server"), "#Server 10001");
    ASSERT_EQ(dialog->troopPanels().size(), 2u);
    CrossServerMyInfoTroopPanel& first = *dialog->troopPanels()[0];
    EXPECT_EQ(text(first, "pnl_troop/lbl_heroName"), "Ysolde(Lv.12)");
    EXPECT_EQ(text(first, "pnl_troop/lbl_city"), tr("common_text_city") + " (31, 24)");
    EXPECT_EQ(text(first, "pnl_troop/lbl_state"), tr("crossserver_ui_troop_info_state_stay"));
    // The second troop has state 2, for which troopStateText gives nothing, and its label reads as
    // waiting.
    EXPECT_EQ(text(*dialog->troopPanels()[1], "pnl_troop/lbl_state"), tr("crossserver_ui_troop_info_state_wait"));
}

TEST_F(CrossStandingTest, TheEntryCountsDownToTheStartThenTheEndAndLetsInOnlyWhileItRuns) {
    auto* dialog = openDialog<CrossServerMainEnterDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getCrossBattleInfo"));
    auto* panel = dynamic_cast<CrossServerDetailPanel*>(dialog->currentPanel());
    ASSERT_NE(panel, nullptr);
    // Until the answer comes the times are unknown, so neither the countdown nor the ended label
    // may show.
    for (const char* label :
         {"img_start_back/lbl_start_title", "img_start_back/lbl_start_time", "img_start_back/lbl_ended"}) {
        EXPECT_FALSE(panel->find<engine::Widget>(label)->isShown()) << label;
    }
    const auto now = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds());
    // The braces are doubled because fmt reads single ones as placeholders. The battle starts 30
    // seconds from now and ends after 90.
    receive("CrossBattle/getCrossBattleInfo",
            fmt::format(R"({{"crossBattleInfo": {{"starttime": {}, "endtime": {}}}}})", now + 30, now + 90));
    EXPECT_EQ(text(*panel, "img_start_back/lbl_start_title"), tr("crossserver_ui_lbl_start_title"));
    EXPECT_FALSE(panel->find<engine::Widget>("img_back/btn_enter")->isTouchEnabled());
    // One second past the start, the same labels now count down to the end and the enter button
    // opens.
    advance(31);
    EXPECT_EQ(text(*panel, "img_start_back/lbl_start_title"), tr("crossserver_ui_lbl_end_title"));
    EXPECT_TRUE(panel->find<engine::Widget>("img_back/btn_enter")->isTouchEnabled());
    // This makes 91 seconds in all, one past the end, so the ended label shows and the button
    // closes again.
    advance(60);
    EXPECT_TRUE(panel->find<engine::Widget>("img_start_back/lbl_ended")->isShown());
    EXPECT_FALSE(panel->find<engine::Widget>("img_back/btn_enter")->isTouchEnabled());

    // Each visit of the tab asks again.
    forget();
    dialog->selectButton(CrossServerPanelType::Details);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getCrossBattleInfo"));
}

/// A page of the players' ranking from `first` to `last`, counted from 0.
std::string playersPage(int first, int last) {
    std::string entries;
    // The last index is included, so a call with 0 and 49 gives fifty entries.
    for (int index = first; index <= last; ++index) {
        if (!entries.empty()) entries += ",";
        // The rank is the index plus one and the score falls with it. Entries with an even index
        // have no alliance name, so the first player of a page from 0 tests the dashes.
        entries += fmt::format(R"({{"rank": {}, "serverId": 10002, "userName": "Lord {}", "unionName": "{}",
            "unionTag": "T", "battleScore": {}}})",
                               index + 1, index, index % 2 ? "Oak" : "", 1000 - index);
    }
    return "{\"rankList\": [" + entries + "]}";
}

TEST_F(CrossStandingTest, TheRankingsPutThreeOnCardsAndAskForMoreOnceTheLastRowAskedForShows) {
    auto* tab = addWidget<CrossServerRankPanel>();
    ASSERT_NE(tab, nullptr);
    tab->prepareShow();
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getKillRankList"));
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 49);
    receive("CrossBattle/getKillRankList", playersPage(0, 1));
    CrossServerRankListPanel* players = tab->current();
    EXPECT_EQ(players->find<engine::Widget>("img_back/pnl_first")->children().size(), 1u);
    EXPECT_EQ(players->find<engine::Widget>("img_back/pnl_second")->children().size(), 1u);
    // With two players, the third card stays empty and the list under the cards has no rows.
    EXPECT_EQ(players->find<engine::Widget>("img_back/pnl_third")->children().size(), 0u);
    EXPECT_EQ(players->rowCount(), 0);
    auto* gold = dynamic_cast<GameWidget*>(players->find<engine::Widget>("img_back/pnl_first")->children()[0].get());
    ASSERT_NE(gold, nullptr);
    // The entry has the tag T but no alliance name, and the card shows dashes for it.
    EXPECT_EQ(text(*gold, "lbl_union"), "--");

    tab->selectButton(CrossServerRankType::Players);
    players = tab->current();
    forget();
    receive("CrossBattle/getKillRankList", playersPage(0, 49));
    // Fifty players less the three on the cards leave 47 rows, with indices 0 to 46.
    EXPECT_EQ(players->rowCount(), 47);
    auto* loadMore = players->find<engine::Widget>("img_back/img_loadmore");
    // Row 46 is the last one, so scrolling to it brings up the load more sign, and going back to
    // the top hides it.
    players->list()->scrollToItem(46);
    advance(0.1f);
    EXPECT_TRUE(loadMore->isVisible());
    players->list()->scrollToItem(0);
    advance(0.1f);
    EXPECT_FALSE(loadMore->isVisible());

    // A page that fails leaves the indices where they were, so the same page is asked again.
    players->loadMore();
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 50);
    receive("CrossBattle/getKillRankList", R"({"ret": 5, "msg": "Not now"})");
    EXPECT_EQ(players->startIndex(), 0);
    players->loadMore();
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 50);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 99);
    receive("CrossBattle/getKillRankList", playersPage(50, 99));
    // The second page goes to the rows in full: 100 players less the three on the cards.
    EXPECT_EQ(players->rowCount(), 97);
    EXPECT_EQ(players->endIndex(), 99);
    tab->removeFromParent();
}

TEST_F(CrossStandingTest, TheRewardsShowTheFirstBandsAndTheServersListOnlyWhenLong) {
    // The lower number is in minRank and is written first. A band of a single place is written as
    // one number.
    EXPECT_EQ(crossRewards::bandText({.maxRank = 10, .minRank = 4}), "4-10");
    EXPECT_EQ(crossRewards::bandText({.maxRank = 4, .minRank = 4}), "4");
    // Goods with gid 0 count as gold and the one with gid 9 is passed over. Of the two gold
    // entries, 5 and 8, the result is 8 and not their sum.
    EXPECT_EQ(crossRewards::allianceGold(
                  {.goodsList = {{.count = 5, .gid = 0}, {.count = 2, .gid = 9}, {.count = 8, .gid = 0}}}),
              8);

    auto* tab = addWidget<CrossServerRewardPanel>();
    ASSERT_NE(tab, nullptr);
    tab->prepareShow();
    EXPECT_THAT(requests, ElementsAre("CrossBattle/getRankRewardList"));
    std::string bands;
    // Six bands of one place each, with money only in the first three, so rows with and without it
    // are laid out. All three reward lists get the same bands.
    for (int place = 1; place <= 6; ++place) {
        if (!bands.empty()) bands += ",";
        bands +=
            fmt::format(R"({{"minRank": {0}, "maxRank": {0}, "money": {1}, "goodsList": [{{"gid": 3, "count": 2}}]}})",
                        place, place <= 3 ? 100 : 0);
    }
    receive(
        "CrossBattle/getRankRewardList",
        fmt::format(R"({{"personRewardList": [{0}], "unionRewardList": [{0}], "serverRewardList": [{0}]}})", bands));
    ASSERT_NE(tab->current(), nullptr);
    // Four of the six bands are shown here, and the alliance tab below shows three.
    EXPECT_EQ(tab->current()->rows().size(), 4u);
    // Each row's cells stand on its back, counts and all, and the last row stays above the button under them.
    const auto area = [](const engine::Node& node) { return node.toWorld().bounds(node.localBounds()); };
    // Areas are compared in world coordinates, since the button and the rows have different
    // parents.
    const engine::Rect button = area(*tab->current()->find<engine::Widget>("btn_more_reward"));
    for (GameWidget* row : tab->current()->rows()) {
        // A row holds the form that its band takes.
        ASSERT_FALSE(row->children().empty());
        auto* form = dynamic_cast<GameWidget*>(row->children().front().get());
        const auto* back = form ? form->find<engine::Widget>("img_back") : nullptr;
        ASSERT_NE(back, nullptr);
        const engine::Rect backArea = area(*back);
        // The y axis points up, so a row's lower edge must be at or above the button's upper edge.
        EXPECT_GE(backArea.y, button.maxY());
        for (const auto& child : back->children()) {
            // The back also holds other children, and only the reward cells have to fit inside it.
            if (!dynamic_cast<const EventRewardCell*>(child.get())) continue;
            const engine::Rect cell = area(*child);
            // The areas are upright rectangles, so having two opposite corners inside means that
            // the whole cell is inside.
            EXPECT_TRUE(backArea.contains(cell.origin()) && backArea.contains({cell.maxX(), cell.maxY()}))
                << "a cell at (" << cell.x << ", " << cell.y << ", " << cell.width << ", " << cell.height
                << ") leaves its row at (" << backArea.x << ", " << backArea.y << ", " << backArea.width << ", "
                << backArea.height << ")";
        }
    }
    tab->selectButton(CrossServerRewardType::Alliance);
    EXPECT_EQ(tab->current()->rows().size(), 3u);
    // The alliance's gold is written in the shop's lettering.
    const auto* amount = lettering(*tab->current()->rows()[0]);
    ASSERT_NE(amount, nullptr);
    // The bands hold only goods with gid 3, so allianceGold finds nothing and the amount reads 0.
    EXPECT_EQ(amount->text(), "0");
    EXPECT_FLOAT_EQ(amount->scale(), 0.8f);
    tab->selectButton(CrossServerRewardType::Server);
    EXPECT_TRUE(tab->current()->find<engine::Widget>("btn_more_reward")->isTouchEnabled());
    tab->removeFromParent();
}

TEST_F(CrossStandingTest, TheEventsCountdownIsWhiteBeforeAndGreenWhileItRunsWithoutAWait) {
    auto* dialog = openDialog<CrossServerMainEnterDialog>();
    advance(0.6f);
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the details are not awaited";
    auto* panel = dynamic_cast<CrossServerDetailPanel*>(dialog->currentPanel());
    ASSERT_NE(panel, nullptr);
    const auto now = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds());
    receive("CrossBattle/getCrossBattleInfo",
            fmt::format(R"({{"crossBattleInfo": {{"starttime": {}, "endtime": {}}}}})", now + 3'725, now + 7'325));
    advance(1.0f);
    const auto* title = panel->find<engine::Label>("img_start_back/lbl_start_title");
    const auto* time = panel->find<engine::Label>("img_start_back/lbl_start_time");
    // The clock is read again because time has passed since the start was set. The remaining time
    // must be measured from this later moment.
    const auto at = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds());
    EXPECT_EQ(time->text(), TimeUtil::getDurationStringSeconds(now + 3'725 - at));
    EXPECT_EQ(time->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(title->color(), (engine::Color3{255, 255, 255}));
    // Moves the server's clock straight to the start instead of letting an hour pass. The start
    // itself already counts as running, and the next tick turns the title and colours.
    ServerClock::getInstance().calibrateTimeOffset(now + 3'725, now + 3'725);
    advance(1.0f);
    EXPECT_EQ(title->text(), tr("crossserver_ui_lbl_end_title"));
    EXPECT_EQ(time->color(), (engine::Color3{36, 200, 45}));
    EXPECT_EQ(title->color(), (engine::Color3{36, 200, 45}));
}

}  // namespace
