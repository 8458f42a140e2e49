/*
 * Checks the school's wounded and fled soldiers, from the bare price and time rules up to whole
 * exchanges with the server. The window tests open the tab, play the list's reply, let time pass
 * so that the rows are filled, then tap a button and compare the request it sends with the reply's
 * effect on the page. The fled page has two states, choosing soldiers and following a running
 * recall, and replies move it between them. Soldiers travel as text: the number of kinds, then
 * pairs of kind and count.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/SchoolWindowTest.h"
#include "features/troops/school/SchoolRules.h"
#include "features/troops/school/WoundedPanel.h"
#include "routes/City.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/DiscardCityWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(SchoolRulesTest, HealingGoldFollowsTheResourcesInTensUpToItsCap) {
    using schoolRules::healingGoldPrice;
    EXPECT_EQ(healingGoldPrice(0), 0);
    EXPECT_EQ(healingGoldPrice(50), 1);
    EXPECT_EQ(healingGoldPrice(1000), 10);
    // A hundredth of the resources would be 11, which is raised to the next ten; 50 resources
    // above still cost a single gold.
    EXPECT_EQ(healingGoldPrice(1100), 20);
    EXPECT_EQ(healingGoldPrice(139'999), 1400);
    EXPECT_EQ(healingGoldPrice(140'000), 1400);
    // A hundredth would be 10,000 here, so the price climbs more slowly somewhere above 140,000.
    EXPECT_EQ(healingGoldPrice(1'000'000), 6820);
    EXPECT_EQ(healingGoldPrice(10'000'000), 25'000);

    // A tenth of the worth of what is chosen, never more than there is.
    const std::vector<MemWoundedSoldier> wounded{{.sid = 1, .count = 10, .soldierValue = 55.5f},
                                                 {.sid = 3, .count = 4, .soldierValue = 300}};
    // 10 × 55.5 gives 55.5 after the tenth is taken and 2 × 300 gives 60; the sum of 115.5 is cut
    // to 115.
    EXPECT_EQ(schoolRules::healingResources(wounded, {{1, 10}, {3, 2}}), 55 + 60);
    // 99 are asked for but 4 exist, so 4 × 300 / 10 counts.
    EXPECT_EQ(schoolRules::healingResources(wounded, {{3, 99}}), 120);
    const std::vector<MemWoundedSoldier> halves{{.sid = 1, .count = 1, .soldierValue = 55},
                                                {.sid = 2, .count = 1, .soldierValue = 55}};
    // Each kind is worth 5.5. Cutting them one by one would give 5 + 5 = 10, while cutting the sum
    // keeps 11.
    EXPECT_EQ(schoolRules::healingResources(halves, {{1, 1}, {2, 1}}), 11) << "only the total is cut";
}

TEST(SchoolRulesTest, RecallTimeShortensWithTheCollegeAndSpansOfNothingAreDone) {
    // 2,000 soldiers drafted in 100 s each come back in 2,000 × 10 × 0.05 s.
    const std::vector<MemWoundedSoldier> escaped{{.sid = 2, .count = 2000, .draftTime = 100}};
    // The 10 in the product is the square root of the draft time of 100, as the 20 further down is
    // that of 400. Four times the draft time therefore only doubles the recall.
    EXPECT_EQ(schoolRules::recallSeconds(escaped, {{2, 2000}}, 0, 0), 1000);
    EXPECT_EQ(schoolRules::recallSeconds(escaped, {{2, 2000}}, 5, 0), 500);
    // A level of 5 halves the time and one of -5 would bring the divisor to 0; the time then stays
    // as it was without any level.
    EXPECT_EQ(schoolRules::recallSeconds(escaped, {{2, 2000}}, -5, 0), 1000) << "no division by 0";
    // The arguments are start, end and present. A span without length counts as finished, and a
    // present past the end stays at 100.
    EXPECT_EQ(schoolRules::queuePercent(100, 100, 150), 100);
    EXPECT_EQ(schoolRules::queuePercent(100, 200, 150), 50);
    EXPECT_EQ(schoolRules::queuePercent(100, 200, 900), 100);
}

TEST(SchoolRulesTest, OnlyTheWordInAnyCaseConfirms) {
    EXPECT_TRUE(DiscardCityWarningDialog::isConfirmWord("delete"));
    EXPECT_TRUE(DiscardCityWarningDialog::isConfirmWord("DeLeTe"));
    EXPECT_FALSE(DiscardCityWarningDialog::isConfirmWord("DELET"));
    // A trailing space makes the word wrong, as the input is compared without trimming.
    EXPECT_FALSE(DiscardCityWarningDialog::isConfirmWord("DELETE "));
    EXPECT_FALSE(DiscardCityWarningDialog::isConfirmWord(""));
}

class SchoolTest : public SchoolWindowTest {
protected:
    WoundedPanel* open() {
        FeatureTabsDialog* window = openSchool();
        // Null stands both for a window that did not open and for a tab of another type, so
        // callers assert on it before going on.
        return window ? dynamic_cast<WoundedPanel*>(window->featureTab()) : nullptr;
    }
};

TEST_F(SchoolTest, TheWoundedAreHealedForGoldByWhatTheServerConfirmsAndDismissedOnlyWithTheWord) {
    WoundedPanel* tab = open();
    ASSERT_NE(tab, nullptr) << "the school opens on its wounded";
    EXPECT_EQ(requests.back(), "Ground/getWoundedSoldier");
    receive("Ground/getWoundedSoldier", R"({"soldiers": [{"sid": 1, "count": 10, "soldierValue": 1000},
                                                         {"sid": 4, "count": 5, "soldierValue": 200}],
                                           "woundedQueue": [{"qid": 0}]})");
    auto* page = dynamic_cast<WoundedSoldierTabPage*>(tab->page());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->choosePanel(), nullptr);
    // The rows are built while the list draws, not when the reply arrives, so items() is read only
    // after some time has passed.
    advance(0.6f);
    ASSERT_EQ(page->choosePanel()->items().size(), 2u) << "the list fills its rows as it draws";
    // 10 × 100 + 5 × 20 = 1,100 of resources, 20 gold.
    EXPECT_EQ(text(page, "pnl_btns/btn_cure/img_money_back/lbl_money"), "1,100");
    EXPECT_EQ(text(page, "pnl_btns/btn_cure_gold/img_money_back/lbl_money"), "20");

    // Everything is chosen at first. Taking off the second kind leaves 10 × 100 = 1,000 of
    // resources, which cost 10 gold.
    page->choosePanel()->items()[1]->choosePercent(0);
    advance(0.6f);
    EXPECT_EQ(page->goldPrice(), 10);

    forget();
    tapOn(page, "pnl_btns/btn_cure_gold");
    EXPECT_THAT(requests, ElementsAre("Ground/cureWoundedSoldierByGold"));
    // One kind, of sid 1, ten soldiers. The kind set to 0 is left out altogether.
    EXPECT_EQ(lastRequest["soldiers"].asString(), "1,1,10");
    // The reply confirms fewer than were sent, which tells a page that subtracts the server's
    // number (4 left) from one that subtracts its own request (none left).
    receive("Ground/cureWoundedSoldierByGold", R"({"soldiers": "1,1,6"})");
    ASSERT_EQ(page->wounded()[0].count, 4) << "the server healed six of the ten";
    advance(0.2f);
    ASSERT_EQ(page->choosePanel()->items().size(), 2u) << "and the choice is all again";

    forget();
    tapOn(page, "pnl_btns/btn_dismiss");
    advance(0.6f);
    auto* warning = view().getDialog<DiscardCityWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    // This tap comes with the field still empty. The dialog has to stay open, since the same
    // pointer is used again below.
    EXPECT_TRUE(requests.empty()) << "nothing is dismissed without the word";
    auto fields = warning->find<Widget>("img_back/img_edit_back/pnl_edit")->widgetChildren();
    ASSERT_EQ(fields.size(), 1u);
    // The input is reached as the sole child of its holder, so the size is asserted before front()
    // is used.
    dynamic_cast<EditText*>(fields.front())->setText("delete");
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Ground/dismissWoundedSoldier"));
    // Two kinds: 4 of sid 1 and 5 of sid 4. The second had been set to 0 before the healing, so
    // its return shows that the choice was reset to everything that is left.
    EXPECT_EQ(lastRequest["soldiers"].asString(), "2,1,4,4,5");
}

TEST_F(SchoolTest, TheChoiceRowsCountOnlyWhatIsListedAndStopTypedNumbersAtTheCount) {
    auto* panel = addWidget<WoundedChooseSoldierPanel>();
    ASSERT_NE(panel, nullptr);
    panel->setPanelSize({688, 596});
    // A kind with a count of 0 gets no row, and the sums over no rows must come out as 0.
    panel->prepareShow({{.sid = 1, .count = 0, .soldierValue = 50}}, true);
    advance(0.2f);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_EQ(panel->getWoundedSoldierSilver(), 0);
    EXPECT_EQ(panel->getBackSoldierSecond(0), 0);

    // Ten escaped soldiers drafted in 400 s come back in 10 × 20 × 0.05 s.
    panel->prepareShow({{.sid = 3, .count = 10, .draftTime = 400}, {.sid = 4, .count = 20, .draftTime = 100}}, false);
    advance(0.2f);
    ASSERT_EQ(panel->items().size(), 2u);
    EXPECT_EQ(text(panel->items()[0], "lbl_count"), "Fled: 10");
    // 10 × 20 × 0.05 for the first kind and 20 × 10 × 0.05 for the second; the times of the kinds
    // are added up.
    EXPECT_EQ(panel->getBackSoldierSecond(0), 10 + 10);
    EXPECT_TRUE(panel->isChooseOtherSoldier());

    panel->items()[1]->choice().toLeast();
    EXPECT_EQ(panel->getChoseSoldierCountBySid(4), 0);
    // The entry itself disappears instead of staying with a 0, which keeps such a kind out of the
    // text sent to the server.
    EXPECT_EQ(panel->chosen(), (schoolRules::Choice{{3, 10}})) << "a kind at 0 is taken off";
    EXPECT_EQ(panel->getBackSoldierSecond(0), 10);
    EXPECT_FALSE(panel->isChooseOtherSoldier()) << "only scouts are left";

    // A hundred digits fit no integer type, so the text has to be limited before or while it is
    // turned into a number.
    panel->items()[0]->choice().type(std::string(100, '9'));
    EXPECT_EQ(panel->getChoseSoldierCountBySid(3), 10) << "a long typed number stops at the count";
    panel->items()[0]->choice().type("4");
    EXPECT_EQ(panel->items()[0]->chosen(), 4);
    // 4 × 20 × 0.05: the time follows the typed count.
    EXPECT_EQ(panel->getBackSoldierSecond(0), 4);
}

TEST_F(SchoolTest, AQueueTileShowsTheKindsSmallIconAndThePlateOfItsQueue) {
    auto* tile = addWidget<WoundedStateSoldierItem>();
    ASSERT_NE(tile, nullptr);
    // Kind 15 is the third defence, as defences follow the twelve soldiers. The flag picks the
    // plate, and the last number is the one written on it, not the 1200.
    tile->prepareShow(15, 1200, true, 35);
    EXPECT_EQ(tile->find<ImageView>("img_icon")->pictureName(),
              "KarthaneUI/battlecontrol_ui/defence_gold_icon_small_3.png");
    EXPECT_EQ(tile->find<ImageView>("img_state_back")->pictureName(),
              "KarthaneUI/school_ui/school_ui_wound_pnl_call_back_number_back.png");
    EXPECT_EQ(text(tile, "img_state_back/lbl_state_number"), "35");
    tile->prepareShow(2, 5, false, 5);
    EXPECT_EQ(tile->find<ImageView>("img_icon")->pictureName(),
              "KarthaneUI/battlecontrol_ui/soldier_gold_icon_small_2.png");
    EXPECT_EQ(tile->find<ImageView>("img_state_back")->pictureName(),
              "KarthaneUI/school_ui/school_ui_wound_pnl_wound_number_back.png");
}

TEST_F(SchoolTest, TheFledPageFollowsItsRecallAndAsksOnceWhenItEnds) {
    // This has to be set before the window opens, because the count in the city's state decides
    // which page comes first.
    writableCity().buildingStateInfo.escapedNum = 30;
    WoundedPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    auto* page = dynamic_cast<EscapedSoldierTabPage*>(tab->page());
    ASSERT_NE(page, nullptr) << "with fled soldiers and no wounded the fled page comes first";
    const std::int64_t now = serverSeconds();
    // Nine kinds of five soldiers each, with 10 s of the recall gone and 610 s to go. The finished
    // object is inserted into the reply below, so its braces are doubled only here.
    const std::string queue = fmt::format(R"({{"qid": 9, "soldiers": "{}", "stateStartTime": {}, "stateEndTime": {}}})",
                                          "9,1,5,2,5,3,5,4,5,5,5,6,5,7,5,8,5,9,5", now - 10, now + 610);
    receive("Ground/getEscapeSoldier",
            fmt::format(R"({{"soldiers": [{{"sid": 2, "count": 30, "draftTime": 100}}], "technicLevel": 0,
                            "escapeQueue": [{}]}})",
                        queue));
    ASSERT_TRUE(page->isRecalling());
    ASSERT_EQ(page->recallItems().size(), 9u);
    EXPECT_EQ(page->recallItems()[8]->position().y, 596 - 3 * 160) << "three lines of 4, 4 and 1";
    advance(0.6f);
    // One gold buys 20 s, so about 610 s cost 30, with the rest cut off.
    EXPECT_EQ(page->goldPrice(), 30);

    forget();
    tapOn(page, "pnl_queen/btn_stop");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Ground/cancelCallbackEscapeSoldier"));
    // The page leaves the recall on this reply, not on the tap, and goes back to the rows for
    // choosing.
    receive("Ground/cancelCallbackEscapeSoldier", R"({"qid": 9})");
    EXPECT_FALSE(page->isRecalling());
    advance(0.2f);
    ASSERT_EQ(page->choosePanel()->items().size(), 1u);

    // A recall that has just ended asks for the list once, however often the page ticks.
    advance(0.6f);
    forget();
    tapOn(page, "pnl_btns/btn_cure");
    EXPECT_THAT(requests, ElementsAre("Ground/callbackEscapeSoldier"));
    EXPECT_EQ(lastRequest["soldiers"].asString(), "1,2,30");
    forget();
    // The queue is an object in this reply but an array in the list's reply. Its end already lies
    // one second in the past, so the page finds the recall over as soon as it ticks.
    receive("Ground/callbackEscapeSoldier",
            fmt::format(R"({{"escapeQueue": {{"qid": 10, "soldiers": "1,2,30", "stateStartTime": {},
                                               "stateEndTime": {}}}}})",
                        now - 100, now - 1));
    advance(2.1f);
    // The new request is left unanswered for about two seconds. A page that asked on every tick
    // while waiting would be counted more than once.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "Ground/getEscapeSoldier"), 1);
}

}  // namespace

namespace {

// Looks through the direct children by type and gives the first match, or null when the page has
// no such panel.
EmptyListViewPanel* emptyPanelOf(Widget& page) {
    for (const auto& child : page.children()) {
        if (auto* found = dynamic_cast<EmptyListViewPanel*>(child.get())) return found;
    }
    return nullptr;
}

TEST_F(SchoolTest, EmptyPagesSayItInTheMiddleAndOfferNothing) {
    struct Case {
        const char* name;
        bool escaped;
        const char* reply;
        float y;
        const char* content;
    };
    for (const Case& c : {Case{"wounded", false, "Ground/getWoundedSoldier", 300, "army_wounded_none_content"},
                          Case{"fled", true, "Ground/getEscapeSoldier", 358, "army_escaped_none_content"}}) {
        SCOPED_TRACE(c.name);
        // With no one fled the wounded page comes first, and a single fled soldier is enough to
        // bring up the other one.
        writableCity().buildingStateInfo.escapedNum = c.escaped ? 1 : 0;
        WoundedPanel* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(requests.back(), c.reply);
        // Both button panels are hidden until the reply, as the page cannot know before then
        // whether it will offer a choice or a running recall.
        EXPECT_FALSE(shown(*tab->page(), "pnl_btns")) << "nothing to do before the list has come";
        EXPECT_FALSE(shown(*tab->page(), "pnl_queen"));
        receive(c.reply, R"({"soldiers": [], "technicLevel": 0})");
        EXPECT_TRUE(shown(*tab->page(), "pnl_btns"));
        advance(0.6f);
        Widget& page = *tab->page();
        EmptyListViewPanel* empty = emptyPanelOf(page);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->isShown());
        EXPECT_FLOAT_EQ(empty->position().x, (page.contentSize().width - empty->contentSize().width) / 2);
        EXPECT_FLOAT_EQ(empty->position().y, c.y);
        EXPECT_EQ(text(*empty, "text_content"), tr(c.content));
        EXPECT_EQ(text(page, "pnl_btns/btn_cure_gold/img_money_back/lbl_money"), "0");
        // The same button carries a time on the fled page and an amount of resources on the
        // wounded page, so each page has its own label to check.
        if (c.escaped) {
            EXPECT_EQ(text(page, "pnl_btns/btn_cure/img_time_back/lbl_time"), TimeUtil::getDurationStringSeconds(0));
        } else {
            EXPECT_EQ(text(page, "pnl_btns/btn_cure/img_money_back/lbl_money"), "0");
        }
        for (const char* button : {"pnl_btns/btn_cure", "pnl_btns/btn_cure_gold", "pnl_btns/btn_dismiss"}) {
            // Looking grey and refusing touches are separate settings of a widget; a button with
            // just one of them would mislead the player.
            EXPECT_FALSE(page.find<Widget>(button)->isBright()) << button;
            EXPECT_FALSE(page.find<Widget>(button)->isTouchEnabled()) << button;
        }
        // The window of the first case has to be gone before the second opens, or getDialog could
        // find the old one.
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(SchoolTest, ARecallLaysItsTilesInFoursAndFinishesForTheGoldLastShown) {
    writableCity().buildingStateInfo.escapedNum = 30;
    WoundedPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    auto* page = dynamic_cast<EscapedSoldierTabPage*>(tab->page());
    ASSERT_NE(page, nullptr);

    // Choosing: 2,000 drafted in 100 s each take 1,000 s, at 50 gold.
    receive("Ground/getEscapeSoldier",
            R"({"soldiers": [{"sid": 2, "count": 2000, "draftTime": 100}], "technicLevel": 0})");
    advance(0.6f);
    EXPECT_EQ(text(page, "pnl_btns/btn_cure/img_time_back/lbl_time"), TimeUtil::getDurationStringSeconds(1000));
    // 1,000 s at 20 s for one gold.
    EXPECT_EQ(text(page, "pnl_btns/btn_cure_gold/img_money_back/lbl_money"), "50");
    EXPECT_TRUE(page->find<Widget>("pnl_btns/btn_cure")->isBright());

    tapOn(page, "pnl_btns/btn_cure");
    const std::int64_t now = serverSeconds();
    receive(
        "Ground/callbackEscapeSoldier",
        fmt::format(R"({{"escapeQueue": {{"qid": 9, "soldiers": "{}", "stateStartTime": {}, "stateEndTime": {}}}}})",
                    "6,1,5,2,5,3,5,4,5,5,5,6,12500", now - 250, now + 750));
    ASSERT_TRUE(page->isRecalling());
    ASSERT_EQ(page->recallItems().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Positions count from the bottom left. Tile 5 is in column 1 of the second line: x = 32 +
        // 174 = 206 and y = 596 - 2 × 160 = 276.
        EXPECT_EQ(page->recallItems()[i]->position(), Vec2(32 + (i % 4) * 174, 596 - (i / 4 + 1) * 160)) << i;
    }
    EXPECT_EQ(text(page->recallItems()[5], "img_state_back/lbl_state_number"), StringUtil::intToFormatString(12500, 1));
    // The tile shows two numbers: the 2,000 that the list gave for this kind, and on its plate the
    // 5 that are in the queue.
    EXPECT_EQ(text(page->recallItems()[1], "lbl_army_amount"), StringUtil::intToFormatString(2000, 1));
    advance(0.6f);
    // The remaining time is taken anew from the server clock after the wait, since a fixed 750
    // could be a second off.
    const std::int64_t left = now + 750 - serverSeconds();
    EXPECT_EQ(text(page, "pnl_queen/img_bar_back/lbl_bar_time"),
              tr("school_ui_callback_soldier_ing") + "       " + TimeUtil::getDurationStringSeconds(left));
    // 250 of 1,000 s are over. The tolerance of 0.5 leaves room for the clock to move 5 s.
    EXPECT_NEAR(page->find<LoadingBar>("pnl_queen/img_bar_back/bar_bar")->percent(), 25, 0.5);
    EXPECT_EQ(text(page, "pnl_queen/btn_cure_gold/img_money_back/lbl_money"), std::to_string(left / 20));

    forget();
    tapOn(page, "pnl_queen/btn_cure_gold");
    ASSERT_THAT(requests, ElementsAre("Ground/callbackEscapeSoldierImmediately"));
    EXPECT_EQ(lastRequest["qid"].asInt(), 9);
    // The price sent is the one the page holds, so the server is asked for exactly what the player
    // saw.
    EXPECT_EQ(lastRequest["money"].asInt(), page->goldPrice());
    EXPECT_EQ(page->goldPrice(), left / 20);
    // An empty reply carries no new state, so the page has to fetch the list again.
    receive("Ground/callbackEscapeSoldierImmediately", "{}");
    EXPECT_EQ(requests.back(), "Ground/getEscapeSoldier");
}

}  // namespace

namespace {

TEST_F(SchoolTest, ADismissalTakesOffWhatTheServerListsAndSaysSo) {
    WoundedPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("Ground/getWoundedSoldier", R"({"soldiers": [{"sid": 1, "count": 10, "soldierValue": 1000}]})");
    auto* page = dynamic_cast<WoundedSoldierTabPage*>(tab->page());
    ASSERT_NE(page, nullptr);
    advance(0.6f);
    tapOn(page, "pnl_btns/btn_dismiss");
    advance(0.6f);
    auto* warning = view().getDialog<DiscardCityWarningDialog>();
    ASSERT_NE(warning, nullptr);
    auto fields = warning->find<Widget>("img_back/img_edit_back/pnl_edit")->widgetChildren();
    ASSERT_EQ(fields.size(), 1u);
    dynamic_cast<EditText*>(fields.front())->setText("delete");
    // The earlier requests are dropped right before the tap, so the exact match below sees what
    // this button sends and nothing else.
    forget();
    tapOn(warning, "img_back/btn_ok");
    ASSERT_THAT(requests, ElementsAre("Ground/dismissWoundedSoldier"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // The list held 10 and the server names 7, so 3 stay. The toast is expected after this reply.
    receive("Ground/dismissWoundedSoldier", R"({"soldiers": "1,1,7"})");
    EXPECT_EQ(page->wounded()[0].count, 3);
    EXPECT_THAT(toasts(), ElementsAre(tr("school_ui_dismiss_soldier_success")));
}

}  // namespace
