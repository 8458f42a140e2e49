/*
 * Drives the online reward dialog with scripted server replies and a fixed clock. A test opens the
 * dialog, checks the requests it sent, feeds it JSON through receive, then reads its widgets and
 * toasts. The reply's step picks the box and its opening time sets the wait, which runs down as
 * advance steps time. The last test calls the width and lookup rules directly, with no dialog.
 */
#include "app/events/Events.h"
#include "features/events/sign/OnlineRewardDialog.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

constexpr std::int64_t kNow = 3'000'000;

// The list holds two boxes, so steps 0 and 1 point at one and other values fall outside. Box 0 has
// one good and one resource, box 1 two goods and one resource, which gives the cell counts of 2
// and 3 expected below.
std::string infoReply(int step, std::int64_t opens) {
    return R"({"step": )" + std::to_string(step) + R"(, "nextOnlineRewardTime": )" + std::to_string(opens) +
           R"(, "onlineRewardInfoList": [
        {"goodsList": [{"gid": 67, "count": 2}], "resList": [{"type": 1, "count": 5000}]},
        {"goodsList": [{"gid": 71, "count": 2}, {"gid": 41, "count": 1}], "resList": [{"type": 1, "count": 9000}]}]})";
}

class OnlineRewardTest : public HandlerTest {
protected:
    OnlineRewardTest() { ServerClock::getInstance().calibrateTimeOffset(kNow, kNow); }

    OnlineRewardDialog* openBox() {
        auto* dialog = openDialog<OnlineRewardDialog>();
        advance(0.6f);
        return dialog;
    }
    static bool usable(OnlineRewardDialog* dialog) {
        return dialog->find<engine::Widget>("img_back/pnl_gift/btn_getgift")->isTouchEnabled();
    }
};

TEST_F(OnlineRewardTest, TheBoxOpensWhenItsWaitEndsAndIsToastedOnTheReply) {
    OnlineRewardDialog* dialog = openBox();
    EXPECT_THAT(requests, ElementsAre("Event/getOnlineRewardInfo"));
    receive("Event/getOnlineRewardInfo", infoReply(0, kNow + 3));
    EXPECT_EQ(dialog->cellCount(), 2);
    EXPECT_FALSE(usable(dialog));
    advance(3.2f);
    EXPECT_EQ(dialog->remaining(), 0);
    EXPECT_TRUE(usable(dialog));
    EXPECT_TRUE(shown(dialog, "img_back/pnl_gift/img_gift_on"));

    forget();
    record<LogicTriggerEvent::OnlineRewardCollected>();
    tapOn(dialog, "img_back/pnl_gift/btn_getgift");
    EXPECT_THAT(requests, ElementsAre("Event/getOnlineReward"));
    EXPECT_THAT(toasts(), IsEmpty()) << "nothing is toasted before the server gives it";
    EXPECT_FALSE(usable(dialog));
    // 3000300 is kNow + 300, the same opening time that the info reply for box 1 gives below.
    receive("Event/getOnlineReward", R"({"step": 1, "nextOnlineRewardTime": 3000300})");
    EXPECT_THAT(toasts(), Not(IsEmpty()));
    EXPECT_THAT(events, Are<LogicTriggerEvent::OnlineRewardCollected>());
    EXPECT_THAT(requests, Contains("Event/getOnlineRewardInfo")) << "for the next box";
    receive("Event/getOnlineRewardInfo", infoReply(1, kNow + 300));
    EXPECT_EQ(dialog->cellCount(), 3);
}

TEST_F(OnlineRewardTest, ARefusedCollectionGivesTheButtonBack) {
    OnlineRewardDialog* dialog = openBox();
    receive("Event/getOnlineRewardInfo", infoReply(0, kNow - 10));
    EXPECT_TRUE(usable(dialog)) << "a time past opens the box at once";
    tapOn(dialog, "img_back/pnl_gift/btn_getgift");
    receive("Event/getOnlineReward", R"({"ret": 105, "msg": "not yet"})");
    EXPECT_TRUE(usable(dialog));
    // 5,000 is the resource count of box 0, so its absence shows that no reward was announced. The
    // refusal itself may still be toasted.
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("5,000"))));
}

TEST_F(OnlineRewardTest, TheLastBoxAndStepsOutOfTheListShowTheEnd) {
    for (const int step : {-1, 2, 7}) {
        OnlineRewardDialog* dialog = openBox();
        receive("Event/getOnlineRewardInfo", infoReply(step, kNow - 10));
        EXPECT_EQ(dialog->cellCount(), 0) << step;
        EXPECT_FALSE(usable(dialog)) << step;
        EXPECT_TRUE(shown(dialog, "img_back/lbl_over")) << step;
        EXPECT_FALSE(shown(dialog, "img_back/lbl_time")) << step;
        // The next pass opens its own dialog, so this one has to go first.
        view().removeAllDialogs();
        advance(0.6f);
    }
    OnlineRewardDialog* dialog = openBox();
    receive("Event/getOnlineRewardInfo", infoReply(1, kNow));
    tapOn(dialog, "img_back/pnl_gift/btn_getgift");
    receive("Event/getOnlineReward", R"({"step": -1, "nextOnlineRewardTime": -1})");
    EXPECT_TRUE(shown(dialog, "img_back/lbl_over"));
    EXPECT_FALSE(shown(dialog, "img_back/lbl_time_title"));
}

TEST(OnlineRulesTest, TheStripIsAtLeastItsWidthAndStepsStayInTheList) {
    EXPECT_EQ(online::stripWidth(0), 500);
    // Three cells still fit the least width of 500; a fourth is the first to widen the strip, by
    // 5.
    EXPECT_EQ(online::stripWidth(3), 500);
    EXPECT_EQ(online::stripWidth(4), 505);
    const std::vector<MemOnlineReward> rewards(2);
    // The result is compared by address: it points into the caller's vector and is valid no longer
    // than that vector.
    EXPECT_EQ(online::rewardAt(rewards, 1), &rewards[1]);
    EXPECT_EQ(online::rewardAt(rewards, 2), nullptr);
    EXPECT_EQ(online::rewardAt(rewards, -1), nullptr);
}

}  // namespace
