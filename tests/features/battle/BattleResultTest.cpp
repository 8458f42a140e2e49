/*
 * Tests the result screen after a battle, first through the plain rules in battleResult and then
 * through the dialogs that use them. The rules work out who is watching, which animation and
 * message he gets, how the experience bar runs, what was gained and what the defences lost. The
 * dialog tests open the result either through the replay's route or directly, move the clock past
 * the animations and read the labels. Captured heroes follow in dialogs of their own, one at a
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/battle/BattleStrategyHeroClippingFace.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/result/BattleResultRules.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "routes/Battle.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Battle.h"
#include "util/LocalizationManager.h"

using battleResult::Animation;
using battleResult::ExpRun;
using battleResult::Gain;
using battleResult::Watcher;
using testing::ElementsAre;

namespace {

// The viewer is the logged-in player in the dialog tests; each test puts him on a side by the uids
// it writes into the result.
constexpr int kViewer = 1, kFoe = 905, kOnlooker = 77;

TEST(BattleResultRulesTest, EachWatcherSeesHisOwnOutcome) {
    struct Case {
        Watcher watcher;
        bool live;
        int result;
        Animation animation;
        std::string_view message;
    };
    // Result 0 is the attacker's victory, 1 the defender's and 2 a draw. A draw has words of its
    // own but plays the losing animation for both sides.
    const Case cases[] = {
        {Watcher::Attacker, false, 0, Animation::Win, "ui_battlereplay_message_battle_win"},
        {Watcher::Defender, false, 0, Animation::Lose, "ui_battlereplay_message_battle_lost"},
        {Watcher::Attacker, false, 2, Animation::Lose, "ui_battlereplay_message_battle_draw"},
        {Watcher::Defender, false, 2, Animation::Lose, "ui_battlereplay_message_battle_draw"},
        {Watcher::Defender, true, 1, Animation::Win, "ui_battlereplay_message_battle_win"},
        // A spectator of a live battle takes the defender's side, without words; of a replay he sees nothing.
        {Watcher::Spectator, true, 1, Animation::Win, ""},
        {Watcher::Spectator, true, 0, Animation::Lose, ""},
        {Watcher::Spectator, false, 1, Animation::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.watcher) << " live " << c.live << " result " << c.result);
        EXPECT_EQ(battleResult::animationFor(c.watcher, c.live, c.result), c.animation);
        // The message does not depend on whether the battle is live, so live is passed to the
        // animation rule only.
        EXPECT_EQ(battleResult::messageKeyFor(c.watcher, c.result), c.message);
    }
    // The arguments are the watcher, the attacker and the defender, in this order; whoever is
    // neither of the two is a spectator.
    EXPECT_EQ(battleResult::watcherOf(kFoe, kViewer, kFoe), Watcher::Defender);
    EXPECT_EQ(battleResult::watcherOf(kOnlooker, kViewer, kFoe), Watcher::Spectator);
}

TEST(BattleResultRulesTest, TheExperienceBarRunsOnceForEachLevelPassedThrough) {
    // The arguments are the old level and its fill, then the new level and its fill. Without a new
    // level there is one run, from the old fill to the new.
    EXPECT_THAT(battleResult::expRuns(3, 0.2f, 3, 0.6f), ElementsAre(ExpRun{3, 0.2f, 0.6f}));
    // From level 3 at 0.7 to level 5 at 0.25: level 3 fills up to 1, level 4 runs whole from 0 to
    // 1, and level 5 stops at 0.25.
    EXPECT_THAT(battleResult::expRuns(3, 0.7f, 5, 0.25f),
                ElementsAre(ExpRun{3, 0.7f, 1}, ExpRun{4, 0, 1}, ExpRun{5, 0, 0.25f}));
}

TEST(BattleResultRulesTest, GainsGoToTheWinnerSideAndEmptyResourcesRiseNot) {
    MemBattleResult result;
    result.food = 100;
    result.gold = 7;
    result.attackDropGoodsList = {MemGood{.name = "Banner", .count = 2}};
    result.resistDropGoodsList = {MemGood{.name = "Shield", .count = 1}};
    EXPECT_THAT(
        battleResult::gainsFor(Watcher::Attacker, result),
        ElementsAre(Gain{.resource = battleResult::kGainFood, .amount = 100},
                    Gain{.resource = battleResult::kGainGold, .amount = 7}, Gain{.name = "Banner", .amount = 2}));
    EXPECT_THAT(battleResult::gainsFor(Watcher::Defender, result), ElementsAre(Gain{.name = "Shield", .amount = 1}));
    EXPECT_TRUE(battleResult::gainsFor(Watcher::Spectator, result).empty());
}

TEST(BattleResultRulesTest, ADefenceLossComesFromItsEntryOrIsNothing) {
    // The loss is the original count less what is left: 500 - 120 = 380 for type 6 and 10 - 10 = 0
    // for type 1. Type 3 has no entry and counts as 0, so a missing defence needs no check by the
    // caller.
    const std::vector<MemBattleResultSoldier> defences = {{.sid = 6, .originalCount = 500, .leftCount = 120},
                                                          {.sid = 1, .originalCount = 10, .leftCount = 10}};
    EXPECT_EQ(battleResult::defenceLoss(defences, 6), 380);
    EXPECT_EQ(battleResult::defenceLoss(defences, 1), 0);
    EXPECT_EQ(battleResult::defenceLoss(defences, 3), 0);
}

class BattleResultDialogTest : public HandlerTest {
protected:
    BattleResultDialogTest() { writablePlayer().user.uid = kViewer; }

    // Opens the dialog directly with a given result, where the replay's test goes through the
    // route instead.
    static BattleStrategyResultDialog* openLive(const MemBattleResult& result) {
        return openDialog<BattleStrategyResultDialog>(false, 31, result, "Battle", nullptr);
    }
    // Looks the dialog up anew at each call, because every captive gets a dialog of his own, and
    // gives null when none is open. A pointer kept from before hideDialog() must not be used after
    // it.
    static BattleStrategyResultCaptiveHeroDialog* captive() {
        return ViewController::getInstance().getDialog<BattleStrategyResultCaptiveHeroDialog>();
    }
};

TEST_F(BattleResultDialogTest, TheReplaysResultShowsBothSidesAndTheirLosses) {
    MemBattleMainInfo header;
    header.attackuser = "Edmund";
    header.resistuser = "";
    header.attackheroLevel = 0;
    // The soldiers are passed with type 6 before type 4 to show the sorting, and the defences hold
    // the wall alone, which has type 6 here and not the 0 of the replay's list.
    routes::offerBattleResult(
        {.reportId = 31, .attackUid = kViewer, .resistUid = kFoe, .result = 0, .protocolType = "Battle"}, header,
        {{.sid = 6, .originalCount = 200, .leftCount = 180, .woundedCount = 5},
         {.sid = 4, .originalCount = 1300, .leftCount = 260}},
        {}, {{.sid = 6, .originalCount = 500, .leftCount = 0}});
    auto* dialog = ViewController::getInstance().getDialog<BattleStrategyResultDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.5f);
    EXPECT_EQ(dialog->animation(), Animation::Win);
    auto* attack = dialog->find<engine::ListView>("imageview_soldiers/panel_attack_soldier/list");
    ASSERT_EQ(attack->itemCount(), 2);
    // 1300 - 260 = 1040, written with a thousands separator.
    EXPECT_EQ(attack->itemAt(0)->find<engine::Label>("text_lost_count")->text(), "1,040") << "sorted by soldier id";
    EXPECT_EQ(attack->itemAt(1)->find<engine::Label>("text_injured_count")->text(), "5");
    EXPECT_EQ(text(*dialog, "imageview_defence_lost/text_wall_lost"), "500");
    // No trap entry was passed, so the loss reads 0 and not an empty text.
    EXPECT_EQ(text(*dialog, "imageview_defence_lost/text_trap_lost"), "0");
    // The empty user name and the hero of level 0 both show as dashes.
    EXPECT_EQ(text(*dialog, "panel_resist_hero/hero/imageview_bg/text_user_name"), "--");
    EXPECT_EQ(text(*dialog, "panel_attack_hero/hero/imageview_bg/text_hero_name"), "--");
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_view_report")->isEnabled());
    EXPECT_FALSE(dialog->isBackable());
}

TEST_F(BattleResultDialogTest, CapturedHeroesArePresentedOneAfterTheOther) {
    MemBattleResult result;
    result.attackUid = kViewer;
    result.resistUid = kFoe;
    result.captiveHeroList = {MemHero{.level = 9, .name = "Aldric"}, MemHero{.level = 4, .name = "Berta"}};
    BattleStrategyResultDialog* dialog = openLive(result);
    // Five seconds cover everything that runs before the first captive appears.
    advance(5);
    ASSERT_NE(captive(), nullptr) << "the first captive comes after the animation and the experience";
    EXPECT_EQ(captive()->find<engine::Label>("text_hero_name")->text(), "Aldric");
    EXPECT_EQ(captive()->find<engine::Label>("text_message")->text(), tr("ui_battlereplay_message_hero_get"));
    // Closing one captive brings up the next, so the clock has to run on before the lookup finds
    // Berta.
    captive()->hideDialog();
    advance(1);
    ASSERT_NE(captive(), nullptr);
    EXPECT_EQ(captive()->find<engine::Label>("text_hero_name")->text(), "Berta");
    EXPECT_EQ(captive()->find<engine::Label>("text_hero_level")->text(), "Lv.4");
    captive()->hideDialog();
    advance(1);
    EXPECT_EQ(captive(), nullptr);
    // The dialog takes the heroes off its own result as it presents them, and an empty list ends
    // the sequence.
    EXPECT_TRUE(dialog->result().captiveHeroList.empty());
}

TEST_F(BattleResultDialogTest, TheDefenderLosesHisCapturedHeroAndASpectatorGetsNone) {
    MemBattleResult result;
    result.attackUid = kFoe;
    result.resistUid = kViewer;
    // The attacker has won and the viewer defends, so the same captive list now means a loss, with
    // another message and a mask over the icon.
    result.result = 0;
    result.captiveHeroList = {MemHero{.level = 9, .name = "Aldric"}};
    openLive(result);
    advance(5);
    ASSERT_NE(captive(), nullptr);
    EXPECT_EQ(captive()->find<engine::Label>("text_message")->text(), tr("ui_battlereplay_message_hero_lost"));
    EXPECT_TRUE(captive()->find<engine::Widget>("imageview_icon_mask")->isEnabled());
    captive()->instantHideDialog();
    // Both dialogs are closed before the second half, since captive() finds a dialog by type and
    // could otherwise return the one from the first.
    ViewController::getInstance().getDialog<BattleStrategyResultDialog>()->instantHideDialog();

    // Now the viewer is on neither side. openLive takes the result by const reference, so Aldric
    // is still in this list and the missing dialog is due to the watcher.
    result.resistUid = kOnlooker;
    openLive(result);
    advance(5);
    EXPECT_EQ(captive(), nullptr);
}

TEST_F(BattleResultDialogTest, AClippedFaceShowsItsStarsWithinFiveAndNoFaceTheEmptyPortrait) {
    // Star counts are held between 0 and 5, so 7 lights five and -1 none. Face 0 hides the face
    // panel, yet its 4 stars are still lit.
    const struct { int face, star, lit; } cases[] = {{3, 2, 2}, {3, 7, 5}, {3, -1, 0}, {0, 4, 4}};
    for (const auto& c : cases) {
        auto* face = addWidget<BattleStrategyHeroClippingFace>();
        face->prepareShow(c.face, c.star);
        EXPECT_EQ(shown(*face, "pnl_hero_face"), c.face >= 1) << c.face;
        for (int i = 1; i <= 5; ++i) {
            const std::string path = "panel_stars/imageview_star" + std::to_string(i);
            // All five star images stay visible whatever the count; only the picture tells a lit
            // star from an unlit one.
            EXPECT_TRUE(shown(*face, path)) << c.star << " " << i;
            EXPECT_EQ(face->find<engine::ImageView>(path)->pictureName(),
                      i <= c.lit ? "KarthaneUI/recruit_ui/recruit_hero_star.png"
                                 : "KarthaneUI/recruit_ui/recruit_hero_star_bg.png")
                << c.star << " " << i;
        }
        // Takes the widget away so that each case starts with a fresh one.
        face->removeFromParent();
    }
}

}  // namespace
