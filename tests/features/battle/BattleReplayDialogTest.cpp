/*
 * Opens the battle replay dialog on canned report answers, checks its texts, bars, log line and
 * defence rows while the rounds play, and then tests the plain battle rules. The dialog tests
 * share one path: the route opens the dialog and sends a request, the test feeds the answer, and
 * moving the clock plays the rounds. Expected health is the soldier counts of the record times the
 * hit points in the kinds store, plus the wall, so the fixture fills the stores before any dialog
 * opens. The rules tests at the end call free functions and need no running game.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/text/AtlasTextNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/battle/BattleRules.h"
#include "features/battle/BattleStrategyDefenceItem.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "routes/Battle.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;

namespace {

// The first two must match attackuid and resistuid in the records below; kStranger belongs to
// neither side.
constexpr int kMe = 1, kEnemy = 905, kStranger = 77;

/// A battle of spearmen against archers behind a wall with traps, in two rounds.
constexpr const char* kDetail = R"({
    "reports": [
        {"id": 2, "battleid": 9, "round": 2, "report": "2,2,1,0,0,1,40,1,4,280,20,260,0,0,10,2,8;"},
        {"id": 1, "battleid": 9, "round": 1, "report": "1,1,4,1,300,1,900,1,6,200,20,180,1,50,300,20,280;"}],
    "battleMainInfo": {"battleid": 9, "attackuid": 1, "attackuser": "Edmund", "attackcity": "Highgarth",
        "attackcid": 200204, "attacksoldiers": "1,4,300", "attackpos": "1,4,1200", "resistuid": 905,
        "resistuser": "Grimwald", "resistcity": "Stonemere", "resistcid": 212214, "resistsoldiers": "1,6,200",
        "resistpos": "1,6,130", "wallhp": 500, "walllevel": 3, "fieldrange": 1500,
        "resistdefence": "2,3,5,1,1,10,1"},
    "attackSoldierResult": [{"sid": 4, "originalCount": 300, "leftCount": 260}],
    "resistSoldierResult": [], "defenceResult": [], "result": 0, "reportId": 31})";

/// The spearmen break the wall in one blow; the traps and stones behind it go with it.
constexpr const char* kBreach = R"({
    "reports": [{"id": 1, "battleid": 9, "round": 1, "report": "1,1,4,1,300,1,5000,3,0,500,500,0,0,0,300,0,300;"}],
    "battleMainInfo": {"battleid": 9, "attackuid": 1, "attackuser": "Edmund", "attackcity": "Highgarth",
        "attackcid": 200204, "attacksoldiers": "1,4,300", "attackpos": "1,4,1200", "resistuid": 905,
        "resistuser": "Grimwald", "resistcity": "Stonemere", "resistcid": 212214, "resistsoldiers": "1,6,200",
        "resistpos": "1,6,130", "wallhp": 500, "walllevel": 3, "fieldrange": 1500,
        "resistdefence": "2,3,5,1,1,10,1"},
    "attackSoldierResult": [], "resistSoldierResult": [], "defenceResult": [], "result": 0, "reportId": 31})";

class BattleReplayDialogTest : public HandlerTest {
protected:
    BattleReplayDialogTest() {
        writablePlayer().user.uid = kMe;
        // Hit points per soldier: 300 spearmen at 300 make 90000 for the attackers, 200 archers at
        // 250 make 50000 for the defenders, to which the wall adds 500.
        writableKinds().cfgSoldiers.put({.hp = 300, .sid = 4});
        writableKinds().cfgSoldiers.put({.hp = 250, .sid = 6});
    }

    // Runs the whole opening and returns the dialog with its report loaded. The dialog already
    // stands before the answer comes, so it is looked up first and the answer then fills it.
    BattleStrategyReplayDialog* open(bool hidePositions = false, const char* detail = kDetail) {
        routes::showBattleReplay(31, 9, kMe, 0, hidePositions);
        auto* dialog = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
        // The match is exact, so a request left over from an earlier replay fails it; a test that
        // calls open() twice has to call forget() in between.
        EXPECT_THAT(requests, ElementsAre("Report/getReportDetail"));
        receive("Report/getReportDetail", detail);
        return dialog;
    }

    /// The losses floating over the dialog now.
    static std::vector<std::string> floatingLosses(BattleStrategyReplayDialog& dialog) {
        // Only direct children are searched, and the node type alone marks a loss, so any other
        // AtlasTextNode put straight on the dialog would be counted too.
        std::vector<std::string> shown;
        for (engine::Node* node : dialog.children())
            if (auto* digits = dynamic_cast<engine::AtlasTextNode*>(node)) shown.push_back(digits->text());
        return shown;
    }

    // Both sides use the same inner path, so the panel name alone picks the side. The result is
    // dereferenced at once, so the path has to exist.
    static engine::ImageView& glow(BattleStrategyReplayDialog& dialog, std::string_view panel) {
        return *dialog.find<engine::ImageView>(std::string(panel) +
                                               "/imageview_username_bg/imageview_bar/imageview_glow");
    }
};

TEST_F(BattleReplayDialogTest, TheReplayFillsTheScreenAndPlaysEveryRoundWithItsLogLine) {
    BattleStrategyReplayDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_username"), "Edmund");
    // The city id 212214 splits by thousands into 212 and 214, and the remainder is written first.
    EXPECT_EQ(text(*dialog, "panel_defend_info/text_citylocation"), "(214, 212)");
    EXPECT_EQ(dialog->currentAttackHealth(), 300 * 300);
    EXPECT_EQ(dialog->currentResistHealth(), 200 * 250 + 500) << "the wall's health counts";
    // The record's "2,3,5,1,1,10,1" is a count of two, then three numbers for each entry: type 3
    // with 5 pieces and type 1 with 10. The list comes out ordered by type, with the wall in front
    // as type 0 and its health as the count.
    EXPECT_THAT(dialog->defenceList(), ElementsAre(std::pair{0, 500}, std::pair{1, 10}, std::pair{3, 5}));
    EXPECT_EQ(dialog->find<engine::ListView>("panel_defences/list_defences")->itemCount(), 3);
    EXPECT_FALSE(dialog->find<engine::Widget>("panel_attack_soldiers")->isEnabled());
    EXPECT_FLOAT_EQ(dialog->field()->getViewFieldLeft(), 0) << "the field takes the lists' room";

    // The record lists round 2 before round 1, so seeing round 1 here also shows that the rounds
    // play by number and not in the order they arrive.
    advance(1.0f);
    EXPECT_EQ(text(*dialog, "text_round_count"), tr("ui_battlereplay_main_round_count", 1));
    EXPECT_EQ(dialog->logBar()->line()->color(), BattleLogLine::kAttackColour);
    EXPECT_THAT(dialog->logBar()->line()->text(), testing::HasSubstr("200-20=180"));
    // Round 2 is the trap's step, on side 2, hence the other colour. The attackers lose 20 to the
    // archers' fight-back and 20 to the trap: 300 - 20 - 20 = 260.
    advance(8);
    EXPECT_EQ(dialog->field()->getCurrentRound(), 2);
    EXPECT_EQ(dialog->logBar()->line()->color(), BattleLogLine::kResistColour);
    EXPECT_EQ(dialog->currentAttackHealth(), 260 * 300) << "each fall takes its soldiers' health";
    EXPECT_FALSE(dialog->field()->isPlayingRound());

    // The reset has to give back the health as well as the round, here from 78000 to 90000, or the
    // second run would subtract the same losses again.
    dialog->resetReplay();
    EXPECT_EQ(dialog->currentAttackHealth(), 300 * 300);
    EXPECT_EQ(dialog->field()->getCurrentRound(), 1) << "it plays again from the start";
}

TEST_F(BattleReplayDialogTest, TheScreenStandsTurnedAtTheRightEdgeAndPlacesBothCitiesByTheirThousands) {
    // No time passes in this test, so it reads the screen as it stands before the first round.
    BattleStrategyReplayDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->rotation(), -90);
    EXPECT_FLOAT_EQ(dialog->position().x, 720);
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_citylocation"), "(204, 200)");
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_cityname"), "Highgarth");
    EXPECT_EQ(text(*dialog, "panel_defend_info/text_username"), "Grimwald");
    EXPECT_EQ(text(*dialog, "panel_defend_info/text_cityname"), "Stonemere");
    EXPECT_FALSE(dialog->find<engine::Widget>("panel_round_info")->isShown()) << "no round runs yet";
}

TEST_F(BattleReplayDialogTest, TheBarsMeasureAgainstTheHeadersTotalsAndAWalllessCityShowsNoDefences) {
    std::string detail = kDetail;
    // If the searched text is not in the record, find() gives npos and std::string::replace
    // throws, so a changed record cannot slip through unedited.
    const auto replace = [&](std::string_view from, std::string_view to) {
        detail.replace(detail.find(from), from.size(), to);
    };
    // The attackers had lost a tenth of their health before this record begins.
    replace(R"("walllevel": 3)", R"("walllevel": 0, "originalTotalAttackHp": 100000, "originalTotalResistHp": 50500)");
    BattleStrategyReplayDialog* dialog = open(false, detail.c_str());
    ASSERT_NE(dialog, nullptr);
    // The attackers hold 300 * 300 = 90000 of the 100000 in the header, so the bar stands at 0.9
    // and its glow at 0.9 * 300 = 270.
    EXPECT_TRUE(glow(*dialog, "panel_attack_info").isVisible()) << "90 % of the start";
    EXPECT_NEAR(glow(*dialog, "panel_attack_info").position().x, 0.9f * 300, 0.5f);
    // The defenders' 200 * 250 = 50000 is already 99 % of 50500, with or without the wall, which
    // is too full for a glow.
    EXPECT_FALSE(glow(*dialog, "panel_defend_info").isVisible());
    EXPECT_FALSE(dialog->find<engine::Widget>("panel_defences")->isShown());
    EXPECT_EQ(text(*dialog, "text_battlefield_distance"), tr("ui_battlereplay_main_battle_range", "1500"));
}

TEST_F(BattleReplayDialogTest, AFallenWallTakesEveryDefenceWithItAndOnlyItsOwnLossFloats) {
    // The record's only step hits for 5000 and names target kind 3, the wall, which goes from 500
    // to 0. Row counts and health bar use different numbers of this step, so both are checked.
    BattleStrategyReplayDialog* dialog = open(false, kBreach);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->defenceRow(0)->find<engine::ImageView>("imageview_icon")->pictureName(),
              "KarthaneUI/barrack_ui/defence_wall_big.jpg");
    EXPECT_FALSE(glow(*dialog, "panel_defend_info").isVisible()) << "a full bar has no glow";

    std::set<std::string> floated;
    bool reddened = false;
    // Runs at most 200 * 0.05 = 10 seconds and stops at the first frame with a number, because
    // numbers fade and would be missed by one long advance. The set then holds all the numbers of
    // that frame.
    for (int frame = 0; frame < 200 && floated.empty(); ++frame) {
        advance(0.05f);
        for (const std::string& loss : floatingLosses(*dialog)) floated.insert(loss);
        // Overwritten in each pass, so after the loop it tells the icon's colour in the very frame
        // where the number appeared. A green part below 255 means the icon is tinted.
        reddened = dialog->defenceRow(0)->find<engine::ImageView>("imageview_icon")->color().g < 255;
    }
    EXPECT_THAT(floated, ElementsAre("/500")) << "the defences behind the wall fall without a number";
    EXPECT_TRUE(reddened) << "the wall's row shows the hit";
    EXPECT_THAT(dialog->defenceList(), ElementsAre(std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 0}));
    EXPECT_EQ(dialog->currentResistHealth(), 200 * 250 + 500 - 5000) << "the wall takes the blow's whole value";
    advance(2);
    EXPECT_TRUE(floatingLosses(*dialog).empty()) << "a loss leaves once it has faded";

    // 50500 - 5000 = 45500, and 45500 / 50500 is about 0.901. The defenders' bar runs the other
    // way, so the glow lands near -270 where the attackers' would have a positive x.
    const float fraction = static_cast<float>(dialog->currentResistHealth()) / (200 * 250 + 500);
    engine::ImageView& defendGlow = glow(*dialog, "panel_defend_info");
    EXPECT_TRUE(defendGlow.isVisible());
    EXPECT_NEAR(defendGlow.position().x, -fraction * 300, 0.5f) << "at the end of the fill, from the bar's right edge";
    EXPECT_FALSE(glow(*dialog, "panel_attack_info").isVisible()) << "the attackers lost nobody";
}

TEST_F(BattleReplayDialogTest, HiddenPositionsAndAFailedRequestLeaveTheScreenUsable) {
    BattleStrategyReplayDialog* dialog = open(true);
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_citylocation"), tr("ui_battlereplay_hidden_location"));
    // The first dialog has to be gone before the next route runs, since getDialog finds a dialog
    // by its type alone and the two could not be told apart.
    dialog->instantHideDialog();
    step();

    forget();
    routes::showBattleReplay(32, 9);
    // A ret of 101 instead of a report: the dialog gets no battle data, so its field must hold no
    // units.
    receive("Report/getReportDetail", R"({"ret": 101, "msg": "No such report."})");
    auto* empty = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    ASSERT_NE(empty, nullptr) << "it stays open for the quit button";
    EXPECT_TRUE(empty->field()->attackUnits().empty());
}

TEST_F(BattleReplayDialogTest, TheLastBattleScreenToCloseTakesTheBattlesArtOutOfTheCachesAndTheNextLoadsItAgain) {
    const std::vector<std::string> art{"Images/battlereplay_ground.png", "Images/battlereplay_soldier_animation.png",
                                       "Images/battlereplay_wild_ground.jpg", "Images/battlereplay_ui_round_digits.png",
                                       "atlas/battle-0.png"};
    // Walks the list in its own order, so comparing the result with art demands that every path is
    // cached, and an empty result that none is.
    const auto cached = [&] {
        std::vector<std::string> found;
        for (const std::string& path : art)
            if (director.textures().find(path)) found.push_back(path);
        return found;
    };
    BattleStrategyReplayDialog* dialog = open();
    advance(1.0f);
    draw();
    EXPECT_EQ(cached(), art);
    EXPECT_TRUE(director.spriteFrames().hasFrame("spearmen_idle_1.png"));

    dialog->instantHideDialog();
    step();
    EXPECT_EQ(view().getDialog<BattleStrategyReplayDialog>(), nullptr);
    EXPECT_THAT(cached(), testing::IsEmpty());
    EXPECT_FALSE(director.spriteFrames().isSheetLoaded("Images/battlereplay_soldier_animation.plist"));
    EXPECT_FALSE(director.spriteFrames().hasFrame("spearmen_idle_1.png"));

    // Clears the recorded request so that open() sees just the new one.
    forget();
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    advance(1.0f);
    // Stops here on an empty field, because the next line dereferences begin().
    ASSERT_FALSE(dialog->field()->attackUnits().empty());
    const auto& [sid, unit] = *dialog->field()->attackUnits().begin();
    ASSERT_NE(unit->getUnitDisplayFrame(), nullptr) << "the next battle's soldiers have their frames";
    // The frame must point at the texture now in the cache. A frame kept from the first battle
    // would still hold the texture that was dropped with it.
    EXPECT_EQ(unit->getUnitDisplayFrame()->texture(),
              director.textures().find("Images/battlereplay_soldier_animation.png"));
    draw();
    EXPECT_EQ(cached(), art);
}

TEST_F(BattleReplayDialogTest, TheReplayWaitsBusyForItsReportAndCentresItsLogBarAtTheFoot) {
    // Calls the route itself because open() feeds the answer before it returns, and the busy mask
    // can only be seen between request and answer.
    routes::showBattleReplay(31, 9, kMe, 0, false);
    auto* dialog = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Report/getReportDetail", kDetail);
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    const auto* bar = dialog->logBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), dialog);
    // Equal space on both sides: half of what the bar's width leaves of the dialog's width.
    EXPECT_FLOAT_EQ(bar->boundingBox().minX(), (dialog->contentSize().width - bar->contentSize().width) / 2);
    EXPECT_FLOAT_EQ(bar->boundingBox().minY(), 0);
}

TEST(BattleRulesTest, AStoredResultIsTurnedByItsOwnersSideAndALiveOneStands) {
    using battleRules::ResultView;
    struct Case {
        ResultView view;
        int watcher, judged;
    };
    // With an owner set, the watcher makes no difference: the attacker's stored 0 stays 0 for all
    // three, while the defender's stored 0 turns into 1.
    const ResultView mine{.live = false, .result = 0, .ownerUid = kMe, .attackUid = kMe, .resistUid = kEnemy};
    const ResultView theirs{.live = false, .result = 0, .ownerUid = kEnemy, .attackUid = kMe, .resistUid = kEnemy};
    // Without an owner the watcher decides: the stored 1 reads as 0 for either party and stays 1
    // for a stranger.
    const ResultView unowned{.live = false, .result = 1, .ownerUid = 0, .attackUid = kMe, .resistUid = kEnemy};
    for (const Case& c :
         {Case{mine, kMe, 0}, Case{mine, kEnemy, 0}, Case{mine, kStranger, 0}, Case{theirs, kMe, 1},
          Case{theirs, kEnemy, 1}, Case{theirs, kStranger, 1}, Case{unowned, kMe, 0}, Case{unowned, kEnemy, 0},
          Case{unowned, kStranger, 1}, Case{{.live = true, .result = 2}, kMe, 2}}) {
        EXPECT_EQ(battleRules::judgeBattleResult(c.view, c.watcher), c.judged)
            << "owner " << c.view.ownerUid << " watcher " << c.watcher;
    }
    // A value that has no opposite comes back unchanged.
    EXPECT_EQ(battleRules::getOppositeResult(7), 7);
    // The result reads as the 12 followed by the last three digits of 1003.
    EXPECT_EQ(battleRules::crossServerUid(12, "1003"), 12003);
    EXPECT_FLOAT_EQ(battleRules::healthPercent(5, 0), 0) << "nothing to lose, an empty bar";
    // This is a percentage, 50 of 200 giving 25, whereas healthGlow below takes a fraction from 0
    // to 1.
    EXPECT_FLOAT_EQ(battleRules::healthPercent(50, 200), 25);
}

TEST(BattleRulesTest, TheGlowRidesTheFillsEndWithinItAndLeavesANearlyFullBar) {
    struct Case {
        float fraction;
        bool visible;
        float offset, width;
    };
    // The bar is 300 long and the glow 48 wide. 0.93 * 300 = 279 still glows and 0.95 does not; at
    // 0.1 the fill is only 30 long, so the glow shrinks to 30; 1.5 is held at the bar's end, 300.
    for (const Case& c : {Case{0.95f, false, 285, 48}, Case{0.93f, true, 279, 48}, Case{0.1f, true, 30, 30},
                          Case{0, false, 0, 0}, Case{1.5f, false, 300, 48}}) {
        const battleRules::HealthGlow glow = battleRules::healthGlow(c.fraction, 300, 48);
        EXPECT_EQ(glow.visible, c.visible) << c.fraction;
        EXPECT_FLOAT_EQ(glow.offset, c.offset) << c.fraction;
        EXPECT_FLOAT_EQ(glow.width, c.width) << c.fraction;
    }
}

TEST(BattleRulesTest, DefenceTargetsNameTheirRowsAndTheWallTakesEveryCodeFromEighteen) {
    // Codes 13 and 17 lie 12 above their rows 1 and 5.
    EXPECT_EQ(battleRules::defenceOfTarget(13), 1);
    EXPECT_EQ(battleRules::defenceOfTarget(17), 5);
    EXPECT_EQ(battleRules::defenceOfTarget(18), 0);
    EXPECT_EQ(battleRules::defenceOfTarget(40), 0);
    // Codes too low for a defence give no value instead of 0, because 0 is the wall's own row.
    EXPECT_EQ(battleRules::defenceOfTarget(12), std::nullopt);
    EXPECT_EQ(battleRules::defenceOfTarget(-3), std::nullopt);
}

}  // namespace
