#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/events/LogicMessageController.h"
#include "engine/base/Lifetime.h"
#include "protocol/ErrorResponse.h"
#include "protocol/OutgoingMessage.h"

/// What keeps a button that spends from taking another tap before its request has been answered, so that a double tap
/// buys once: a hold lasts until the answer and at least `kLeastSeconds`, since a near server answers between the two
/// taps. A request that names it is not sent while it is held, and holds it until its reply, or until no reply will
/// come; a purchase that goes out another way takes and releases it itself. A hold that nothing ends lapses after as
/// long as a busy wait lasts. It belongs to the subscriber that sends, whose end ends the wait too. Game time, which
/// runs with the frames.
class SpendHold {
public:
    static constexpr double kLeastSeconds = 0.5;
    static constexpr double kLapseSeconds = 20;

    /// False while held; otherwise holds, and the spending may go ahead.
    bool take();
    void release() { released_ = true; }
    bool isHeld() const;

private:
    std::optional<double> since_;
    bool released_ = false;
};

/// How to wait for a reply. Refusals have been shown to the player already, so most waits need none of this.
struct ReplyOptions {
    /// Whether the busy overlay blocks the screen meanwhile.
    bool busy = true;
    /// How long the overlay waits. A wait without it lasts for as long as the connection, so a button that must come
    /// back after silence keeps a timer of its own.
    int64_t timeoutMillis = 20'000;
    /// The server refused.
    std::function<void(const VTProtocol::ErrorResponse&)> onError;
    /// No reply will come, for whatever reason: a refusal (after `onError`), a time-out or a new connection.
    std::function<void()> onFailure;
    /// The hold of the button that spends; see `SpendHold`.
    SpendHold* hold = nullptr;
};

/// Sends a request whose reply only the handlers need.
void sendRequest(const OutgoingMessage& request);

/// Hears events and waits for replies, and stops both when it is destroyed. Nodes have it through `GameNode`; any
/// other class derives from it or holds one.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber() { stopAwaitingReplies(); }

    /// `listener` takes all of the event's values, or none.
    template <class Event, class Listener>
    void listen(Listener listener) {
        LogicMessageController::getInstance().regTrigger<Event>(events_.watch(), &listening_,
                                                                Event::adapt(std::move(listener)));
    }

    /// One listener without values for several events.
    template <class... Events, class Listener>
    void listenToAll(const Listener& listener) {
        (listen<Events>(listener), ...);
    }

    /// Sends a request and calls `onReply`, with the reply or with nothing, once the handlers have applied it.
    template <VTProtocol::AnsweredRequest Request, class OnReply>
    void request(const Request& message, OnReply onReply, ReplyOptions options = {}) {
        if (options.hold && !options.hold->take()) return;
        sendRequest(message);
        await<VTProtocol::ReplyOf<Request>>(std::move(onReply), std::move(options));
    }

    /// Waits for the reply to a request that went out another way, such as over HTTP.
    template <class Reply, class OnReply>
    void await(OnReply onReply, ReplyOptions options = {}) {
        const auto deliver = [onReply = std::move(onReply)](const AppMessage& message) mutable {
            if constexpr (std::is_invocable_v<OnReply&>) {
                onReply();
            } else if (const auto* reply = message.as<Reply>()) {
                onReply(*reply);
            }
        };
        awaitMessage(Reply::kType, Reply::kAction, deliver, std::move(options));
    }

    void stopAwaitingReplies();

protected:
    /// Events pass a subscriber by while it is not listening.
    void setListening(bool listening) { listening_ = listening; }

private:
    void awaitMessage(std::string_view type, std::string_view action, std::function<void(const AppMessage&)> deliver,
                      ReplyOptions options);

    engine::Lifetime events_;
    engine::Lifetime replies_;
    bool listening_ = true;
    bool mayBeAwaiting_ = false;
};
