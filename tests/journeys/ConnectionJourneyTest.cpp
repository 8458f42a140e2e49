// The city when the world around it fails: a connection lost during an order, a second login elsewhere, a reply that
// never comes, a long time in the background, and a city taken by an enemy.

#include "app/GameController.h"
#include "app/Subscriber.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "journeys/CityTouches.h"
#include "net/transport/TransportMessage.h"
#include "protocol/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "ui/ViewController.h"

using namespace engine;
using namespace journeys;
using namespace testing;

namespace {

// The sandbox's push takes this number together with the message body, here the `invadeCity` entry
// and the count of cities that remain.
constexpr int kCityLostPush = 2009;

GameController& controller() {
    return GameController::getInstance();
}

// While no sub scene is up this answers Loading, so a wait for City, CityLost or Logon simply
// polls on through a change of scenes instead of reading a null pointer.
SubSceneType currentScene() {
    const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    return scene ? scene->getType() : SubSceneType::Loading;
}

class ConnectionJourneyTest : public CityJourneyTest {
protected:
    // Goes by the building's id and not by its kind, so that the window belongs to the very
    // building whose record the test holds, even where several of a kind stand. The extra second
    // lets the window settle before its buttons are tapped.
    void openWindowOf(int buildingId) {
        tapPlace(game, placeOfBuilding(game, buildingId));
        game.wait("BuildingFunctionDialog/BuildingInfoPanel");
        game.sleep(1);
    }
};

TEST_F(ConnectionJourneyTest, AnOrderWhoseAnswerIsLostIsShownAsTheServerKeptItAndNotSentTwice) {
    // Copied out of the store, because the id is needed after the connection has been lost and the
    // city may have been loaded anew.
    const MemBuilding house = *writableCity().getFirstBuildingInCity(BuildingKind::House);
    // Arranged before the tap, since it applies to the next such request. The order itself still
    // reaches the sandbox, which the later wait for the Upgrading state depends on.
    game.sandbox().dropAtNext("Building.upgrade");
    openWindowOf(house.id);
    game.tap("BuildingFunctionDialog/btn_upgrade");
    game.sleep(5);
    // The record is looked up afresh at each poll, and a missing one counts as not yet. The limit
    // is given as 60 because the game first has to notice the loss and fetch the city again.
    game.waitUntil(
        "the upgrade as the server has it",
        [&] {
            const MemBuilding* shown = writableCity().getBuilding(house.id);
            return shown && shown->state == BuildingState::Upgrading;
        },
        60);
    // A single request in the sandbox's log shows that the state was fetched from the server and
    // did not come from ordering the upgrade a second time.
    EXPECT_EQ(game.sandbox().requests("Building.upgrade").size(), 1u);
    // The ground shows the site that the server has.
    game.sleep(1);
    // The place is searched again by the building's id, since the ground shown now need not be the
    // one that was tapped before the loss.
    const BaseBuilding* site = cityGround(game).slotAt(placeOfBuilding(game, house.id))->getBaseBuilding();
    ASSERT_NE(site, nullptr);
    ASSERT_NE(site->countdownLabel(), nullptr);
    EXPECT_TRUE(site->countdownLabel()->isVisible());
}

TEST_F(ConnectionJourneyTest, ALoginElsewhereIsTakenBackOnceAndThenLeftToThePlayer) {
    // The server hangs up; the game tries once by itself, and the city comes back.
    game.sandbox().duplicateLogin();
    // The loss has to be seen first. Without this step the next wait could be met at once by the
    // old connection, and the test would pass without any reconnection.
    game.waitUntil("the connection lost", [] { return controller().getNetState() != NetState::Connected; });
    game.waitUntil("the city again",
                   [] { return controller().getNetState() == NetState::Connected && controller().isOnline(); });
    game.waitUntil("the city scene again", [] { return currentScene() == SubSceneType::City; });
    game.sleep(2);
    // With the city back and no panel on screen, the return happened without asking the player.
    EXPECT_FALSE(game.isShown("ConnectAbortPanel"));

    // Soon after, the game does not fight the other device, but asks.
    game.sandbox().duplicateLogin();
    game.wait("ConnectAbortPanel");
    // Nothing is tapped for five seconds, so that a reconnection made by the game itself would
    // show in the state checked next.
    game.sleep(5);
    EXPECT_NE(controller().getNetState(), NetState::Connected);
    game.tap("ConnectAbortPanel/btn_retry");
    game.waitUntil("the city again", [] { return controller().isOnline(); });
}

/// The developed city before it is launched.
class SilentServerJourneyTest : public JourneyTest {};

// Two waits overlap here. The swallowed request is already open when the login ends; about 12
// seconds later a second request starts, whose answer is held back for another 12. The second
// therefore waits from about second 12 to second 24, and the test watches on until about second
// 60, so that a late timeout or login would still be caught.
TEST_F(SilentServerJourneyTest, ABackgroundRequestLeftUnansweredNeitherReconnectsNorEndsAnotherWait) {
    game.sandbox().swallowNext("Event.getLoginShowInfo");
    game.launchAndLogIn();
    ASSERT_EQ(game.sandbox().requests("Event.getLoginShowInfo").size(), 1u);
    // Counts the requests of type User whose action begins with "login", over the whole log of the
    // sandbox. The figure includes the first login, so only a comparison of two counts tells of a
    // new one.
    const auto logins = [this] {
        return std::ranges::count_if(game.sandbox().requests(), [](const Json::Value& request) {
            return request["type"].asString() == "User" && request["action"].asString().starts_with("login");
        });
    };
    const auto loggedIn = logins();
    // Were no login recognised at all, the comparison at the end would be zero against zero and
    // prove nothing.
    ASSERT_GT(loggedIn, 0);
    std::vector<std::string> timedOut;
    // Declared after the list that its listener fills by reference, and so destroyed before it.
    Subscriber screen;
    screen.listen<LogicTriggerEvent::RequestTimedOut>(
        [&timedOut](const std::string& type, const std::string& action) { timedOut.push_back(type + "/" + action); });

    // Another screen's wait, behind the busy overlay, goes on over the moment at which the background request has
    // waited for as long as a busy wait may.
    game.sleep(12);
    bool answered = false;
    bool dropped = false;
    game.sandbox().delayNext("City.getCityList", std::chrono::seconds(12));
    screen.request(VTProtocol::City::GetCityListRequest{}, [&answered] { answered = true; },
                   {.onFailure = [&dropped] { dropped = true; }});
    game.sleep(48);

    // The two flags are set by different callbacks, success and failure, so together they show
    // that the delayed request ended by its answer and was not given up.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(dropped);
    EXPECT_THAT(timedOut, IsEmpty());
    EXPECT_EQ(logins(), loggedIn) << "the game logged in again";
    EXPECT_TRUE(controller().isOnline());
}

TEST_F(ConnectionJourneyTest, AfterLongInTheBackgroundTheCityHasMovedOn) {
    const MemBuilding market = *writableCity().getFirstBuildingInCity(BuildingKind::Market);
    // The upgrade must be under way before the game is sent off, as the test expects exactly one
    // level more than in this earlier copy.
    ASSERT_EQ(market.state, BuildingState::Upgrading);
    game.background(60 * 60);
    game.sleep(5);
    game.waitUntil("the market finished", [&] {
        const MemBuilding* shown = writableCity().getBuilding(market.id);
        return shown && shown->state == BuildingState::Idle && shown->level == market.level + 1;
    });
}

TEST_F(ConnectionJourneyTest, TheLastCityLostLeadsBackToTheGate) {
    Json::Value push;
    push["invadeCity"]["cid"] = writableCity().getCurrentCityId();
    push["invadeCity"]["name"] = writableCity().city.name;
    // No city remains, which is what makes this loss end at the gate.
    push["remainCityCount"] = 0;
    game.sandbox().push(kCityLostPush, push);
    game.waitUntil("the lost city", [] { return currentScene() == SubSceneType::CityLost; });
    game.tap("SceneCityLost/btn_confirm");
    game.waitUntil("the gate", [] { return currentScene() == SubSceneType::Logon; });
}

struct NewcomerConnectionJourneyTest : JourneyTest {
    // Starts with a new player in place of the developed city, because the form for creating a
    // lord is what this test sends.
    NewcomerConnectionJourneyTest() : JourneyTest(sandbox::Start::New) {}
};

TEST_F(NewcomerConnectionJourneyTest, AReplyTooLargeToReadIsDroppedAndTheConnectionStaysUp) {
    game.launchAndLogIn();
    journeys::fillTheLordsForm(game);

    Json::Value huge;
    // The padding alone is one character over the limit, so the reply exceeds it whatever the JSON
    // around it adds.
    huge["padding"] = std::string(TransportMessage::kLongestInflatedText + 1, 'x');
    game.sandbox().answerNext("User.createRole", huge);
    // Counted before the tap and compared afterwards, so that a toast already on screen is not
    // taken for a message about the dropped reply.
    const std::size_t toasts = toastTexts().size();
    game.tap("SceneCreateRole/TextButtonConfirm");
    game.sleep(1);
    EXPECT_TRUE(controller().isOnline());
    EXPECT_EQ(toastTexts().size(), toasts) << "nothing is told";
    EXPECT_FALSE(game.find<Button>("SceneCreateRole/TextButtonConfirm").isTouchEnabled()) << "the form still waits";
    EXPECT_EQ(currentScene(), SubSceneType::CreateRole);
}

}  // namespace
