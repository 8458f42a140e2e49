/*
 * Carries messages from the queue to the game state and then to the screens waiting for them.
 * checkPerFrame drains the queue through dispatch, which takes out the matching listener, applies
 * the message and only then calls back. A listener leaves the list by being answered, removed by
 * its target, or dropped with all the others. Each of these ways ends by checking whether the busy
 * overlay is still needed.
 */
#include "net/NetMessageController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "app/events/App.h"
#include "app/events/LogicMessageController.h"
#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "util/json/Convert.h"

namespace {

void announceTimeout(const std::string& type, const std::string& action) {
    using namespace LogicTriggerEvent;
    spdlog::warn("No reply to {}/{} in time", type, action);
    // Only HTTP requests have events of their own, and an HTTP action not listed below, such as
    // getTranslate, falls through to the general one.
    if (type != "Http") return trigger<RequestTimedOut>(type, action);
    if (action == "getDefaultServer") return trigger<DefaultServerTimedOut>(type, action);
    if (action == "getServerList" || action == "getServerListOld") return trigger<ServerListTimedOut>(type, action);
    if (action == "getSeasonList") return trigger<SeasonListTimedOut>(type, action);
    if (action == "getGroupList") return trigger<GroupListTimedOut>(type, action);
    trigger<RequestTimedOut>(type, action);
}

/// Parts of a reply are kept as JSON and read only when they are used, where a server's wrong type must not end the
/// game. False when that happened.
template <class Step>
bool survives(const AppMessage& message, Step step) {
    try {
        step();
        return true;
    } catch (const json::TypeError& error) {
        spdlog::warn("Could not read {}/{}: {}", message.getType(), message.getAction(), error.what());
        return false;
    } catch (const engine::MissingPart&) {
        return false;
    }
}

void notifyDropped(const ResponseCallBack& listener) {
    if (listener.watch.alive() && listener.onDropped) listener.onDropped();
}

}  // namespace

void NetMessageController::addNetHandler(BaseNetHandler handler) {
    // Copied out before the handler is moved, since the key must not depend on the moved object.
    std::string type(handler.getType());
    handlers_.emplace(std::move(type), std::move(handler));
}

void NetMessageController::checkPerFrame() {
    // Runs until the queue is empty, so a message put in by a handler during the loop is delivered
    // in the same frame.
    for (AppMessagePtr message; incoming_.poll(message);) dispatch(*message);
}

void NetMessageController::dispatch(const AppMessage& message) {
    // Taken out before any handler runs, so that a request made from a handler or callback with
    // the same type and action waits for the next message and not for this one.
    const auto listener = popFirst(message.getType(), message.getAction());
    const bool applied = survives(message, [&] { applyToState(message); });
    // The handler may have closed the screen that was waiting.
    if (listener && listener->watch.alive()) {
        // When the state could not be updated the callback is skipped, and the listener is told
        // that its wait was dropped. The same happens if the callback itself fails to read the
        // reply.
        if (!applied || !survives(message, [&] { listener->callback(message); })) notifyDropped(*listener);
    }
    hideBusyIfIdle();
}

void NetMessageController::applyToState(const AppMessage& message) {
    // Errors go to the error handler alone and never reach the table of their type.
    if (const auto* error = message.as<VTProtocol::ErrorResponse>()) return onError_(*error);
    if (const auto handler = handlers_.find(message.getType()); handler != handlers_.end()) {
        handler->second.dispatch(message);
    }
}

std::optional<ResponseCallBack> NetMessageController::popFirst(std::string_view type, std::string_view action) {
    const auto found = std::ranges::find_if(listeners_, [&](const ResponseCallBack& listener) {
        return listener.type == type && listener.action == action;
    });
    if (found == listeners_.end()) return std::nullopt;
    ResponseCallBack listener = std::move(*found);
    listeners_.erase(found);
    return listener;
}

void NetMessageController::addResponseEventListener(ResponseCallBack listener) {
    if (listener.showRequesting) showBusy_(true);
    // Stamped here, so the time-out counts from registration whatever the caller had filled in.
    listener.startMillis = engine::wallClockMillis();
    listeners_.push_back(std::move(listener));
}

void NetMessageController::removeResponseEventListener(const void* target) {
    // Removes every wait of this target without calling onDropped.
    listeners_.remove_if([target](const ResponseCallBack& listener) { return listener.target == target; });
    hideBusyIfIdle();
}

void NetMessageController::clearResponseEventListener() {
    // Empties the list before anyone is told, so an onDropped that makes a new request adds to a
    // fresh list. Hiding the overlay first likewise keeps it from covering up what such a request
    // shows.
    const auto dropped = std::exchange(listeners_, {});
    hideBusyIfIdle();
    for (const auto& listener : dropped) notifyDropped(listener);
}

void NetMessageController::checkForTimeoutResponseCallback() {
    const int64_t now = engine::wallClockMillis();
    const auto overdue = std::ranges::find_if(listeners_, [now](const ResponseCallBack& listener) {
        return listener.showRequesting && listener.timeoutMillis > 0 &&
               now - listener.startMillis >= listener.timeoutMillis;
    });
    if (overdue == listeners_.end()) return;
    // Copied because the next call destroys the listener they belong to.
    const std::string type = overdue->type;
    const std::string action = overdue->action;
    clearResponseEventListener();
    announceTimeout(type, action);
}

void NetMessageController::hideBusyIfIdle() {
    if (std::ranges::none_of(listeners_, &ResponseCallBack::showRequesting)) showBusy_(false);
}
