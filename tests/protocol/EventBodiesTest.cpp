// The irregular bodies of events, tasks and the national war.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Donation.h"
#include "protocol/Event.h"
#include "protocol/MessageText.h"
#include "protocol/NationalWar.h"
#include "protocol/Task.h"

using namespace VTProtocol;
using namespace messageText;
using testing::ElementsAre;
using testing::Field;

// The event type counts only when oneYearEventIsShow is set, so the 3 sent without it reads as 0.
TEST(EventReplies, TheLoginSummaryHasDefaultsForWhatIsNotRunning) {
    const auto quiet = replyWith<Event::GetLoginShowInfoResponse>(R"({"oneYearEventType":3})");
    EXPECT_EQ(quiet.oneYearEventType, 0);
    // With no newComerSignInfo the day counts as signed; the record sent below without that key
    // reads as not signed.
    EXPECT_TRUE(quiet.newComerSignInfo.todayIsSign);

    const auto busy = replyWith<Event::GetLoginShowInfoResponse>(
        R"({"oneYearEventIsShow":true,"oneYearEventType":3,"newComerSignInfo":{"signCount":1},)"
        R"("heroSaleInfo":{"haveBuy":2,"version_req":5},"bossEventTime":{"endtime":9}})");
    EXPECT_EQ(busy.oneYearEventType, 3);
    EXPECT_FALSE(busy.newComerSignInfo.todayIsSign);
    EXPECT_TRUE(busy.heroSaleInfo.haveBuy);
    EXPECT_EQ(busy.heroSaleInfo.versionReq, 5);
    EXPECT_EQ(busy.bossEventTime.endtime, 9);
}

// Values are taken two at a time and a space follows each pair. A last value without a partner is
// dropped, so "7,3,5" keeps 7*3 and "5" leaves an empty text.
TEST(EventReplies, AnniversaryValuesBecomePairText) {
    const std::pair<std::string, const char*> cases[] = {{"8,1,9,2", "8*1 9*2 "}, {"7,3,5", "7*3 "}, {"5", ""}};
    for (const auto& [sent, kept] : cases) {
        const auto reply =
            replyWith<Event::GetOneYearEventListRespons>(R"({"oneValue":"1,2","yearValue":")" + sent + R"("})");
        EXPECT_EQ(reply.oneValue, "1*2 ");
        EXPECT_EQ(reply.yearValue, kept);
    }
}

// 4294967298 is 2^32 + 2, which leaves 2.
TEST(EventReplies, TheOnlineStepKeepsItsLow32Bits) {
    EXPECT_EQ(replyWith<Event::GetOnlineRewardInfoResponse>(R"({"step":4294967298})").step, 2);
}

// The highest score leads. At the equal score of 5, task 9 comes before task 2 although it was
// sent later.
TEST(TaskReplies, RecommendedTasksComeBestFirst) {
    const auto reply = replyWith<Task::GetRecommendTaskRespons>(
        R"({"taskList":[{"score":5,"tid":2},{"score":7,"tid":1},{"score":5,"tid":9}]})");
    const auto tid = [](int value) { return Field(&MemRecommendTask::tid, value); };
    EXPECT_THAT(reply.taskList, ElementsAre(tid(1), tid(9), tid(2)));
}

// An entry with goods gives up its res, so the count of 1 is not among the resources. The 7 and
// the entry with neither key are passed over.
TEST(TaskReplies, RewardsAreSplitIntoGoodsAndResources) {
    const auto reply = replyWith<Donation::DoDonationResponse>(
        R"({"rewardList":[{"res":{"count":50}},{"other":1},7,{"goods":{"gid":3},"res":{"count":1}}]})");
    EXPECT_THAT(reply.rewardList.goods, ElementsAre(Field(&MemGood::gid, 3)));
    EXPECT_THAT(reply.rewardList.resources, ElementsAre(Field(&MemResourceGood::count, 50)));
}

// The leading 9 promises more pairs than follow. For the repeated key 5 the first value stays, and
// the 6 without a value is dropped.
TEST(NationalWarReplies, ReinforcementsAreReadAsFarAsTheyGo) {
    EXPECT_EQ(
        replyWith<NationalWar::getUnionReinforceResponse>(R"({"reinforcements":"9,5,300,5,99,6"})").reinforcements,
        (IntMap{{5, 300}}));
}
