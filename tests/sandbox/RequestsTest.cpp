// Every request that the client can send has its reply in the sandbox, so that no screen meets "does not serve".

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sandbox/replies/Dispatch.h"

namespace sandbox {
namespace {

/// Requests that the sandbox cannot answer as the game's server would, each with its reason. Empty is the aim.
const std::map<std::string, std::string> kUnserved = {};

/// "Type.action" of every request type of the client's protocol, listed from its headers as the tests are built.
std::vector<std::string> clientRequests() {
    std::ifstream file(CLIENT_REQUESTS);
    std::vector<std::string> pairs;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) pairs.push_back(line);
    }
    return pairs;
}

TEST(RequestsTest, EveryRequestOfTheClientIsServed) {
    const auto pairs = clientRequests();
    ASSERT_GT(pairs.size(), 100u) << CLIENT_REQUESTS << " lists too few requests";
    std::vector<std::string> unserved;
    for (const std::string& pair : pairs) {
        if (!serves(pair) && !kUnserved.contains(pair)) unserved.push_back(pair);
    }
    std::string named;
    for (const std::string& pair : unserved) named += "\n  " + pair;
    EXPECT_TRUE(unserved.empty()) << unserved.size() << " requests of the client are not served:" << named;
}

TEST(RequestsTest, AnUnservedRequestIsOneThatTheClientSendsAndTheSandboxDoesNot) {
    const auto pairs = clientRequests();
    for (const auto& [pair, reason] : kUnserved) {
        EXPECT_TRUE(std::ranges::find(pairs, pair) != pairs.end()) << pair << " is not a request of the client";
        EXPECT_FALSE(serves(pair)) << pair << " is served now";
    }
}

}  // namespace
}  // namespace sandbox
