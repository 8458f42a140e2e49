/// All the players of the server.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "sandbox/Options.h"
#include "sandbox/game/Player.h"

namespace sandbox {

struct Realm {
    /// A deque, so that a new account moves no other.
    std::deque<Player> players;
    int lastLoginUid = 0;
    /// Clients remember it, so the next run tries to take it again.
    int gamePort = 0;
    RealmParts parts;
    SANDBOX_FIELDS(players, lastLoginUid, gamePort, parts);
    /// The accounts that a client is logged in to now; not saved.
    std::set<int> connected{};

    // The finders give null when there is none, and never match an empty text.
    Player* find(int uid);
    Player* findByName(const std::string& name);
    Player* findByPassport(const std::string& passport);
    Player* findByBinding(std::string Bindings::*binding, const std::string& name);

    /// A city of any player, by its id; both null when there is none.
    struct Found {
        Player* player = nullptr;
        City* city = nullptr;
    };
    Found findCity(int cid);
    bool holdsCity(int cid) const;

    /// A developed city has a free tile of its own; a new one waits off the map.
    Player& addPlayer(const std::string& passport, Start start, Time now);

private:
    Player* findIf(const std::function<bool(const Player&)>& matches);
};

/// Gives the realm what it lacks: a new one, or one saved before the world had its seed and its bots.
void completeRealm(Realm& realm, Time now);
/// Throws when the saved state is not one that the rules can work on.
Realm readRealm(const Json::Value& saved);

}  // namespace sandbox
