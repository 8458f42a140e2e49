/*
 * Checks how an incoming message travels: first to the handler of its type, then to the listener
 * that has waited longest, with the busy overlay shown for as long as a busy wait is open. Every
 * callback adds a word to one shared list, so a test compares the exact order of calls, including
 * those that must not come. Messages are queued and take effect in the next frame, which receive()
 * runs at once. Time comes from the director, so time-outs are reached by advancing frames and not
 * by waiting.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/GameController.h"
#include "app/events/App.h"
#include "engine/base/Clock.h"
#include "net/NetMessageController.h"
#include "protocol/Test.h"
#include "support/game/UiTest.h"
#include "ui/overlay/GlobalMaskLayer.h"

using testing::ElementsAre;
using VTProtocol::Test::TestRequest;
using VTProtocol::Test::TestResponse;

namespace {

// What onTestReply does when a reply comes in. It lives outside the fixture because that handler
// is a plain function with no access to the test; the fixture's constructor sets it anew for each
// test.
std::function<void()> duringHandler;

void onTestReply(const TestResponse&) {
    if (duringHandler) duringHandler();
}

class DispatchTest : public UiTest {
protected:
    DispatchTest() {
        // Ties the wall clock, in milliseconds, to the director's seconds, so advance(21) makes a
        // wait of 20,000 ms overdue.
        engine::setWallClock([this] { return static_cast<int64_t>(director.time() * 1000); });
        messages().addNetHandler({"Test", {onTestReply}});
        messages().setErrorHandler([this](const auto&) { calls.push_back("error handler"); });
        duringHandler = note("handler");
    }
    // The clock's function holds this fixture's pointer, so it has to go before the fixture does.
    ~DispatchTest() override { engine::setWallClock({}); }

    static NetMessageController& messages() { return GameController::getInstance().messages(); }
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    std::function<void()> note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }
    // Queues the message and runs one frame to have it dispatched. The default builds a new reply
    // for each call.
    void receive(AppMessagePtr message = std::make_shared<TestResponse>()) {
        messages().putMessage(std::move(message));
        step();
    }

    std::vector<std::string> calls;
    Subscriber screen;
};

}  // namespace

TEST_F(DispatchTest, EachReplyGoesToTheHandlerAndThenToTheEarliestListener) {
    screen.request(TestRequest{}, note("first"));
    screen.request(TestRequest{}, note("second"));
    receive();
    EXPECT_TRUE(busy());
    receive();
    EXPECT_FALSE(busy());
    // The third reply finds no listener left, yet the handler still runs.
    receive();
    EXPECT_THAT(calls, ElementsAre("handler", "first", "handler", "second", "handler"));
}

TEST_F(DispatchTest, ARefusalSkipsTheHandlerAndTheReplyCallback) {
    screen.request(TestRequest{}, note("reply"),
                   {.onError = [this](const auto&) { calls.push_back("refused"); }, .onFailure = note("failed")});
    receive(std::make_shared<VTProtocol::ErrorResponse>("Test", "test", Json::Value()));
    // The general error handler comes first, then the request's own onError, then onFailure.
    // Neither "handler" nor "reply" may appear.
    EXPECT_THAT(calls, ElementsAre("error handler", "refused", "failed"));
    EXPECT_FALSE(busy());
}

TEST_F(DispatchTest, AHandlerMayDestroyTheListener) {
    auto doomed = std::make_unique<Subscriber>();
    doomed->request(TestRequest{}, note("reply"));
    // Replaces the note, so "handler" is not expected below. The listener dies while its own reply
    // is being dispatched, and its callback must not be reached afterwards.
    duringHandler = [&] { doomed.reset(); };
    receive();
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_FALSE(busy());
}

TEST_F(DispatchTest, LeavingTheStageEndsTheWaitAndTheOverlay) {
    auto* panel = addWidget<GameWidget>();
    panel->request(TestRequest{}, note("reply"), {.onFailure = note("failed")});
    ASSERT_TRUE(busy());
    panel->removeFromParent();
    EXPECT_FALSE(busy());
    receive();
    // Leaving is not a failure: neither "reply" nor "failed" is heard, while the handler still
    // gets the message.
    EXPECT_THAT(calls, ElementsAre("handler"));
}

TEST_F(DispatchTest, OnlyABusyWaitTimesOutAndItEndsAllWaits) {
    screen.listen<LogicTriggerEvent::RequestTimedOut>(
        [this](const std::string& type, const std::string& action) { calls.push_back(type + "/" + action); });
    // Its time-out is never looked at: a wait in the background lasts for as long as the connection.
    screen.request(TestRequest{}, note("reply"),
                   {.busy = false, .timeoutMillis = 1'000, .onFailure = note("quiet failed")});
    advance(30);
    screen.request(TestRequest{}, note("reply"), {.onFailure = note("busy failed")});
    // The busy wait is 19 seconds old here and 21.1 after the next advance, so its default
    // time-out must fall between the two.
    advance(19);
    EXPECT_THAT(calls, ElementsAre());
    advance(2.1f);
    receive();
    // The waits fail in the order they were made, the quiet one included, and the event follows
    // them. The late reply then reaches only the handler.
    EXPECT_THAT(calls, ElementsAre("quiet failed", "busy failed", "Test/test", "handler"));
    EXPECT_FALSE(busy());
}

TEST_F(DispatchTest, ConnectionReportsBecomeEventsOneKindAFrame) {
    using enum NetControlEvent;
    screen.listen<LogicTriggerEvent::NetConnecting>(note("connecting"));
    screen.listen<LogicTriggerEvent::NetConnected>(note("connected"));
    screen.listen<LogicTriggerEvent::NetClosed>(
        [this](NetCloseReason reason) { calls.push_back("closed " + std::to_string(static_cast<int>(reason))); });
    // A normal close after a duplicate login's close is reported as normal, with no connect between them.
    for (const auto event : {Connecting, Connecting, Connected, DuplicateLogin, Closed, ClosedNormally, Closed,
                             Connecting, Closed, Connecting, ClosedNormally, Closed}) {
        GameController::getInstance().pushNetControlEvent(event);
    }
    step();
    EXPECT_THAT(calls, ElementsAre("connecting"));
    step(10);
    // Twelve reports make eight events. The two Connecting fold into one, and a Closed that
    // follows DuplicateLogin or ClosedNormally folds into it, giving 1 or 2; a Closed by itself
    // gives 0.
    EXPECT_THAT(calls, ElementsAre("connecting", "connected", "closed 1", "closed 2", "connecting", "closed 0",
                                   "connecting", "closed 2"));
}

TEST_F(DispatchTest, TheEarliestOverdueWaitNamesItsTimeOutEventAndTheOthersGoWithIt) {
    using namespace LogicTriggerEvent;
    // Puts a number before each entry, so the list shows which of the five events was sent as well
    // as the request it named.
    const auto heard = [this](int event) {
        return [this, event](const std::string& type, const std::string& action) {
            calls.push_back(std::to_string(event) + " " + type + "/" + action);
        };
    };
    screen.listen<RequestTimedOut>(heard(48));
    screen.listen<DefaultServerTimedOut>(heard(49));
    screen.listen<ServerListTimedOut>(heard(50));
    screen.listen<SeasonListTimedOut>(heard(51));
    screen.listen<GroupListTimedOut>(heard(52));
    // Both waits of a pair start in the same frame with the same time-out, so only the order of
    // adding decides which one is named. The last pair shows that a server list in second place
    // doesn't choose the event.
    const std::pair<const char*, const char*> firstAndSecond[][2] = {
        {{"Http", "getDefaultServer"}, {"Test", "test"}},      {{"Http", "getServerList"}, {"Http", "getGroupList"}},
        {{"Http", "getServerListOld"}, {"Test", "test"}},      {{"Http", "getSeasonList"}, {"Test", "test"}},
        {{"Http", "getGroupList"}, {"Http", "getSeasonList"}}, {{"Http", "getServerVersion"}, {"Test", "test"}},
        {{"Test", "test"}, {"Http", "getServerList"}},
    };
    std::vector<std::string> events;
    for (const auto& pairs : firstAndSecond) {
        for (const auto& [type, action] : pairs) {
            messages().addResponseEventListener(
                {.type = type, .action = action, .showRequesting = true, .timeoutMillis = 20'000});
        }
        advance(21);
        EXPECT_EQ(messages().listenerCount(), 0u);
        EXPECT_FALSE(busy());
    }
    EXPECT_THAT(calls, ElementsAre("49 Http/getDefaultServer", "50 Http/getServerList", "50 Http/getServerListOld",
                                   "51 Http/getSeasonList", "52 Http/getGroupList", "48 Http/getServerVersion",
                                   "48 Test/test"));
}
