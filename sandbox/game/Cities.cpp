/*
 * Holds a player's cities by value and changes which one is current by swapping contents with
 * `player.city`, the slot that rules such as raiseMorale and startUpgrade work on. A city's id is
 * its tile, and ownCity also accepts the id from before a move. Pointers from citiesOf point into
 * the player, so after a swap they lead to a different city.
 */
#include "sandbox/game/Cities.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

const Amounts kNewCityStock{2000, 8000, 12000, 10000, 6000};

}  // namespace

int cityLimit(const Player& player) {
    return player.user.nobility + 1;
}

std::vector<City*> citiesOf(Player& player) {
    std::vector<City*> all{&player.city};
    for (City& other : player.otherCities) all.push_back(&other);
    return all;
}

std::vector<const City*> citiesOf(const Player& player) {
    std::vector<const City*> all{&player.city};
    for (const City& other : player.otherCities) all.push_back(&other);
    return all;
}

City* ownCity(Player& player, int cid) {
    for (City* city : citiesOf(player)) {
        if (city->cid == cid || city->formerCid == cid) return city;
    }
    return nullptr;
}

City& makeCurrent(Player& player, int cid) {
    City* city = ownCity(player, cid);
    require(city, Code::NotAllowed, "That is not your city.");
    if (city != &player.city) std::swap(player.city, *city);
    return player.city;
}

// Each swap is undone before the next, so the other cities keep their order. `work` must not add
// or remove cities, for the loop holds a reference into their list.
void forEachCityInTurn(Player& player, const std::function<void(bool isCurrent)>& work) {
    for (City& other : player.otherCities) {
        std::swap(player.city, other);
        work(false);
        std::swap(player.city, other);
    }
    work(true);
}

City newCity(Player& player, int cid, const std::string& name) {
    City city{.cid = cid, .name = name, .stock = kNewCityStock, .grownUntil = player.now};
    city.people = peopleLimit(city);
    city.buildings.push_back({.id = player.nextId(), .bid = Bid::TownHall, .xy = kTownHallPlace, .level = 1});
    return city;
}

// The limit counts the current city too. With nobility 2 it is 3, so a player with two cities may
// found a third, and one with three is refused.
City& foundCityAt(Realm& realm, Player& player, int tile, const std::string& name) {
    require(std::ssize(citiesOf(player)) < cityLimit(player), Code::NotAllowed, "Your rank allows no more cities.");
    require(isFree(realm, tile), Code::NotAllowed, "That land is not free.");
    return player.otherCities.emplace_back(newCity(player, tile, name));
}

}  // namespace sandbox
