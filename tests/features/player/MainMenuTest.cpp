/*
 * Checks the main menu in two layers. The menu functions are tested directly for which buttons
 * appear, where they sit and which icon and badge they get, while the fixture tests open real
 * dialogs, move time forward with advance and look at the view, the stores and the recorded shell
 * calls. The pop-ups with a web page share one rule: the page appears only after the opening
 * animation and goes at the tap on close, before the dialog itself is gone.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "data/UnionUtil.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/player/menu/MainBottomBarDialog.h"
#include "features/player/menu/MenuRules.h"
#include "features/player/menu/WebPageDialogs.h"
#include "routes/Player.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/dialog/types/Common.h"
#include "ui/dialog/types/Player.h"

namespace {

using enum MainBottomButtonType;

// The extra button needs signed days below the maximum: 2 of 7 gives 19 buttons, while 7 of 7 and
// 9 of 7 give 18. Goods stays first and Lottery last in each case, so the optional button goes in
// between.
TEST(MenuRulesTest, TheGridHoldsTheNewcomersSignInOnlyWhileDaysRemain) {
    struct Case {
        int signed_, max;
        std::size_t count;
    };
    for (const Case& c : {Case{0, 0, 18}, Case{2, 7, 19}, Case{7, 7, 18}, Case{9, 7, 18}}) {
        const auto buttons = menu::menuButtons(c.signed_, c.max);
        EXPECT_EQ(buttons.size(), c.count) << c.signed_ << "/" << c.max;
        EXPECT_EQ(buttons.back(), Lottery);
        EXPECT_EQ(buttons.front(), Goods);
    }
    const auto withCodes = menu::menuButtons(0, 0, true);
    EXPECT_EQ(withCodes.size(), 19u);
    EXPECT_EQ(std::ranges::count(withCodes, GiftCode), 1);
}

// Five buttons fill a row, so both 17 and 18 need four rows. Positions count upwards from the
// bottom, which is why the first row has the largest y.
TEST(MenuRulesTest, RowsStackFromTheTopAndEachHasALineUnderIt) {
    // 18 buttons: four rows, 20 + 4 × 126 = 524, raised to a taller view.
    EXPECT_FLOAT_EQ(menu::gridHeight(18, 400), 524);
    EXPECT_FLOAT_EQ(menu::gridHeight(18, 600), 600);
    const engine::Size item{135, 126};
    // The top margin of 20 and one row height come off: 524 - 20 - 126 = 378.
    EXPECT_EQ(menu::buttonPosition(0, 524, item), (engine::Vec2{0, 378}));
    // Index 6 is the second column of the second row: x = 135 and y = 378 - 126 = 252.
    EXPECT_EQ(menu::buttonPosition(6, 524, item), (engine::Vec2{135, 252}));
    EXPECT_EQ(menu::buttonPosition(17, 524, item), (engine::Vec2{270, 0}));
    EXPECT_THAT(menu::separatorBottoms(18, 524), testing::ElementsAre(378, 252, 126, 0));
    // In a taller view the rows still hang from the top, so the first line lies at 600 - 20 - 126
    // = 454 and the spare room stays below the last one.
    EXPECT_THAT(menu::separatorBottoms(17, 600), testing::ElementsAre(454, 328, 202, 76));
}

TEST(MenuRulesTest, IconsFollowTheSkinTheGiftsAndTheWheel) {
    EXPECT_EQ(menu::iconOf(Mail, {}), "KarthaneUI/main_ui/main_ui_bottom_mail.png");
    EXPECT_EQ(menu::iconOf(Mail, {.festive = true}), "KarthaneUI/special_ui/special_main_ui_bottom_mail.png");
    // No festival picture of their own.
    for (const auto type : {BlackSmith, Targets, FoodUse, GiftCode, Sign, Achievements, NewcomerSign}) {
        EXPECT_EQ(menu::iconOf(type, {.festive = true}).find("special_ui"), std::string::npos)
            << static_cast<int>(type);
    }
    EXPECT_EQ(menu::iconOf(Alliance, {.giftsWait = true}), "KarthaneUI/main_ui/main_ui_bottom_union_gift.png");
    // The two conditions combine: the festival look keeps the waiting gift visible.
    EXPECT_EQ(menu::iconOf(Alliance, {.festive = true, .giftsWait = true}),
              "KarthaneUI/special_ui/special_main_ui_bottom_union_gift.png");
    EXPECT_EQ(menu::iconOf(Lottery, {.turnTableType = 2}), "KarthaneUI/special_ui/special_main_ui_bottom_casino.png");
    // The lottery button ignores the festival flag; here only the wheel's type brings the special
    // picture.
    EXPECT_EQ(menu::iconOf(Lottery, {.festive = true}), "KarthaneUI/main_ui/main_ui_bottom_casino.png");
    EXPECT_EQ(menu::iconOf(static_cast<MainBottomButtonType>(21), {}), "");
    EXPECT_EQ(menu::labelKeyOf(static_cast<MainBottomButtonType>(21)), "");
}

TEST(MenuRulesTest, ABadgeShowsNothingUpToZeroAndAtMostNinetyNine) {
    // nullopt means that no badge is drawn at all, so a zero count never appears as a number.
    EXPECT_EQ(menu::badgeText(0), std::nullopt);
    EXPECT_EQ(menu::badgeText(-3), std::nullopt);
    EXPECT_EQ(menu::badgeText(99), "99");
    EXPECT_EQ(menu::badgeText(100), "99+");
}

// Unnamed namespaces in one source file are the same namespace, so the tests in the second block
// use this fixture too.
class MainMenuTest : public HandlerTest {};

TEST_F(MainMenuTest, ABadgeFollowsThePlayerAndAButtonClosesTheMenuBeforeItOpensTheFeature) {
    ChatStore& data = writableChat();
    // The mail button adds both counts, so its badge reads 2 + 1 = 3.
    data.unreadMailCount = 2;
    data.unreadReportCount = 1;
    routes::showMoreButtons();
    advance(0.6f);
    auto* menu = view().getDialog<MainBottomBarDialog>();
    ASSERT_NE(menu, nullptr);
    // Returns null when no button has the type; the callers assert on that before using the item.
    const auto itemOf = [&](MainBottomButtonType type) {
        const auto found = std::ranges::find(menu->items(), type, &MainBottomBarItem::type);
        return found == menu->items().end() ? nullptr : *found;
    };
    MainBottomBarItem* mail = itemOf(Mail);
    MainBottomBarItem* ranks = itemOf(Ranks);
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(mail->find<engine::Label>("btn_item/img_new_back/lbl_new")->text(), "3");
    // The test sends no event after changing the store, so the open menu has to pick up the new
    // counts by itself as time passes.
    data.unreadMailCount = 0;
    data.unreadReportCount = 0;
    advance(0.6f);
    EXPECT_FALSE(mail->find<engine::Widget>("btn_item/img_new_back")->isEnabled());

    tapOn(ranks, "btn_item");
    advance(0.6f);
    // The view is asked afresh because the menu has closed by now; the menu and item pointers
    // taken earlier must not be used past the tap.
    EXPECT_EQ(view().getDialog(DialogType::MainBottomBarDialog), nullptr);
    EXPECT_NE(view().getDialog(DialogType::RankDialog), nullptr);
}

}  // namespace

namespace {

TEST_F(MainMenuTest, TheHelpShowsItsPageOnceGrownAndTakesItAwayAsItCloses) {
    writablePlayer().helpUrl.clear();
    routes::showHelp();
    EXPECT_FALSE(shell.hasWebView) << "the page waits until the pop-up has grown";
    advance(0.5f);
    EXPECT_TRUE(shell.webViewShown) << "an empty address still shows the view";
    EXPECT_THAT(shell.calls, testing::Contains(testing::HasSubstr("CLICK_HELP")));
    auto* help = view().getDialog(DialogType::HelpDialog);
    ASSERT_NE(help, nullptr);
    tapOn(help, "img_back/btn_close");
    // Checked before time moves on: the page must go with the tap and not linger over the closing
    // animation.
    EXPECT_FALSE(shell.hasWebView);
    advance(0.5f);
    EXPECT_EQ(view().getDialog(DialogType::HelpDialog), nullptr);
}

TEST_F(MainMenuTest, TheChatRulesAndTermsShowTheirOwnPageOverTheirPanelOnceGrownAndNotUnderAnotherDialog) {
    struct Case {
        // Returning the common widget type lets one table hold openers for different dialog
        // classes. The cast to BaseDialog below gives access to isContainWebView.
        std::function<engine::Widget*()> open;
        const char* page;
    };
    const Case cases[] = {
        {[] { return openDialog<ChatRuleDialog>(); }, "/term/en/chatrule.html)"},
        {[] { return openDialog<ServiceTermDialog>(); }, "/term/en/serviceterm.html)"},
    };
    for (const Case& each : cases) {
        // Clears what the previous page recorded, so the checks on shell.calls below see only the
        // current one.
        shell.takeCalls();
        auto* dialog = dynamic_cast<BaseDialog*>(each.open());
        ASSERT_NE(dialog, nullptr) << each.page;
        EXPECT_FALSE(shell.hasWebView) << each.page;
        advance(0.5f);
        EXPECT_TRUE(shell.webViewShown) << each.page;
        EXPECT_TRUE(shell.webViewDocument) << each.page;
        EXPECT_GT(shell.webViewArea.width, 0) << each.page;
        EXPECT_GT(shell.webViewArea.height, 0) << each.page;
        // The closing parenthesis belongs to the recorded call's text, so the match also proves
        // that nothing follows the page name.
        EXPECT_THAT(shell.calls, testing::Contains(testing::EndsWith(each.page)));
        EXPECT_THAT(shell.calls, testing::Not(testing::Contains(testing::HasSubstr("CLICK_HELP"))));
        EXPECT_TRUE(dialog->isContainWebView());
        tapOn(dialog, "panel/img_back/btn_close");
        EXPECT_FALSE(shell.hasWebView) << each.page;
        // Lets the closing animation finish before the next dialog opens.
        advance(0.5f);
    }
}

}  // namespace
