/*
 * Routes a request by its "type.action" pair to a reply function and puts the outcome in the
 * request's envelope. answer copies the player first; serve then finds the pair in a table built
 * once, checks access and runs the function. When anything is thrown, the copy is put back. Only
 * the requesting player is restored, so a reply function must finish its checks before it changes
 * other parts of the realm.
 */
#include "sandbox/replies/Dispatch.h"

#include <map>
#include <optional>

#include <spdlog/spdlog.h>

namespace sandbox {

// The list is included twice: here each entry declares its function, in listReplies it adds that
// function's replies.
#define SANDBOX_NAMESPACE(Name) Replies repliesOf##Name();
#define SANDBOX_NAMESPACE_PART(Type, Name) Replies repliesOf##Name();
#include "sandbox/replies/Namespaces.inc"
#undef SANDBOX_NAMESPACE
#undef SANDBOX_NAMESPACE_PART

namespace {

std::map<std::string, Reply> listReplies() {
    std::map<std::string, Reply> all;
    const auto add = [&](const std::string& type, const Replies& replies) {
        // emplace keeps the first entry of a pair, so among parts of one type the earlier one
        // wins.
        for (const Reply& reply : replies) all.emplace(type + '.' + reply.action, reply);
    };
#define SANDBOX_NAMESPACE(Name) add(#Name, repliesOf##Name());
#define SANDBOX_NAMESPACE_PART(Type, Name) add(#Type, repliesOf##Name());
#include "sandbox/replies/Namespaces.inc"
#undef SANDBOX_NAMESPACE
#undef SANDBOX_NAMESPACE_PART
    return all;
}

void checkAccess(const Call& call, Access access) {
    // The levels build on each other: Account needs a player, further levels also a named lord not
    // on vacation, and Lord a city too.
    if (access == Access::Anyone) return;
    const Player& player = call.player();
    if (access == Access::Account) return;
    require(!player.isOnVacation(), Code::NotAllowed, "You are on vacation.");
    require(player.hasRole(), Code::NotAllowed, "Name your lord first.");
    if (access == Access::Lord) call.city();
}

const std::map<std::string, Reply>& replies() {
    static const auto all = listReplies();
    return all;
}

Json::Value serve(Call& call) {
    const std::string pair = pairOf(call.request);
    const auto found = replies().find(pair);
    if (found == replies().end()) {
        spdlog::warn("The sandbox does not serve {}", pair);
        throw Refusal(Code::NotServed, fmt::format("The sandbox does not serve {}.", pair));
    }
    checkAccess(call, found->second.access);
    return found->second.make(call);
}

}  // namespace

std::string pairOf(const Json::Value& request) {
    return request["type"].asString() + '.' + request["action"].asString();
}

bool serves(const std::string& pair) {
    return replies().contains(pair);
}

Json::Value replyTo(const Json::Value& request, Json::Value body, int code) {
    return with(std::move(body), {{"type", request["type"]}, {"action", request["action"]}, {"ret", code}});
}

Json::Value answer(Call& call) {
    Player* player = call.realm.find(call.session.uid);
    const std::optional<Player> before = player ? std::optional(*player) : std::nullopt;
    const auto refuse = [&](const Refusal& refusal) {
        // Without a player there is no copy to read.
        if (player) *player = *before;
        return replyTo(call.request, with(refusal.extra, {{"msg", refusal.what()}}), static_cast<int>(refusal.code));
    };
    try {
        return replyTo(call.request, serve(call));
    } catch (const Refusal& refusal) {
        return refuse(refusal);
    } catch (const std::exception& error) {
        spdlog::error("The sandbox failed on {}: {}", pairOf(call.request), error.what());
        return refuse({Code::BadRequest, "The server could not carry that out."});
    }
}

}  // namespace sandbox
