#include "sandbox/game/Realm.h"

#include <algorithm>
#include <stdexcept>

#include "sandbox/game/Queues.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Starts.h"

namespace sandbox {

Player* Realm::findIf(const std::function<bool(const Player&)>& matches) {
    const auto found = std::find_if(players.begin(), players.end(), matches);
    return found == players.end() ? nullptr : &*found;
}

Player* Realm::find(int uid) {
    return findIf([&](const Player& player) { return player.user.uid == uid; });
}

Player* Realm::findByName(const std::string& name) {
    return findIf([&](const Player& player) { return !name.empty() && player.user.name == name; });
}

Player* Realm::findByPassport(const std::string& passport) {
    return findIf([&](const Player& player) { return !passport.empty() && player.user.passport == passport; });
}

Player* Realm::findByBinding(std::string Bindings::*binding, const std::string& name) {
    return findIf([&](const Player& player) { return !name.empty() && player.bindings.*binding == name; });
}

Player& Realm::addPlayer(const std::string& passport, Start start, Time now) {
    Player& player = players.emplace_back();
    player.user = {.uid = static_cast<int>(players.size()), .passport = passport, .regtime = now};
    player.now = now;
    if (start == Start::Developed) foundDevelopedCity(player);
    return player;
}

Realm readRealm(const Json::Value& saved) {
    if (!saved.isMember("players")) throw std::runtime_error("it has no players");
    Realm realm;
    fromJson(saved, realm);
    for (const Player& player : realm.players) {
        // Describing a game looks up every id in it.
        describeGame(player, {});
        for (const Order& order : player.city.orders) describe(player, order);
    }
    return realm;
}

}  // namespace sandbox
