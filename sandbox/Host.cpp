/*
 * Runs the sandbox game server: one thread polls the sockets and calls `pump`, which moves the
 * game world on, answers the clients' requests and writes what is queued. A request passes from
 * `serve`, which applies any arranged mishap, to `carryOut`, which changes the realm and saves it,
 * and its reply leaves through `send`, which translates and records it. When a request's change
 * cannot be saved, the realm is put back and the player is told. HTTP requests enter through
 * `serveWeb` and share the same realm and lock. The mutex is not recursive, so `pump` and its
 * helpers expect it held and must not take it.
 */
#include "sandbox/Host.h"

#include <chrono>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <poll.h>

#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Bots.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Market.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Tasks.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/replies/Dispatch.h"
#include "sandbox/replies/Web.h"

namespace sandbox {
namespace {

/// How often the loop looks at the clock when no socket wakes it.
constexpr int kTickMillis = 25;
constexpr std::size_t kRecordedRequests = 4096;
constexpr std::size_t kRecordedReplies = 4096;
/// The length of text that the replies kept add up to at most, beside the last: a long journey over the map sends big
/// replies by the hundred, which would otherwise all be kept.
constexpr std::size_t kRecordedReplyBytes = 1 << 20;
constexpr const char* kNotSavedText =
    "The server cannot save your progress just now, so this was not done. Try again later.";

}  // namespace

// `loadRealm` runs while `listener_` is being built and fills `realm` from `stateFile_`, so both
// must stay declared before `listener_` in the class.
Host::Host(Options chosen)
    : options(std::move(chosen)),
      stateFile_(options.stateFolder),
      listener_(options.address, options.gamePort, loadRealm()),
      web_(options.address, options.httpPort, [this](const WebRequest& request) { return serveWeb(request); }) {
    const std::lock_guard lock(mutex);
    // The port really taken is stored in the realm, so that a later start can ask for the same
    // one.
    realm.gamePort = gamePort();
    // Started last, when all that `run` uses exists; its first `pump` waits until this constructor
    // releases the lock.
    thread_ = std::thread([this] { run(); });
}

Host::~Host() {
    // The flag is set before the join, or the loop would never end; the join keeps the members
    // alive until the thread has finished with them.
    stopping_ = true;
    listener_.stop();
    thread_.join();
}

/// Returns the game port of the last run.
std::uint16_t Host::loadRealm() {
    stateFile_.load([this](const Json::Value& saved) { realm = readRealm(saved); });
    completeRealm(realm, now());
    return static_cast<std::uint16_t>(realm.gamePort);
}

// When `isKept` is false nothing is written and the result is still true. A failure stays in
// `saveFails_`, which makes the next `carryOut` take a copy to compare with.
bool Host::save() {
    // A damaged file that could not be moved is never written over: the realm lives in memory, as its players are told.
    if (stateFile_.isBlocked()) return true;
    saveFails_ = stateFile_.isKept() && !stateFile_.save(toJson(realm));
    return !saveFails_;
}

// Replaces the whole realm, so pointers and references to players taken earlier must not be used
// afterwards. With nothing kept, it starts from an empty realm.
void Host::takeBackUnsaved() {
    const auto kept = stateFile_.kept();
    Realm restored = kept ? readRealm(*kept) : Realm{};
    completeRealm(restored, now());
    // The port and the connected players belong to this run and not to the saved state, so they
    // are carried over.
    restored.gamePort = gamePort();
    restored.connected = std::move(realm.connected);
    realm = std::move(restored);
}

std::string Host::webUrl(const std::string& address) const {
    return fmt::format("http://{}:{}", address, httpPort());
}

std::int64_t Host::nowMillis() const {
    using namespace std::chrono;
    // The offset is added to either clock, so advancing the time also works with a clock passed in
    // the options.
    if (options.clock) return options.clock() + clockOffsetMillis;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + clockOffsetMillis;
}

void Host::run() {
    while (!stopping_) {
        // What waits unread would wake the poll at once, again and again.
        if (servesOnlyWhenAsked) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kTickMillis));
            continue;
        }
        std::vector<pollfd> sockets{{listener_.descriptor(), POLLIN, 0}};
        {
            // The lock is released before the poll, so that other threads need not wait out the
            // tick. The poll only ends the wait: `pump` tries every connection, whichever socket
            // was ready.
            const std::lock_guard lock(mutex);
            pump();
            for (const Client& client : clients) sockets.push_back({client.connection.descriptor(), POLLIN, 0});
        }
        ::poll(sockets.data(), sockets.size(), kTickMillis);
    }
}

void Host::pump() {
    while (Descriptor socket = listener_.accept()) {
        Client& client = clients.emplace_back(Client{{std::move(socket), options.transportKey}});
        // Built from the address that this client reached, so that the links it is given lead back
        // the same way.
        client.session.webUrl = webUrl(client.connection.localAddress());
    }
    // Each step is run into a variable of its own, because a chain of `||` would skip those after
    // the first that returned true.
    const bool botsActed = takeBotTurns(realm, now(), switches.botPaceSeconds);
    const bool botsRaided = raidPlayers(realm, now(), switches.botRaidSeconds);
    const bool monstersBack = bringBackMonsters(realm, now());
    const bool warsEntered = enterWars(realm.players, now());
    const bool marchesSettled = settleArrivals(realm, now());
    const bool battlesMoved = runLiveBattles(realm, now());
    // The players of other servers march on the cross-server map at the bots' pace.
    const bool marchesTold = switches.botPaceSeconds > 0 && cross::tellNewMarches(realm, now());
    const bool warMoved = war::runWar(realm, now());
    // `settleTrades` stands first in the condition, so it runs every time. One save then covers
    // all the steps.
    if (settleTrades(realm, now()) || botsActed || botsRaided || monstersBack || warsEntered || marchesSettled ||
        battlesMoved || marchesTold || warMoved)
        save();
    for (Client& client : clients) {
        if (switches.maintenance) client.connection.reset();
        sendPushes(client);
        while (const auto request = client.connection.receive()) serve(client, *request);
    }
    // Writing waits for a second pass, because serving one client can queue a message for another,
    // as `displace` does.
    for (Client& client : clients) {
        const std::uint64_t written = client.connection.flush(nowMillis());
        traffic.sent += written;
        client.traffic.sent += written;
        // Once set, the mark stays, even when `displace` puts the uid back to 0.
        client.isLeftOut = client.isLeftOut || leftOutUids.contains(client.session.uid);
    }
    clients.remove_if([this](const Client& client) {
        if (client.connection.isOpen()) return false;
        if (client.isLeftOut) {
            // `traffic` still includes the frames of a closed connection, so its share is kept
            // here for `countedTraffic` to subtract.
            leftOutGone.received += client.traffic.received;
            leftOutGone.sent += client.traffic.sent;
        }
        return true;
    });
    traffic.connections = static_cast<int>(clients.size());
    realm.connected.clear();
    for (const Client& client : clients) {
        if (client.session.uid != 0) realm.connected.insert(client.session.uid);
    }
}

// Takes the closed and then the open left-out connections off the totals: 10 frames received, less
// 3 from closed ones and 2 from open ones, gives 5. Only open ones lower `connections`, which
// `pump` sets from the open clients.
Server::Traffic Host::countedTraffic() {
    Server::Traffic counted = traffic;
    counted.received -= leftOutGone.received;
    counted.sent -= leftOutGone.sent;
    for (const Client& client : clients) {
        if (!client.isLeftOut) continue;
        counted.received -= client.traffic.received;
        counted.sent -= client.traffic.sent;
        --counted.connections;
    }
    return counted;
}

void Host::serve(Client& client, const Json::Value& request) {
    ++traffic.received;
    ++client.traffic.received;
    record(request);
    // A login to a server closed for maintenance is cut off, as the realm's own connections are.
    const std::string& closed = switches.maintenanceServerId;
    // This check comes before `takeMishap`, so a login cut off here does not use up an arranged
    // mishap.
    if (!closed.empty() && request["type"] == "User" && request["serverId"].isString() &&
        request["serverId"].asString() == closed) {
        return client.connection.reset();
    }
    const Mishap mishap = takeMishap(pairOf(request));
    // A mishap with a body replaces the work; with the other kinds the request is carried out and
    // saved, and only its answer is held, withheld or cut off.
    const Json::Value reply = mishap.body ? replyTo(request, *mishap.body, mishap.code) : carryOut(client, request);
    if (mishap.drop) return client.connection.close();
    // A due time of 0 means no delay. At 5,000 ms on the server's clock, a delay of 2,000 makes
    // the reply due at 7,000.
    if (!mishap.swallow) send(client, reply, mishap.delayMillis > 0 ? nowMillis() + mishap.delayMillis : 0);
    sendPushes(client);
}

Json::Value Host::carryOut(Client& client, const Json::Value& request) {
    // A login changes the session, so a copy is kept to undo that along with the realm.
    const Session sessionBefore = client.session;
    const int uidBefore = client.session.uid;
    Call call{request, client.session, realm, switches, options.start, now()};
    // The player is brought up to the present before the copy below is taken, so that the mere
    // passing of time does not count as a change made by the request.
    if (Player* player = realm.find(uidBefore)) {
        catchUp(*player, call.now);
        landBossBlows(realm, *player, call.now);
        settleArrivals(realm, call.now);
    }
    // Once the state cannot be written, a request that changes nothing is answered all the same. Before the first
    // failure nothing is set aside for the comparison, which would cost each request as much as a save.
    const std::optional<Json::Value> before = saveFails_ ? std::optional(toJson(realm)) : std::nullopt;
    Json::Value reply = answer(call);
    // What cannot be kept is not done: the player is told, and nothing that he saw succeed is lost at a restart.
    if (!save() && (!before || toJson(realm) != *before)) {
        takeBackUnsaved();
        client.session = sessionBefore;
        return replyTo(request, object({{"msg", kNotSavedText}}), static_cast<int>(Code::NotSaved));
    }
    if (client.session.uid != uidBefore) {
        realm.connected.insert(client.session.uid);
        // A new login starts level with the present: finished tasks are not announced again, and
        // earlier chat lines are not sent as new.
        client.finishedTasks = finishedTaskCount(call.player());
        client.heardChat = realm.parts.chat.lastId;
        for (Client& other : clients) {
            if (&other != &client && other.session.uid == client.session.uid) displace(other);
        }
    }
    return reply;
}

// Mishaps of a pair are used up one per request, in the order arranged. An emptied queue stays in
// the map, hence the check for both cases; the default result changes nothing.
Host::Mishap Host::takeMishap(const std::string& pair) {
    const auto arranged = mishaps.find(pair);
    if (arranged == mishaps.end() || arranged->second.empty()) return {};
    Mishap next = std::move(arranged->second.front());
    arranged->second.pop_front();
    return next;
}

void Host::sendPushes(Client& client) {
    Player* player = realm.find(client.session.uid);
    // On a vacation the function returns before the queue is emptied, so the pushes wait in the
    // player.
    if (!player || player->isOnVacation()) return;
    if (player->now < now()) catchUp(*player, now());
    landBossBlows(realm, *player, now());
    // The exchange stores the new count while comparing the old one, so a change from 3 to 4 is
    // announced once.
    if (const int finished = finishedTaskCount(*player); finished != std::exchange(client.finishedTasks, finished)) {
        push(*player, Push::TasksFinished, object({{"taskComplete", finished}}));
    }
    // The queue is emptied as it is read, so that each message goes out once.
    for (const Json::Value& message : std::exchange(player->pushes, {})) send(client, message);
    const int heard = std::exchange(client.heardChat, realm.parts.chat.lastId);
    for (const Json::Value& line : linesHeardBy(realm, *player, heard)) send(client, line);
}

void Host::send(Client& client, const Json::Value& message, std::int64_t dueMillis) {
    if (client.session.language != Language::English) {
        // Translation alters the message in place, so it works on a copy.
        Json::Value worded = message;
        translate(worded, client.session.language);
        return keepReply(client.connection.send(worded, dueMillis));
    }
    keepReply(client.connection.send(message, dueMillis));
}

// Drops the oldest texts until both limits hold, but never the newest. Texts of 600,000 and
// 500,000 exceed 1,048,576 together, so the first goes.
void Host::keepReply(std::string sent) {
    repliesSize += replies.emplace_back(std::move(sent)).size();
    while (replies.size() > 1 && (replies.size() > kRecordedReplies || repliesSize > kRecordedReplyBytes)) {
        repliesSize -= replies.front().size();
        replies.pop_front();
    }
}

void Host::displace(Client& client) {
    client.connection.send(object({{"type", "User"}, {"action", "duplicateLogin"}, {"ret", 0}}));
    client.connection.closeWhenWritten();
    // With uid 0 the old connection no longer finds the player, so it cannot take pushes meant for
    // the new one.
    client.session.uid = 0;
}

// Takes the request by value: the caller's own still needs its password for the login.
void Host::record(Json::Value request) {
    request.removeMember("password");
    requests.push_back(std::move(request));
    if (requests.size() > kRecordedRequests) requests.pop_front();
}

WebReply Host::serveWeb(const WebRequest& request) {
    const std::lock_guard lock(mutex);
    // Recorded before the switch is checked, so requests refused with 503 are listed too.
    record(with(request.parameters, {{"type", "Http"}, {"action", request.path}}));
    if (!switches.httpAvailable) return {"The service is not available.", "text/plain", 503};
    // A file set by `Server::serveFile` wins over the server's own answer for the same path.
    if (const auto file = files.find(request.path); file != files.end()) return file->second;
    return answerWeb(request, realm, switches);
}

}  // namespace sandbox
