#include "app/Subscriber.h"

#include "app/GameController.h"
#include "net/NetMessageController.h"
#include "net/NetSocketManager.h"

void sendRequest(const OutgoingMessage& request) {
    NetSocketManager::getInstance().send(request);
}

void Subscriber::awaitMessage(std::string_view type, std::string_view action,
                              std::function<void(const AppMessage&)> deliver, ReplyOptions options) {
    const auto callback = [deliver = std::move(deliver), options, watch = replies_.watch()](const AppMessage& message) {
        const auto* error = message.as<VTProtocol::ErrorResponse>();
        if (!error) return deliver(message);
        if (options.onError) options.onError(*error);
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
    if (!std::exchange(mayBeAwaiting_, false)) return;
    replies_.end();
    if (GameController::exists()) GameController::getInstance().messages().removeResponseEventListener(this);
}
