/*
 * Plays the server's side towards the game: a JSON body is parsed, stamped with its type and
 * action, built into a message and dispatched to the handlers that the constructor registered.
 * What the game sends in answer is noted by an observer on the socket manager, which stays set for
 * the fixture's lifetime.
 */
#include "support/game/HandlerTest.h"

#include "app/GameController.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Handlers.h"
#include "net/NetMessageController.h"
#include "net/NetSocketManager.h"
#include "protocol/AppMessageFactory.h"
#include "ui/overlay/Toast.h"
#include "util/json/Parse.h"

namespace {

void deliver(std::string_view type, std::string_view action, Json::Value reply) {
    // A failed ASSERT leaves only this function, so the calling test runs on.
    ASSERT_TRUE(reply.isObject()) << "the body is no JSON object";
    reply["type"] = std::string(type);
    reply["action"] = std::string(action);
    const AppMessagePtr message = AppMessageFactory::createFromJson(std::move(reply));
    ASSERT_NE(message, nullptr) << "no message for " << type << "/" << action;
    GameController::getInstance().messages().dispatch(*message);
}

}  // namespace

HandlerTest::HandlerTest() {
    registerNetHandlers(GameController::getInstance().messages());
    NetSocketManager::getInstance().setSendObserver([this](const OutgoingMessage& request) {
        requests.push_back(fmt::format("{}/{}", request.getType(), request.getAction()));
        lastRequest = request.getObject();
    });
    writablePlayer().user = {.money = kMoney, .name = "Aldric", .uid = kUserId};
    writableCity().city = {.cid = kCityId, .name = "Highmoor", .uid = kUserId};
    writableCity().cityResource.cid = kCityId;
    writablePlayer().addCityListInfo({.cid = kCityId, .name = "Highmoor", .uid = kUserId});
}

HandlerTest::~HandlerTest() {
    // The observer captured `this`, and the singleton would otherwise go on calling into a
    // destroyed fixture.
    NetSocketManager::getInstance().setSendObserver({});
}

void HandlerTest::receive(std::string_view typeAndAction, std::string_view body) {
    const size_t slash = typeAndAction.find('/');
    // Without a slash, npos + 1 wraps to 0, and the whole string becomes both type and action.
    deliver(typeAndAction.substr(0, slash), typeAndAction.substr(slash + 1), json::parse(body).value_or(Json::Value()));
}

void HandlerTest::receivePush(int notifyType, std::string_view body) {
    Json::Value push = json::parse(body).value_or(Json::Value());
    // Indexing a null value would make it an object, and an unparsable body would then pass
    // deliver's check.
    if (push.isObject()) push["notifyType"] = notifyType;
    deliver("Notify", "Notify", std::move(push));
}

// `lastRequest` keeps its value.
void HandlerTest::forget() {
    events.clear();
    requests.clear();
    for (Toast* toast : view().toastManager().toasts()) toast->removeFromParent();
}
