/*
 * Follows the newcomer sign dialog from opening to collecting. The count of days signed drives the
 * dialog: it marks the cards up to that day, places the frame on the next one and, together with
 * todayIsSign, decides whether collecting is possible. The rules for the frame, for rewards that
 * come in two and for the toast are checked first as plain functions, then their effect in the
 * dialog. Tests open the dialog with openSign and feed the info reply themselves, so the state
 * before that reply can be checked as well.
 */
#include "app/events/Events.h"
#include "features/events/sign/NewCommerSignDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"

using namespace testing;

namespace {

// Day 2 is goods in two, day 3 a material, day 4 a pair of armour pieces, day 9 a day that does not exist, and day 7
// the hero.
std::string infoReply(int signCount, bool today, const std::string& seventh = R"({"id": 77, "name": "Isolde"})") {
    // The seventh argument goes into the hero list as it is, so an empty text makes an empty list
    // and a day without a hero. Day 9 is placed before day 7, so a dialog that matched rewards to
    // days by their place in the list would be caught.
    return R"({"userSignInfo": {"uid": 1, "signCount": )" + std::to_string(signCount) + R"(, "todayIsSign": )" +
           (today ? "true" : "false") + R"(}, "countRewardList": [
        {"signCount": 1, "goodsList": [{"gid": 67, "name": "Notes", "count": 5}]},
        {"signCount": 2, "goodsList": [{"gid": 41, "name": "Box", "count": 2}]},
        {"signCount": 3, "armorStuffList": [{"cfgId": 2012, "name": "Iron", "count": 3}]},
        {"signCount": 4, "armorList": [{"cfgId": 121, "name": "Helm"}, {"cfgId": 121, "name": "Helm"}]},
        {"signCount": 5, "goodsList": [{"gid": 68, "name": "Grain", "count": 5}]},
        {"signCount": 6, "goodsList": [{"gid": 42, "name": "Chest", "count": 1}]},
        {"signCount": 9, "goodsList": [{"gid": 43, "name": "Stray", "count": 2}]},
        {"signCount": 7, "heroList": [)" +
           seventh + "]}]}";
}

class NewcomerSignTest : public HandlerTest {
protected:
    // Opens the dialog without an answer to its info request, so the caller must feed one in
    // before anything can be collected.
    NewCommerSignDialog* openSign() {
        auto* dialog = openDialog<NewCommerSignDialog>();
        advance(0.3f);
        return dialog;
    }
    // One flag for each card in order of days. The seventh day has its own panel and is not part
    // of this list.
    static std::vector<bool> collected(const NewCommerSignDialog* dialog) {
        std::vector<bool> shown;
        for (const NewCommerSignItem* item : dialog->items()) shown.push_back(item->isCollected());
        return shown;
    }
};

TEST(NewcomerSignRules, TheFrameStandsOnTheDayToCollectAndNowhereElse) {
    struct Case {
        int signCount;
        std::optional<engine::Rect> frame;
    };
    // A count of n frames day n + 1. For the first six days x is 100 + (n % 3) * 190 and y is 530
    // - (n / 3) * 210, so n = 5 gives 480 and 320. Day 7 has a wider frame of its own; a count of
    // 7 or a negative one has none.
    const Case cases[] = {
        {0, engine::Rect{100, 530, 190, 210}},
        {2, engine::Rect{480, 530, 190, 210}},
        {3, engine::Rect{100, 320, 190, 210}},
        {5, engine::Rect{480, 320, 190, 210}},
        {6, engine::Rect{290, 110, 578, 216}},
        {7, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto frame = newcomer::frameFor(c.signCount);
        // This must stop the test on a mismatch, because the lines after the check below read both
        // rectangles.
        ASSERT_EQ(frame.has_value(), c.frame.has_value()) << c.signCount;
        if (!frame) continue;
        EXPECT_EQ(frame->x, c.frame->x) << c.signCount;
        EXPECT_EQ(frame->y, c.frame->y) << c.signCount;
        EXPECT_EQ(frame->width, c.frame->width) << c.signCount;
        EXPECT_EQ(frame->height, c.frame->height) << c.signCount;
    }
}

TEST(NewcomerSignRules, ARewardInTwoIsReadFromTheFirstListThatHasOne) {
    MemSignCountReward reward;
    EXPECT_FALSE(newcomer::comesInTwo(reward));
    // Two entries in the armour list count as a pair. For goods and materials the count of the
    // entry decides.
    reward.armorList = {{.name = "Helm"}, {.name = "Helm"}};
    EXPECT_TRUE(newcomer::comesInTwo(reward)) << "two armour pieces";
    reward.armorStuffList = {{.count = 3, .name = "Iron"}};
    EXPECT_FALSE(newcomer::comesInTwo(reward)) << "the material comes before the armour";
    reward.goodsList = {{.name = "Box", .gid = 41, .count = 2}};
    EXPECT_TRUE(newcomer::comesInTwo(reward)) << "the goods come first";
    // The toast lists every kind, goods first, then material, then armour, even though comesInTwo
    // looks at one. Armour has no count, so a pair appears as two entries. The comma after the
    // last entry stays, without the spaces that follow the others.
    EXPECT_EQ(newcomer::rewardToast("Collected:", reward), "Collected: Boxx2,  Ironx3,  Helm,  Helm,");
}

TEST_F(NewcomerSignTest, BeforeTheInfoNothingCanBeCollectedAndTheCardsStandInTwoRows) {
    NewCommerSignDialog* dialog = openSign();
    EXPECT_THAT(requests, ElementsAre("Sign/getSignInfo"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_FALSE(usable(dialog, "img_back/btn_collect"));
    EXPECT_FALSE(dialog->frameShown());
    EXPECT_FALSE(shown(dialog, "img_back/pnl_items/m_imgCur"));
    EXPECT_FALSE(dialog->find<engine::Widget>("img_back/btn_collect")->isTouchEnabled())
        << "the collect button waits for the info";

    ASSERT_EQ(dialog->items().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        NewCommerSignItem* card = dialog->items()[static_cast<std::size_t>(i)];
        // Three cards to a row, 190 apart, with the second row 210 lower. Card index 4 is in
        // column 1 of row 1, at 195 and 220.
        EXPECT_EQ(card->position(),
                  (engine::Vec2{5.f + static_cast<float>(i % 3) * 190, 430.f - static_cast<float>(i / 3) * 210}))
            << i;
        EXPECT_EQ(text(*card, "item/lbl_day"), "Day " + std::to_string(i + 1));
        EXPECT_FALSE(shown(*card, "item/pnl_collected"));
        // Badges must stay hidden as well, since which day comes in two is known from the reply
        // alone.
        EXPECT_FALSE(shown(*card, "item/img_x2"));
    }
    auto* hero = dialog->find<engine::Widget>("img_back/pnl_items/pnl_day7/btn_hero");
    EXPECT_EQ(hero->position(), (engine::Vec2{280, 100}));
    EXPECT_EQ(hero->zOrder(), -1);
    EXPECT_EQ(hero->size(), dialog->find<engine::Widget>("img_back/pnl_items/pnl_day7")->size());
}

TEST_F(NewcomerSignTest, ACollectedCardShowsItsMarkAndADayInTwoItsBadge) {
    NewCommerSignDialog* dialog = openSign();
    receive("Sign/getSignInfo", infoReply(2, false));
    // Takes a day counted from 1 and reads the dialog's items at the time of the call.
    const auto card = [&](int day) { return dialog->items()[static_cast<std::size_t>(day - 1)]; };
    // Day 2 in two and collected, day 4 two armour pieces not yet collected, day 3 neither.
    EXPECT_TRUE(shown(*card(2), "item/pnl_collected"));
    // The mark is checked twice, through the helper and through the widget's own visibility.
    EXPECT_TRUE(card(2)->find<engine::Widget>("item/pnl_collected")->isVisible()) << "and drawn";
    EXPECT_TRUE(shown(*card(2), "item/img_x2"));
    EXPECT_FALSE(shown(*card(3), "item/pnl_collected"));
    EXPECT_FALSE(shown(*card(3), "item/img_x2"));
    EXPECT_FALSE(shown(*card(4), "item/pnl_collected"));
    // The badge does not depend on collecting: day 4 is still ahead and shows it already.
    EXPECT_TRUE(shown(*card(4), "item/img_x2"));
    EXPECT_TRUE(card(4)->find<engine::Widget>("item/img_x2")->isVisible());
    EXPECT_TRUE(dialog->frameShown());
    EXPECT_TRUE(shown(dialog, "img_back/pnl_items/m_imgCur"));
    // Two days signed put the frame on day 3, an ordinary card, so it takes that size and not the
    // wide one of day 7.
    EXPECT_EQ(dialog->find<engine::Widget>("img_back/pnl_items/m_imgCur")->size(), (engine::Size{190, 210}));
    EXPECT_TRUE(usable(dialog, "img_back/btn_collect"));

    forget();
    tapOn(dialog, "img_back/btn_collect");
    EXPECT_THAT(requests, ElementsAre("Sign/signToday"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // The reply carries the new count, 3, which is also the day just collected. The frame goes
    // instead of moving on to day 4, as today's reward is used up.
    receive("Sign/signToday", R"({"signCount": 3})");
    EXPECT_TRUE(shown(*card(3), "item/pnl_collected"));
    EXPECT_FALSE(shown(dialog, "img_back/pnl_items/m_imgCur"));
    EXPECT_FALSE(usable(dialog, "img_back/btn_collect"));
}

TEST_F(NewcomerSignTest, TheInfoMarksCollectedDaysFramesTodayAndIgnoresStrayDays) {
    NewCommerSignDialog* dialog = openSign();
    EXPECT_THAT(requests, ElementsAre("Sign/getSignInfo"));
    receive("Sign/getSignInfo", infoReply(2, false));
    EXPECT_THAT(collected(dialog), ElementsAre(true, true, false, false, false, false));
    EXPECT_TRUE(dialog->collectable());
    EXPECT_TRUE(dialog->frameShown());
    // With a count of 2 the frame is in the third column of the first row. The hero read below
    // comes from the seventh day, the last entry in the list.
    EXPECT_EQ(dialog->framePosition(), (engine::Vec2{480, 530}));
    EXPECT_EQ(dialog->hero().id, 77);
    // Each card must hold the reward of its own day, and the entry for day 9 must not end up on
    // any of them.
    for (int day = 1; day <= newcomer::kCards; ++day)
        EXPECT_EQ(dialog->items()[static_cast<std::size_t>(day - 1)]->reward()->signCount, day);
}

TEST_F(NewcomerSignTest, ACountPastTheDaysOrADayCollectedLeavesTheFrameAlone) {
    NewCommerSignDialog* dialog = openSign();
    const engine::Vec2 laidOut = dialog->framePosition();
    // A count of 7 has no frame, so the frame stays where the layout put it. The button still
    // works, because todayIsSign alone is false here, and the six cards are marked.
    receive("Sign/getSignInfo", infoReply(7, false));
    EXPECT_TRUE(dialog->collectable());
    EXPECT_EQ(dialog->framePosition(), laidOut);
    EXPECT_THAT(collected(dialog), Each(true));

    dialog = openSign();
    // Here today is already signed: the count of 3 would have a frame for day 4, but neither the
    // frame nor the button may be active.
    receive("Sign/getSignInfo", infoReply(3, true));
    EXPECT_FALSE(dialog->collectable());
    EXPECT_FALSE(dialog->frameShown());
    forget();
    tapOn(dialog, "img_back/btn_collect");
    EXPECT_THAT(requests, IsEmpty()) << "today is collected";
}

TEST_F(NewcomerSignTest, CollectingMarksTheDayToastsItsRewardAndTellsTheTopBar) {
    NewCommerSignDialog* dialog = openSign();
    receive("Sign/getSignInfo", infoReply(3, false));
    // Recording has to start before the tap, so that the event sent on the reply is caught.
    record<LogicTriggerEvent::NewcomerSignedIn>();
    forget();
    tapOn(dialog, "img_back/btn_collect");
    EXPECT_THAT(requests, ElementsAre("Sign/signToday"));
    EXPECT_THAT(toasts(), IsEmpty()) << "nothing before the server answers";
    // The new count of 4 chooses the reward for the toast: day 4, the pair of armour pieces, and
    // not day 3, which was the count before.
    receive("Sign/signToday", R"({"signCount": 4})");
    EXPECT_THAT(collected(dialog), ElementsAre(true, true, true, true, false, false));
    EXPECT_THAT(toasts(), Contains("Collected: Helm,  Helm,"));
    EXPECT_FALSE(dialog->collectable());
    EXPECT_FALSE(dialog->frameShown());
    EXPECT_THAT(events, Are<LogicTriggerEvent::NewcomerSignedIn>());
}

TEST_F(NewcomerSignTest, TheHeroOpensOnlyOnceTheSeventhDayNamesOne) {
    NewCommerSignDialog* dialog = openSign();
    // The empty text leaves the seventh day without a hero, so the tap must leave the sign dialog
    // on top.
    receive("Sign/getSignInfo", infoReply(0, false, ""));
    tapOn(dialog, "img_back/pnl_items/pnl_day7/btn_hero");
    advance(0.3f);
    EXPECT_EQ(view().getTopDialog(), dialog) << "no hero yet";
    dialog = openSign();
    // The count is 0 in both halves, so the hero can be looked at long before the seventh day;
    // what matters is that the reply names one.
    receive("Sign/getSignInfo", infoReply(0, false));
    tapOn(dialog, "img_back/pnl_items/pnl_day7/btn_hero");
    advance(0.3f);
    EXPECT_NE(view().getTopDialog(), dialog);
}

}  // namespace
