/*
 * Puts the bar that edits a group's target and action on screen by itself and checks what it
 * offers, what it marks and what it reports. The first test runs the attackers' and the defenders'
 * bar through the same steps, since they differ in direction and in the side they report. The
 * second tries codes and indexes that the tabs do not have. prepareShow() has to come first,
 * because it builds the tabs.
 */
#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/battle/control/BattleStrategyTargetActionEditBar.h"
#include "support/game/UiTest.h"

namespace {

class BattleEditBarTest : public UiTest {};

TEST_F(BattleEditBarTest, EachSideOffersTheValidTargetsFromItsOwnEndAndReportsChoicesWithItsSide) {
    struct Case {
        // The two bars are different classes, so each case brings a function that adds its own
        // one.
        std::function<BattleStrategyTargetActionEditBar*()> add;
        bool attack;
    };
    const Case cases[] = {
        {[this] { return addWidget<BattleStrategyAttackTargetActionEditBar>(); }, true},
        {[this] { return addWidget<BattleStrategyResistTargetActionEditBar>(); }, false},
    };
    constexpr int kArcher = 6, kTower = 15, kTrap = 13, kWall = 18;
    for (const Case& c : cases) {
        BattleStrategyTargetActionEditBar* bar = c.add();
        ASSERT_NE(bar, nullptr);
        // Both listeners write to one list, which shows the order of events and any extra ones.
        // They hold it by reference, and it lives for one pass of the loop, as does the bar on
        // screen.
        std::vector<std::tuple<const char*, bool, int, int>> heard;
        bar->addSoldierItemTargetChangeEventListener(
            [&](bool attack, int sid, int code) { heard.emplace_back("target", attack, sid, code); });
        bar->addSoldierItemActionChangeEventListener(
            [&](bool attack, int sid, int action) { heard.emplace_back("action", attack, sid, action); });
        // The arguments are soldier id, offered targets, chosen target and chosen action. Of the
        // five targets the trap is dropped and the rest keep their order, so the wall becomes tab
        // 2.
        bar->prepareShow(kArcher, {2, kTower, kTrap, kWall, 4}, kWall, 3);

        EXPECT_EQ(bar->targetCodes(), (std::vector<int>{2, kTower, kWall, 4})) << "no trap, the tower for archers";
        EXPECT_EQ(bar->selectedTarget(), kWall);
        EXPECT_EQ(bar->selectedAction(), 3);
        const float first = bar->targetTab(0)->position().x, second = bar->targetTab(1)->position().x;
        EXPECT_EQ(first < second, c.attack) << "the attackers' tabs run from the left, the defenders' from the right";
        const std::vector<engine::Widget*> icon = bar->targetTab(0)->widgetChildren();
        ASSERT_FALSE(icon.empty());
        EXPECT_EQ(icon.back()->isFlippedX(), !c.attack) << "the defenders' icons face the other way";

        // Tab 2 is the wall, already chosen, so this tap is silent. Tab 0 is code 2, which makes
        // the one target event.
        tapOn(bar->targetTab(2));
        tapOn(bar->targetTab(0));
        const std::vector<engine::Widget*> actions = bar->find<engine::Widget>("panel_actions")->widgetChildren();
        ASSERT_EQ(actions.size(), 1u);
        // The bar starts with action 3, and one tap on this button turns it into 1.
        tapOn(actions.front(), "btn_forward_back");
        const std::vector<std::tuple<const char*, bool, int, int>> want = {{"target", c.attack, kArcher, 2},
                                                                           {"action", c.attack, kArcher, 1}};
        EXPECT_EQ(heard, want) << "the chosen target again tells nothing";
        EXPECT_EQ(bar->selectedTarget(), 2);
        EXPECT_EQ(bar->selectedAction(), 1);
        // Clears the screen for the other side's bar.
        bar->removeFromParent();
    }
}

TEST_F(BattleEditBarTest, TheTabGroupsAnswerZeroOutsideTheirTabsAndSelectNothingForAnAbsentCode) {
    auto* bar = addWidget<BattleStrategyAttackTargetActionEditBar>();
    ASSERT_NE(bar, nullptr);
    // Target 9 is not among those offered, so no tab is marked and the answer is 0 rather than 9.
    bar->prepareShow(4, {7, 7, 18}, 9, 0);
    EXPECT_EQ(bar->selectedTarget(), 0) << "a target not offered marks no tab";
    EXPECT_EQ(bar->selectedAction(), 0);
    EXPECT_EQ(bar->targetCodes(), (std::vector<int>{7, 7, 18})) << "two groups of one kind give two tabs";
    auto* targets = dynamic_cast<TabGroupBattleStrategyTargets*>(bar->targetTab(0)->parentWidget());
    ASSERT_NE(targets, nullptr);
    // There are three tabs, so 3 is one past the last and -1 one before the first.
    EXPECT_EQ(targets->getTargetSidByIndex(3), 0);
    EXPECT_EQ(targets->getTargetSidByIndex(-1), 0);
    // Code 7 stands on tabs 0 and 1, and the search stops at the first.
    targets->selectButtonBySid(7);
    EXPECT_EQ(targets->selectedIndex(), 0) << "the first tab of the code";
}

}  // namespace
