/*
 * Gives other threads a way to steer and inspect the running `Host`. Most functions go through
 * `change`, which takes the lock, serves what has arrived, makes the change and serves again, so
 * its effects are written before the call returns. Mishaps are only queued by `arrange` and take
 * effect when `Host::serve` meets a matching request. The lock cannot be taken twice by one
 * thread, so a function passed in here must not call back into a `Server` function that locks.
 */
#include "sandbox/Server.h"

#include <stdexcept>

#include "sandbox/Host.h"
#include "sandbox/base/Language.h"
#include "sandbox/base/Secrets.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Bots.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Dispatch.h"

namespace sandbox {
namespace {

/// Makes a change after all that has arrived is served, and writes what comes of it.
void change(Host& host, const std::function<void()>& make) {
    // The lock is held throughout, so no request slips in between the two pumps. If `make` throws,
    // the second pump is skipped and the lock is still released.
    const std::lock_guard lock(host.mutex);
    host.pump();
    make();
    host.pump();
}

void arrange(Host& host, const std::string& pair, const Host::Mishap& mishap) {
    const std::lock_guard lock(host.mutex);
    // Nothing is pumped here, so a matching request that has arrived but is still unread meets the
    // mishap.
    host.mishaps[pair].push_back(mishap);
}

}  // namespace

Server::Server(Options options) : host_(std::make_unique<Host>(std::move(options))) {}

// Defined here because destroying the `unique_ptr` needs the complete `Host`, which the header
// only declares.
Server::~Server() = default;

std::uint16_t Server::gamePort() const {
    return host_->gamePort();
}

std::uint16_t Server::httpPort() const {
    return host_->httpPort();
}

std::string Server::url(const std::string& path) const {
    return host_->webUrl(host_->options.address) + path;
}

bool Server::creditPurchase(int uid, const std::string& productId) {
    bool credited = false;
    change(*host_, [&] {
        Player* player = host_->realm.find(uid);
        // Without a player the product is not looked up, and without both nothing is delivered.
        credited = player && isStoreProduct(productId);
        if (credited) sandbox::push(*player, Push::Purchase, deliverPack(*player, productId));
        // The publisher tries again later when the purchase could not be kept.
        if (!host_->save()) {
            // This happens before the second pump, so a pack that was not kept is not announced.
            // `player` points into the replaced realm and must not be used after it.
            host_->takeBackUnsaved();
            credited = false;
        }
    });
    return credited;
}

bool Server::savesNothing() const {
    const std::lock_guard lock(host_->mutex);
    return host_->savesNothing();
}

bool Server::takeBeganAfresh() {
    const std::lock_guard lock(host_->mutex);
    return host_->takeBeganAfresh();
}

std::int64_t Server::nowMillis() const {
    const std::lock_guard lock(host_->mutex);
    return host_->nowMillis();
}

void Server::advanceClock(std::chrono::milliseconds time) {
    // Calls add up: two of 1,000 ms move the clock by 2,000. The second pump then runs what has
    // come due, delayed replies included.
    change(*host_, [&] { host_->clockOffsetMillis += time.count(); });
}

void Server::setSwitches(const Switches& switches) {
    // Replaces the whole set, so a switch that the caller leaves at its default is reset. Turning
    // on maintenance closes the open connections in the second pump.
    change(*host_, [&] { host_->switches = switches; });
}

void Server::addEmailAccount(const std::string& email, const std::string& password) {
    change(*host_, [&] {
        Player& player = host_->realm.addPlayer(randomToken(), Start::Developed, host_->now());
        player.bindings.email = email;
        player.passwordHash = hashPassword(password);
        host_->save();
    });
}

void Server::serveFile(const std::string& path, std::string bytes, int status) {
    // Serving the same path again replaces the earlier answer.
    change(*host_, [&] { host_->files[path] = {.body = std::move(bytes), .status = status}; });
}

void Server::push(int notifyType, Json::Value body) {
    change(*host_, [&] {
        // Sent straight through the connection and not `Host::send`, which keeps these messages
        // out of `replies`. Each client gets a message of its own, because translation changes it.
        for (Host::Client& client : host_->clients) {
            if (client.session.uid == 0) continue;
            // As the server's own pushes, in the client's language.
            Json::Value message = pushMessage(notifyType, body);
            translate(message, client.session.language);
            client.connection.send(message);
        }
    });
}

void Server::send(const Json::Value& message) {
    change(*host_, [&] {
        // Unlike `push`, this also reaches clients that have not logged in, and translates
        // nothing.
        for (Host::Client& client : host_->clients) client.connection.send(message);
    });
}

void Server::duplicateLogin() {
    change(*host_, [&] {
        for (Host::Client& client : host_->clients) host_->displace(client);
    });
}

void Server::dropConnections() {
    change(*host_, [&] {
        // The second pump then removes the closed clients from the list.
        for (Host::Client& client : host_->clients) client.connection.close();
    });
}

void Server::failNext(const std::string& pair, int code, Json::Value extra) {
    arrange(*host_, pair, {.body = merged(object({{"msg", "The server refuses."}}), extra), .code = code});
}

void Server::answerNext(const std::string& pair, Json::Value body) {
    arrange(*host_, pair, {.body = std::move(body)});
}

void Server::delayNext(const std::string& pair, std::chrono::milliseconds time) {
    arrange(*host_, pair, {.delayMillis = time.count()});
}

void Server::swallowNext(const std::string& pair) {
    arrange(*host_, pair, {.swallow = true});
}

void Server::dropAtNext(const std::string& pair) {
    arrange(*host_, pair, {.drop = true});
}

void Server::forgetMishaps() {
    const std::lock_guard lock(host_->mutex);
    // Requests already waiting unread are then served normally.
    host_->mishaps.clear();
}

std::vector<Json::Value> Server::requests(const std::string& pair) const {
    std::vector<Json::Value> found;
    change(*host_, [&] {
        // The first pump has already recorded what had arrived. `Host::record` keeps only the
        // latest 4,096 requests, so a long run loses its earliest ones.
        for (const Json::Value& request : host_->requests) {
            if (pair.empty() || pairOf(request) == pair) found.push_back(request);
        }
    });
    return found;
}

void Server::clearRequests() {
    change(*host_, [&] { host_->requests.clear(); });
}

std::vector<Json::Value> Server::replies() const {
    std::vector<Json::Value> sent;
    change(*host_, [&] {
        // A text that does not parse becomes null and is not skipped, so positions still match the
        // order of sending.
        for (const std::string& text : host_->replies) sent.push_back(parseJson(text).value_or(Json::Value()));
    });
    return sent;
}

Server::Traffic Server::settle() {
    // The pump and the count share one lock, so no frame is counted in between.
    const std::lock_guard lock(host_->mutex);
    host_->pump();
    return host_->countedTraffic();
}

std::unique_lock<std::mutex> Server::hold() {
    // The caller must release this before calling anything here that locks, such as `settle`, from
    // the same thread.
    return std::unique_lock(host_->mutex);
}

void Server::serveOnlyWhenAsked(bool only) {
    // Atomic and set without the lock, so it can be called while `hold` is in force.
    host_->servesOnlyWhenAsked = only;
}

Json::Value Server::playerState() {
    Json::Value state;
    change(*host_, [&] {
        if (const Player* player = host_->realm.find(host_->realm.lastLoginUid)) state = toJson(*player);
    });
    return state;
}

void Server::withPlayer(const std::function<void(Player&)>& alter) {
    change(*host_, [&] {
        Player* player = host_->realm.find(host_->realm.lastLoginUid);
        // Thrown out of `change`, so nothing is altered or saved.
        if (!player) throw std::logic_error("nobody has logged in to the sandbox");
        // Brings the player up to the present first, so that `alter` does not work on old state.
        catchUp(*player, host_->now());
        alter(*player);
        host_->save();
    });
}

void Server::leaveOutOfTraffic(int uid) {
    // A client already logged in to the account is marked by the second pump, and its whole count
    // is then subtracted, including frames from before this call.
    change(*host_, [&] { host_->leftOutUids.insert(uid); });
}

void Server::withRealm(const std::function<void(Realm&)>& alter) {
    change(*host_, [&] {
        alter(host_->realm);
        host_->save();
    });
}

Server::BotTurn Server::botTurn(const std::string& name) {
    BotTurn turn;
    change(*host_, [&] {
        Player* bot = host_->realm.findByName(name);
        // A human player of that name is refused as well, since only bots may be moved this way.
        if (!bot || !bot->bot.isBot) throw std::logic_error("the sandbox has no bot called " + name);
        const Turn taken = takeTurn(host_->realm, *bot, host_->now());
        turn = {taken.action, taken.done};
        // Saved whether or not the rules allowed the action.
        host_->save();
    });
    return turn;
}

}  // namespace sandbox
