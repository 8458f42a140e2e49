/*
 * Sends requests and ties each wait for a reply to the life of the subscriber and, where one is
 * named, to the hold of a spending button. A wait is registered with the message controller under
 * the subscriber's address and a watch on its lifetime, so that ending the subscriber ends its
 * waits.
 */
#include "app/Subscriber.h"

#include "app/GameController.h"
#include "engine/scene/Director.h"
#include "net/NetMessageController.h"
#include "net/NetSocketManager.h"

void sendRequest(const OutgoingMessage& request) {
    NetSocketManager::getInstance().send(request);
}

bool SpendHold::take() {
    if (isHeld()) return false;
    since_ = engine::Director::get().time();
    released_ = false;
    return true;
}

bool SpendHold::isHeld() const {
    if (!since_) return false;
    const double held = engine::Director::get().time() - *since_;
    // An answer after 0.1 seconds still leaves the button held until 0.5; without an answer it
    // stays held until 20.
    return held < kLeastSeconds || (!released_ && held < kLapseSeconds);
}

void Subscriber::awaitMessage(std::string_view type, std::string_view action,
                              std::function<void(const AppMessage&)> deliver, ReplyOptions options) {
    if (SpendHold* hold = options.hold) {
        // The button takes taps again as the reply is handled, or as it fails.
        deliver = [hold, deliver = std::move(deliver)](const AppMessage& message) {
            hold->release();
            deliver(message);
        };
        options.onFailure = [hold, onFailure = std::move(options.onFailure)] {
            hold->release();
            if (onFailure) onFailure();
        };
    }
    // The options are copied after the hold was wrapped in, so a refusal frees the button through
    // `onFailure`.
    const auto callback = [deliver = std::move(deliver), options, watch = replies_.watch()](const AppMessage& message) {
        const auto* error = message.as<VTProtocol::ErrorResponse>();
        if (!error) return deliver(message);
        if (options.onError) options.onError(*error);
        // `onError` may have ended the subscriber, so the watch is asked before anything more is
        // called.
        if (options.onFailure && watch.alive()) options.onFailure();
    };
    mayBeAwaiting_ = true;
    GameController::getInstance().messages().addResponseEventListener({.type = std::string(type),
                                                                       .action = std::string(action),
                                                                       .target = this,
                                                                       .watch = replies_.watch(),
                                                                       .callback = callback,
                                                                       .onDropped = options.onFailure,
                                                                       .showRequesting = options.busy,
                                                                       .timeoutMillis = options.timeoutMillis});
}

void Subscriber::stopAwaitingReplies() {
    // Clears the flag as it reads it, so a repeated call, such as the destructor's, does nothing
    // unless a new wait has begun.
    if (!std::exchange(mayBeAwaiting_, false)) return;
    replies_.end();
    if (GameController::exists()) GameController::getInstance().messages().removeResponseEventListener(this);
}
