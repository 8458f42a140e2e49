/*
 * Checks the sign-in dialog from its first info request to the start of the next cycle, with
 * server replies written as JSON. The info reply gives the number of signed days, the stages with
 * their goods and the stages already collected; from these the dialog derives the box states, the
 * selected stage, the calendar circles and the reward cells. Sign and collect taps send a request,
 * and the state changes when the reply comes. The last test checks the calendar, bar and toast
 * rules as plain functions.
 */
#include "app/events/Events.h"
#include "features/events/sign/SignDialog.h"
#include "features/events/sign/SignRules.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Events.h"

using namespace testing;

namespace {

// The four rewards make three stages, 3, 12 and 25, because two goods share signCount 3. The
// collected text is pasted between the brackets as it stands, so callers pass comma-separated
// objects, or an empty string for an empty array.
std::string signInfoReply(int signCount, bool today, const std::string& collected) {
    return R"({"userSignInfo": {"signCount": )" + std::to_string(signCount) + R"(, "todayIsSign": )" +
           (today ? "true" : "false") + R"(}, "countRewardList": [
        {"gid": 67, "name": "Notes", "count": 5, "signCount": 3},
        {"gid": 612, "name": "Grain", "count": 2, "signCount": 3},
        {"gid": 41, "name": "Box", "count": 1, "signCount": 12},
        {"gid": 43, "name": "Gold Box", "count": 1, "signCount": 25}],
        "userRewardList": [)" +
           collected + "]}";
}

class SignDialogTest : public HandlerTest {
protected:
    SignDialog* openSign() {
        auto* dialog = openDialog<SignDialog>();
        advance(0.6f);
        return dialog;
    }
    static std::vector<SignDayItemState> states(const SignDialog* dialog) {
        std::vector<SignDayItemState> shown;
        for (const SignDayItem* box : dialog->boxes()) shown.push_back(box->getState());
        return shown;
    }
};

using enum SignDayItemState;

TEST_F(SignDialogTest, TheFirstStageNotCollectedIsSelectedAndOnlyReachedOnesAreCollectable) {
    SignDialog* dialog = openSign();
    EXPECT_THAT(requests, ElementsAre("Event/getSignInfo"));
    receive("Event/getSignInfo", signInfoReply(12, true, R"({"days": 3})"));
    // With 12 days signed and stage 3 collected, 3 is done, 12 is just reached and 25 is still
    // ahead. Reaching the exact count is enough.
    EXPECT_THAT(states(dialog), ElementsAre(Collected, Collectable, NotReached));
    EXPECT_EQ(dialog->selectedStage(), 12);
    EXPECT_EQ(dialog->circles(), 12);
    ASSERT_EQ(dialog->cells().size(), 1u);
    EXPECT_EQ(dialog->cells()[0]->getGid(), 41);

    forget();
    tapOn(dialog, "img_back/img_bottom/btn_sign");
    EXPECT_THAT(requests, IsEmpty()) << "today is signed";
    tapOn(dialog, "img_back/img_bottom/img_signgift_list/btn_get");
    EXPECT_THAT(requests, ElementsAre("Event/getSignCountReward"));
    EXPECT_EQ(lastRequest["signCount"].asInt(), 12);
    // The goods list in this reply is empty, yet the toast names the Box: its text comes from the
    // stage's goods in the info reply. "Boxx1," is the name Box followed by x1 and a comma.
    receive("Event/getSignCountReward", R"({"userReward": {"days": 12}, "goodsList": []})");
    EXPECT_THAT(states(dialog), ElementsAre(Collected, Collected, NotReached));
    EXPECT_THAT(toasts(), Contains("Collected: Boxx1,"));
}

TEST_F(SignDialogTest, SigningCountsTheDayOnceAndNeverPastTheCycle) {
    SignDialog* dialog = openSign();
    record<LogicTriggerEvent::SignedIn>();
    receive("Event/getSignInfo", signInfoReply(24, false, R"({"days": 3}, {"days": 12})"));
    forget();
    tapOn(dialog, "img_back/img_bottom/btn_sign");
    EXPECT_THAT(requests, ElementsAre("Event/signToday"));
    // The reply carries no count, so the dialog adds the day itself: 24 becomes 25, which also
    // makes the stage of 25 collectable.
    receive("Event/signToday", R"({"retCode": 0})");
    EXPECT_EQ(dialog->signCount(), 25);
    EXPECT_TRUE(dialog->signedToday());
    EXPECT_THAT(events, Are<LogicTriggerEvent::SignedIn>());
    EXPECT_THAT(states(dialog), ElementsAre(Collected, Collected, Collectable));

    // A repeated reply, without a tap, must not push the count to 26.
    receive("Event/signToday", R"({"retCode": 0})");
    EXPECT_EQ(dialog->signCount(), 25) << "no more than the cycle's days";
}

TEST_F(SignDialogTest, TheLastStageOfAFullCycleBeginsTheNextWithNothingOfTheOld) {
    SignDialog* dialog = openSign();
    receive("Event/getSignInfo", signInfoReply(25, true, R"({"days": 3}, {"days": 12})"));
    forget();
    tapOn(dialog, "img_back/img_bottom/img_signgift_list/btn_get");
    receive("Event/getSignCountReward", R"({"userReward": {"days": 25}})");
    // The circles go as soon as the last stage is collected, before the new info has arrived.
    EXPECT_EQ(dialog->circles(), 0);
    EXPECT_THAT(requests, ElementsAre("Event/getSignCountReward", "Event/getSignInfo"));
    receive("Event/getSignInfo", signInfoReply(0, false, ""));
    EXPECT_THAT(states(dialog), ElementsAre(NotReached, NotReached, NotReached)) << "the old stages are gone";
    EXPECT_EQ(dialog->circles(), 0);
    // Stage 3 is selected again and has two goods. More cells would mean that goods of the earlier
    // reply had been kept.
    ASSERT_EQ(dialog->cells().size(), 2u) << "the goods of the first stage, once each";
}

TEST_F(SignDialogTest, WithoutStagesNothingIsShown) {
    SignDialog* dialog = openSign();
    receive("Event/getSignInfo", R"({"userSignInfo": {"signCount": 4}, "countRewardList": []})");
    EXPECT_THAT(dialog->boxes(), IsEmpty());
    EXPECT_THAT(dialog->cells(), IsEmpty());
    EXPECT_FALSE(dialog->find<engine::Widget>("scr_day/img_bar")->isVisible()) << "a bar of no width";
}

TEST_F(SignDialogTest, CirclesTodayCellsAndTheTotalLineStandWhereTheirNumbersPutThem) {
    SignDialog* dialog = openSign();
    auto* title1 = dialog->find<engine::Widget>("img_back/img_bottom/lbl_sign_title_1");
    auto* back = dialog->find<engine::Widget>("img_back/img_bottom/img_total_sign_back");
    auto* title2 = dialog->find<engine::Widget>("img_back/img_bottom/lbl_sign_title_2");
    ASSERT_TRUE(title1 && back && title2);
    // This line is already laid out before any reply. Each part starts 12 after the end of the one
    // before, so the places follow the measured widths of the titles.
    EXPECT_FLOAT_EQ(back->position().x, title1->position().x + title1->size().width + 12);
    EXPECT_FLOAT_EQ(title2->position().x, back->position().x + back->size().width + 12);

    // All three goods belong to stage 3, to fill three cells at once. The list of collected stages
    // is left out, which reads as none collected.
    receive("Event/getSignInfo",
            R"({"userSignInfo": {"signCount": 8, "todayIsSign": false}, "countRewardList": [
                {"gid": 67, "name": "Notes", "count": 1500, "signCount": 3},
                {"gid": 612, "name": "Grain", "count": 2, "signCount": 3},
                {"gid": 41, "name": "Box", "count": 1, "signCount": 3}]})");
    auto* calendar = dialog->find<engine::Widget>("img_back/img_black_brown_back");
    ASSERT_NE(calendar, nullptr);
    // Circles are tagged with their day number. Days 1 and 7 are the ends of the first calendar
    // row and day 8 begins the second.
    for (const int day : {1, 7, 8}) {
        SCOPED_TRACE(day);
        const engine::Node* circle = calendar->childByTag(day);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->position(), sign::calendarCell(day));
        EXPECT_EQ(circle->contentSize(), (engine::Size{53, 51}));
        EXPECT_EQ(circle->zOrder(), 10);
    }
    EXPECT_EQ(calendar->childByTag(9), nullptr);
    EXPECT_TRUE(shown(*dialog, "img_back/img_black_brown_back/img_today"));
    EXPECT_EQ(dialog->find<engine::Widget>("img_back/img_black_brown_back/img_today")->position(),
              sign::calendarCell(9))
        << "today is the day after the last signed";
    EXPECT_EQ(text(*dialog, "img_back/img_bottom/img_total_sign_back/lbl_total_sign"), "8");

    ASSERT_EQ(dialog->cells().size(), 3u);
    const std::string counts[] = {"x1.5k", "x2", "x1"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The cells start at x 30 and are 125 apart: 30, 155, 280.
        EXPECT_EQ(dialog->cells()[i]->position(), (engine::Vec2{30 + 125.0f * static_cast<float>(i), 0}));
        EXPECT_EQ(text(*dialog->cells()[i], "lbl_count"), counts[i]);
    }

    forget();
    advance(0.6f);
    tapOn(dialog, "img_back/img_bottom/btn_sign");
    EXPECT_THAT(requests, ElementsAre("Event/signToday"));
    EXPECT_EQ(lastRequest["diff"], 0);
}

TEST(SignRulesTest, TheCalendarTheBarAndTheToast) {
    // Seven days to a row, columns 85 apart and rows 70 down. Day 25 is column 3 of row 3, counted
    // from 0: x = -253 + 3 * 85 = 2 and y = 80 - 3 * 70 = -130.
    EXPECT_EQ(sign::calendarCell(1), (engine::Vec2{-253, 80}));
    EXPECT_EQ(sign::calendarCell(7), (engine::Vec2{257, 80}));
    EXPECT_EQ(sign::calendarCell(8), (engine::Vec2{-253, 10}));
    EXPECT_EQ(sign::calendarCell(25), (engine::Vec2{2, -130}));

    const std::vector<int> stages{3, 7, 12};
    const auto bar = [&](int count) {
        const sign::StageBar shown = sign::stageBar(stages, count);
        return std::pair{shown.lower, shown.fraction};
    };
    // The bar runs from the last stage reached, or 0, to the next one. A count of 5 lies between 3
    // and 7, so the fraction is (5 - 3) / (7 - 3) = 0.5. At the last stage there is no next one
    // and the fraction is 0.
    EXPECT_EQ(bar(0), (std::pair{0, 0.0f}));
    EXPECT_EQ(bar(5), (std::pair{3, 0.5f}));
    EXPECT_EQ(bar(12), (std::pair{12, 0.0f}));
    EXPECT_EQ(sign::stageBar({25}, 25).fraction, 0) << "equal bounds divide by nothing";

    // The toast writes 1000 in full, unlike the reward cells, which shorten 1500 to x1.5k. Each
    // good ends in a comma, the last one too.
    EXPECT_EQ(sign::rewardToast("Got:", {{.name = "Wood", .count = 3}, {.name = "Iron", .count = 1000}}),
              "Got: Woodx3,  Ironx1000,");
}

}  // namespace
