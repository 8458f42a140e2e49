/// A local stand-in for the game server and the HTTP services beside it (docs/sandbox.md). It serves from its own
/// threads for as long as it lives, and every function may be called from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

#include "sandbox/Options.h"

namespace sandbox {

class Host;
class Player;
struct Realm;

class Server {
public:
    /// Throws std::runtime_error when it cannot listen.
    explicit Server(Options options = {});
    ~Server();

    std::uint16_t gamePort() const;
    /// The server-list service is under "/vtserver" on this port.
    std::uint16_t httpPort() const;
    /// The address of a page or served file: `url("/files/a.zip")`.
    std::string url(const std::string& path) const;

    /// Stands in for the publisher, who tells the server of a purchase without the client: the player gets the pack
    /// and a push. False when there is no such player or product, or when the purchase could not be saved.
    bool creditPurchase(int uid, const std::string& productId);
    /// Whether the saved state was damaged at the start and set aside, so that the realm began afresh: true the first
    /// time that it is asked, for whoever tells the player.
    bool takeBeganAfresh();
    /// Whether that damaged state could not be moved either, so that nothing is saved this run.
    bool savesNothing() const;

    // The rest is for tests.

    /// The server's time, in milliseconds since 1970.
    std::int64_t nowMillis() const;
    void advanceClock(std::chrono::milliseconds time);

    void setSwitches(const Switches& switches);
    /// Makes an account with a developed city that this address and password log in to.
    void addEmailAccount(const std::string& email, const std::string& password);
    /// Answers GET `path` with these bytes from now on.
    void serveFile(const std::string& path, std::string bytes, int status = 200);

    /// Sends a push to every client that is logged in.
    void push(int notifyType, Json::Value body = {});
    /// Sends any message, as it is, to every client.
    void send(const Json::Value& message);
    /// Tells the clients that their account has logged in elsewhere, and hangs up.
    void duplicateLogin();
    void dropConnections();

    // Each of these affects one request of a pair, named as in "Building.upgrade"; several wait their turn.

    /// Refuses the request without carrying it out. `extra` adds keys to the error reply.
    void failNext(const std::string& pair, int code, Json::Value extra = {});
    /// Answers with this body without carrying the request out.
    void answerNext(const std::string& pair, Json::Value body);
    /// Carries the request out, and holds its reply and all later ones for this long on the server's clock.
    void delayNext(const std::string& pair, std::chrono::milliseconds time);
    /// Carries the request out and never answers.
    void swallowNext(const std::string& pair);
    /// Carries the request out and drops the connection in place of the answer.
    void dropAtNext(const std::string& pair);
    /// Forgets every mishap arranged that has not happened yet.
    void forgetMishaps();

    /// The requests received so far, oldest first and without their passwords: all, or those of one pair. An HTTP
    /// request has the type "Http", its path as the action, and its parameters.
    std::vector<Json::Value> requests(const std::string& pair = {}) const;
    void clearRequests();
    /// The replies and pushes sent so far, oldest first and with their envelopes; not those of `push` and `send`.
    std::vector<Json::Value> replies() const;

    /// Frames on the game socket since the start, over all connections.
    struct Traffic {
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        int connections = 0;
    };
    /// Returns once all that has reached the server's sockets is answered and written (delayed replies only when they
    /// are due). A client that has written `received` frames and read `sent` frames has nothing in flight.
    Traffic settle();
    /// While the lock is held the server serves nothing of its own accord: what arrives waits for the next `settle`.
    /// Held while a client runs a frame, it keeps the answers to that frame's requests for the next one, however fast
    /// the machine.
    [[nodiscard]] std::unique_lock<std::mutex> hold();
    /// While set, the server serves nothing of its own accord, between a client's frames either: what arrives is
    /// answered by the next `settle` or change made here, so that when a connection is cut under a request is a
    /// matter of the client's frames alone.
    void serveOnlyWhenAsked(bool only);
    /// From now on `settle` leaves out the frames of every connection that logs in to this account, from its first,
    /// so that the traffic of a client in another process does not stand in the way of the one in this process.
    void leaveOutOfTraffic(int uid);

    /// A copy of the saved state of the player who logged in last; null when nobody has.
    Json::Value playerState();
    /// Reads or alters that player (sandbox/game/Player.h). Throws std::logic_error when nobody has logged in.
    void withPlayer(const std::function<void(Player&)>& alter);

    /// Reads or alters the whole realm: every account, bot and city, and each feature's part (sandbox/game/Realm.h).
    void withRealm(const std::function<void(Realm&)>& alter);
    /// What a bot tried on its turn, and whether the rules allowed it.
    struct BotTurn {
        std::string action;
        bool done = false;
    };
    /// The bot of that name takes its next turn now, whatever the pace. Throws std::logic_error when there is none.
    BotTurn botTurn(const std::string& name);

private:
    std::unique_ptr<Host> host_;
};

}  // namespace sandbox
