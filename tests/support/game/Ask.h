#pragma once

#include <optional>

#include "app/Subscriber.h"
#include "support/game/GameDriver.h"

/// Sends a request from the running client, as a screen would, and returns its reply once the handlers have applied
/// it. A refusal or a lost reply fails the step.
template <VTProtocol::AnsweredRequest Request>
VTProtocol::ReplyOf<Request> ask(GameDriver& game, const Request& request) {
    using Reply = VTProtocol::ReplyOf<Request>;
    Subscriber waiting;
    std::optional<Reply> reply;
    bool failed = false;
    waiting.request(request, [&](const Reply& received) { reply = received; },
                    {.busy = false, .onFailure = [&] { failed = true; }});
    game.waitUntil(Reply::kAction, [&] { return reply || failed; });
    if (!reply) game.fail(std::string("The server did not answer ") + std::string(Reply::kAction));
    return *reply;
}
