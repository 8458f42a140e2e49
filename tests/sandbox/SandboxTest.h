/// A sandbox on a clock that stands still, and a bare client that talks to it over its socket.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "sandbox/Server.h"
#include "sandbox/base/Descriptor.h"
#include "sandbox/base/Json.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/game/Realm.h"
#include "sandbox/net/Frames.h"

namespace sandbox {

class BareClient {
public:
    explicit BareClient(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval patience{30, 0};
        ::setsockopt(socket_.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(::connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    void write(const std::string& bytes) { ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void send(const std::string& pair, Members members = {}) {
        const auto dot = pair.find('.');
        awaited_ = {pair.substr(0, dot), pair.substr(dot + 1)};
        write(encodeFrame(
            writeJson(with(object(members), {{"type", pair.substr(0, dot)}, {"action", pair.substr(dot + 1)}})),
            Options().transportKey));
    }

    /// The next message that is no push and no line of chat that came unasked; null when the server has closed the
    /// connection.
    Json::Value read() {
        for (;;) {
            while (const auto text = takeFrame(received_, Options().transportKey)) {
                const Json::Value message = parseJson(*text).value();
                if (message["type"] == "Notify") {
                    pushes[message["notifyType"].asInt()] = message;
                } else if (message["type"] == "Chat" && message["action"] != awaited_.second) {
                    heard.push_back(message);
                } else {
                    return message;
                }
            }
            std::array<char, 4096> buffer;
            const auto count = ::recv(socket_.get(), buffer.data(), buffer.size(), 0);
            if (count <= 0) return {};
            received_.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

    /// The last push of each kind that has been read.
    std::map<int, Json::Value> pushes;
    /// What others said, as it came while a reply was awaited, oldest first.
    std::vector<Json::Value> heard;

private:
    std::pair<std::string, std::string> awaited_;
    Descriptor socket_;
    std::string received_;
};

class SandboxTest : public testing::Test {
protected:
    static constexpr int kStartTime = 1'800'000'000;

    void launch(Start start, const std::filesystem::path& folder = {}) {
        server.reset();
        server = std::make_unique<Server>(
            Options{.stateFolder = folder, .start = start, .clock = [] { return kStartTime * std::int64_t{1000}; }});
        connect();
    }
    void connect() { client = std::make_unique<BareClient>(server->gamePort()); }
    void pass(int seconds) { server->advanceClock(std::chrono::seconds(seconds)); }

    Json::Value ask(const std::string& pair, Members members = {}) {
        client->send(pair, members);
        return client->read();
    }
    /// Expects success.
    Json::Value get(const std::string& pair, Members members = {}) {
        const Json::Value reply = ask(pair, members);
        EXPECT_EQ(reply["ret"], 0) << pair << ": " << reply["msg"];
        return reply;
    }
    Code refusal(const std::string& pair, Members members = {}) {
        return static_cast<Code>(ask(pair, members)["ret"].asInt());
    }
    Json::Value login(const char* passport = "passport") { return get("User.doLogin", {{"passport", passport}}); }
    Json::Value createRole(const char* name = "Anne") {
        return ask("User.createRole",
                   {{"userName", name}, {"cityName", "Ashford"}, {"flagChar", "A"}, {"sex", 0}, {"face", 0}});
    }

    /// The marches of other lords on the player who logged in last, which the developed start sends against him, are
    /// called off, with their alarms.
    void callOffMarchesOnPlayer() {
        server->withRealm([](Realm& realm) {
            Player& me = *realm.find(realm.lastLoginUid);
            for (Player& lord : realm.players) {
                std::erase_if(lord.marches, [&](const March& march) {
                    return &lord != &me && std::ranges::any_of(me.parts.troops.hostiles, [&](const auto& hostile) {
                        return hostile.id == march.id && hostile.targetCid == march.targetcid;
                    });
                });
            }
            me.parts.troops.hostiles.clear();
        });
    }

    std::unique_ptr<Server> server;
    std::unique_ptr<BareClient> client;
};

}  // namespace sandbox
