#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/StringMap.h"
#include "net/BaseNetHandler.h"
#include "net/ConcurrentQueue.h"
#include "protocol/ErrorResponse.h"

/// One wait for the next message of a type and action. Screens make these through `Subscriber::request`.
struct ResponseCallBack {
    std::string type;
    std::string action;
    const void* target = nullptr;
    engine::Lifetime::Watch watch;
    /// Gets the reply, or the `ErrorResponse` that stands in for it.
    std::function<void(const AppMessage&)> callback;
    /// Called instead when a time-out or a new connection ends the wait.
    std::function<void()> onDropped;
    bool showRequesting = false;
    /// Only a wait that shows the busy overlay expires, and none does with 0: waiting in the background costs nothing,
    /// while the overlay must not stay for ever.
    int64_t timeoutMillis = 0;
    int64_t startMillis = 0;
};

/// Brings received messages to the main thread and delivers each: first to its type's handler (or the error handler),
/// so that the state is up to date, and then to the earliest listener that waits for it.
class NetMessageController {
public:
    using ErrorCallback = std::function<void(const VTProtocol::ErrorResponse&)>;

    /// The first handler of a type stays.
    void addNetHandler(BaseNetHandler handler);
    void setErrorHandler(ErrorCallback onError) { onError_ = std::move(onError); }
    /// Told true for every wait that shows the busy overlay, and false whenever none is left.
    void setBusyCallback(std::function<void(bool)> showBusy) { showBusy_ = std::move(showBusy); }

    /// Usable from any thread.
    void putMessage(AppMessagePtr message) { incoming_.put(std::move(message)); }
    /// Dispatches all that has arrived, in order.
    void checkPerFrame();
    void dispatch(const AppMessage& message);

    void addResponseEventListener(ResponseCallBack listener);
    void removeResponseEventListener(const void* target);
    void clearResponseEventListener();
    /// One overdue busy listener ends every wait, and the event bus hears which request it was.
    void checkForTimeoutResponseCallback();
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::optional<ResponseCallBack> popFirst(std::string_view type, std::string_view action);
    void applyToState(const AppMessage& message);
    void hideBusyIfIdle();

    ConcurrentQueue<AppMessagePtr> incoming_;
    std::list<ResponseCallBack> listeners_;
    engine::StringMap<BaseNetHandler> handlers_;
    ErrorCallback onError_ = [](const auto&) {};
    std::function<void(bool)> showBusy_ = [](bool) {};
};
