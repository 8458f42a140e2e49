/*
 * Checks how replies are matched to sent requests by type and action, and when an unanswered
 * request counts as overdue. A check also forgets answered requests, so its place between replies
 * changes what the next reply marks.
 */
#include <gtest/gtest.h>

#include "net/MessageTimeOutController.h"
#include "protocol/ErrorResponse.h"
#include "protocol/Test.h"

namespace {

TEST(MessageTimeOutController, EachReplyAnswersTheOldestRequestOfItsPair) {
    MessageTimeOutController controller;
    controller.messageSent(VTProtocol::Test::TestRequest{});
    controller.messageSent(VTProtocol::Test::TestRequest{});
    EXPECT_FALSE(controller.isAnyMessageTimeout());

    // With no time allowed, any request still unanswered is overdue at once, so the checks below
    // need no waiting.
    controller.setTimeout(0);
    controller.messageReceived(VTProtocol::Test::TestResponse{});
    EXPECT_TRUE(controller.isAnyMessageTimeout());
    // Same type but another action, so it answers nothing and the second request stays overdue.
    controller.messageReceived(VTProtocol::ErrorResponse("Test", "other", {}));
    EXPECT_TRUE(controller.isAnyMessageTimeout());
    controller.messageReceived(VTProtocol::Test::TestResponse{});
    EXPECT_FALSE(controller.isAnyMessageTimeout());
}

TEST(MessageTimeOutController, ASecondReplyMarksTheOldestAgainUntilACheckHasForgottenIt) {
    MessageTimeOutController controller;
    controller.setTimeout(0);
    controller.messageSent(VTProtocol::Test::TestRequest{});
    controller.messageSent(VTProtocol::Test::TestRequest{});
    controller.messageReceived(VTProtocol::Test::TestResponse{});
    controller.messageReceived(VTProtocol::Test::TestResponse{});
    // No check came between the replies, so the second request is still unanswered.
    EXPECT_TRUE(controller.isAnyMessageTimeout()) << "both replies marked the first request";
    controller.clear();
    EXPECT_FALSE(controller.isAnyMessageTimeout());
}

}  // namespace
