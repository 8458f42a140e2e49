/*
 * Looks up, adds, completes and loads the accounts of a realm. The lookups by uid, name, passport
 * and binding share one scan of the player list, and addPlayer leans on the uid lookup to find a
 * number that nobody has. A realm read from saved JSON has its goods ids moved to the current ones
 * before its contents are tried out by describing them, while completeRealm runs the seeding steps
 * in a fixed order.
 */
#include "sandbox/game/Realm.h"

#include <algorithm>
#include <stdexcept>

#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Bots.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/GroupChat.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Starts.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/tables/Goods.h"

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

// The member pointer chooses which text of the bindings is compared, so one lookup serves each
// kind of binding.
Player* Realm::findByBinding(std::string Bindings::*binding, const std::string& name) {
    return findIf([&](const Player& player) { return !name.empty() && player.bindings.*binding == name; });
}

Realm::Found Realm::findCity(int cid) {
    for (Player& player : players) {
        for (City* city : citiesOf(player)) {
            if (city->cid == cid) return {&player, city};
        }
    }
    return {};
}

bool Realm::holdsCity(int cid) const {
    // The cast lets a const realm use findCity, whose pointers are not kept here, just tested for
    // null.
    return const_cast<Realm&>(*this).findCity(cid).city != nullptr;
}

/// Players are numbered in the order in which they came, around the bots' numbers.
Player& Realm::addPlayer(const std::string& passport, Start start, Time now) {
    const auto humans =
        std::count_if(players.begin(), players.end(), [](const Player& player) { return !player.bot.isBot; });
    // Counted before the new account joins the list. With 3 people and a bot numbered 4, the first
    // try is 4, which is taken, so the account gets 5.
    int uid = static_cast<int>(humans) + 1;
    while (find(uid)) ++uid;
    Player& player = players.emplace_back();
    player.user = {.uid = uid, .passport = passport, .regtime = now};
    player.now = now;
    if (start == Start::Developed) {
        foundDevelopedCity(*this, player, freeTileNear(*this, homeTile(player)));
        constexpr std::size_t kKnownLords = 3;
        std::vector<const Player*> bots;
        // Takes the first bots in list order, up to three; a realm with fewer gives those it has.
        for (const Player& other : players) {
            if (other.bot.isBot && bots.size() < kKnownLords) bots.push_back(&other);
        }
        seedRelations(player, bots);
        seedMailbox(*this, player, now);
        seedGifts(*this, player, now);
        joinSeededRoom(*this, player);
    }
    return player;
}

void completeRealm(Realm& realm, Time now) {
    // Zero stands for a world without a seed; one that is already set stays as it is.
    if (realm.parts.world.seed == 0) realm.parts.world.seed = kWorldSeed;
    seedBots(realm, now);
    openBotMarkets(realm, now);
    seedLords(realm, now);
    seedAllianceLife(realm, now);
    seedRivals(realm);
    war::seedWar(realm, now);
}

namespace {

/// Counts by goods id, with the ids of an earlier numbering moved to their current ones.
Counts renumbered(const Counts& counts) {
    Counts current;
    // Adds rather than assigns, since an old id and its current one can both be present: 2 under
    // the one and 3 under the other become 5.
    for (const auto& [gid, count] : counts) current[currentGid(gid)] += count;
    return current;
}

}  // namespace

Realm readRealm(const Json::Value& saved) {
    if (!saved.isMember("players")) throw std::runtime_error("it has no players");
    Realm realm;
    fromJson(saved, realm);
    for (Player& player : realm.players) {
        // Must come before the descriptions below, which would otherwise look up ids of the
        // earlier numbering.
        player.goods = renumbered(player.goods);
        player.parts.shop.bought = renumbered(player.parts.shop.bought);
    }
    for (const Player& player : realm.players) {
        // Describing a game looks up every id in it.
        describeGame(player, {});
        for (const City* city : citiesOf(player)) {
            // The result is dropped; the call is made for its lookups, so that an order with an
            // unknown id fails at loading and not later in play.
            for (const Order& order : city->orders) describe(player, order);
        }
    }
    return realm;
}

}  // namespace sandbox
