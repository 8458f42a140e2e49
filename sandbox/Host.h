/// The inside of `Server`: its state, its clients, and the loop that serves them. One lock guards it all. No socket
/// operation blocks, so whichever thread holds the lock can call `pump`.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "sandbox/Server.h"
#include "sandbox/base/StateFile.h"
#include "sandbox/net/Connection.h"
#include "sandbox/net/Listener.h"
#include "sandbox/net/WebServer.h"
#include "sandbox/replies/Call.h"

namespace sandbox {

class Host {
public:
    struct Client {
        Connection connection;
        Session session{};
        /// The number of finished tasks that it knows of.
        int finishedTasks = 0;
        Server::Traffic traffic{};
        /// It has logged in to an account whose traffic is left out.
        bool isLeftOut = false;
        /// The last chat line that it has been sent, or that was said before it logged in.
        int heardChat = 0;
    };

    /// What a test has arranged for one request.
    struct Mishap {
        /// Sent with `code`, in place of carrying the request out.
        std::optional<Json::Value> body{};
        int code = 0;
        std::int64_t delayMillis = 0;
        bool swallow = false;
        bool drop = false;
    };

    explicit Host(Options chosen);
    ~Host();

    std::uint16_t gamePort() const { return listener_.port(); }
    std::uint16_t httpPort() const { return web_.port(); }
    std::string webUrl(const std::string& address) const;

    // The rest needs the lock.

    std::int64_t nowMillis() const;
    Time now() const { return nowMillis() / 1000; }
    /// Accepts, reads, answers and writes all that can be without waiting.
    void pump();
    /// False when the state could not be written.
    bool save();
    /// Whether the saved state was found damaged at the start and set aside.
    bool takeBeganAfresh() { return stateFile_.wasSetAside() && !std::exchange(afreshTold_, true); }
    bool savesNothing() const { return stateFile_.isBlocked(); }
    /// Puts the realm back as the state file holds it, forgetting whatever could not be saved.
    void takeBackUnsaved();
    /// Tells the client that its account has logged in elsewhere.
    void displace(Client& client);

    std::mutex mutex;
    /// While set, the server's own thread serves nothing: only `Server::settle` and the changes made through the
    /// server do, at moments that its caller chooses.
    std::atomic<bool> servesOnlyWhenAsked = false;
    const Options options;
    Switches switches;
    std::int64_t clockOffsetMillis = 0;
    Realm realm;
    std::list<Client> clients;
    std::map<std::string, std::deque<Mishap>> mishaps;
    std::map<std::string, WebReply> files;
    std::deque<Json::Value> requests;
    /// The text of the replies and pushes that the game sent, oldest first; not what a test sent. Kept as text, which
    /// takes a fraction of what a parsed reply does.
    std::deque<std::string> replies;
    /// The length of `replies` together.
    std::size_t repliesSize = 0;
    Server::Traffic traffic;
    std::set<int> leftOutUids;
    /// The traffic of the connections that have been left out and have closed.
    Server::Traffic leftOutGone;
    /// `traffic` without what is left out.
    Server::Traffic countedTraffic();

private:
    std::uint16_t loadRealm();
    void run();
    void serve(Client& client, const Json::Value& request);
    Json::Value carryOut(Client& client, const Json::Value& request);
    Mishap takeMishap(const std::string& pair);
    void sendPushes(Client& client);
    void record(Json::Value request);
    void send(Client& client, const Json::Value& message, std::int64_t dueMillis = 0);
    /// Keeps a reply as it was sent, for `Server::replies`.
    void keepReply(std::string sent);
    WebReply serveWeb(const WebRequest& request);

    StateFile stateFile_;
    /// The last save failed.
    bool saveFails_ = false;
    bool afreshTold_ = false;
    Listener listener_;
    WebServer web_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace sandbox
