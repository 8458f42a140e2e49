/*
 * Gathers the best heroes of the other lords into a short list that is worked out afresh from the
 * realm on each call and stored nowhere. The one thing kept is a record on the listener of which
 * rumour ids were paid for, and when. Describing the list, describing one rumour and paying for
 * one all start from the same gathering, so they agree on ids and order as long as the realm does
 * not change. That record decides whether a reply gives away the hero's city.
 */
#include "sandbox/game/Rumours.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

constexpr int kRumours = 6;
/// Heroes of fewer stars are no talk of the tavern.
constexpr int kLeastStars = 3;
constexpr int kPricePerStar = 20;
/// The rumours are told anew every hour.
constexpr Time kRumourHours = 60 * 60;
/// A rumour's id is its lord's uid and the hero's place among his heroes.
constexpr int kHeroesALord = 100;

// A view into the realm that owns nothing: both pointers aim at a lord in the realm and a hero in
// that lord's list, so a rumour must not outlive a change to either container.
struct Rumour {
    int id = 0;
    const Player* lord = nullptr;
    const Hero* hero = nullptr;
};

// The listener's own heroes are left out, as are players without a role.
std::vector<Rumour> rumoursFor(Realm& realm, const Player& listener) {
    std::vector<Rumour> all;
    for (const Player& lord : realm.players) {
        if (lord.user.uid == listener.user.uid || !lord.hasRole()) continue;
        // The place counts from 1 and stops at 99, so it fits below the factor of 100 and two
        // lords' ids cannot meet. The fifth hero of the lord with uid 12 gets 12 * 100 + 4 + 1 =
        // 1205.
        for (std::size_t at = 0; at < lord.heroes.size() && at + 1 < kHeroesALord; ++at) {
            const Hero& hero = lord.heroes[at];
            if (hero.star < kLeastStars) continue;
            all.push_back({lord.user.uid * kHeroesALord + static_cast<int>(at) + 1, &lord, &hero});
        }
    }
    // More stars come first, then the higher level. The sort is stable, so full ties keep the
    // order of lords and heroes and the cut to six below gives the same result each time for an
    // unchanged realm.
    std::ranges::stable_sort(all, [](const Rumour& a, const Rumour& b) {
        return a.hero->star != b.hero->star ? a.hero->star > b.hero->star : a.hero->level > b.hero->level;
    });
    if (all.size() > kRumours) all.resize(kRumours);
    return all;
}

// Searches the listener's current list, so an id that has dropped out of the best six is refused,
// even when it was paid for before.
Rumour rumourOf(Realm& realm, const Player& listener, int id) {
    const std::vector<Rumour> all = rumoursFor(realm, listener);
    const auto found = std::ranges::find(all, id, &Rumour::id);
    require(found != all.end(), Code::NotFound, "The tavern has no such rumour.");
    return *found;
}

int priceOf(const Rumour& rumour) {
    return rumour.hero->star * kPricePerStar;
}

bool heard(const Player& listener, const Rumour& rumour) {
    return listener.parts.heroes.rumoursAsked.contains(rumour.id);
}

Json::Value describeEntry(const Player& listener, const Rumour& rumour) {
    // A cid of 0 tells the client that the place is still unpaid for.
    return object({{"cid", heard(listener, rumour) ? rumour.lord->city.cid : 0},
                   {"face", rumour.hero->face},
                   {"id", rumour.id},
                   {"name", rumour.hero->name},
                   {"price", priceOf(rumour)},
                   {"type", 1},
                   {"typeid", rumour.hero->star}});
}

// Goes out whether or not the listener has paid, so it names the province and the lord's uid but
// leaves out the city's cid.
Json::Value describeTarget(Realm& realm, const Rumour& rumour) {
    const Hero& hero = *rumour.hero;
    return object({{"affairsAdd", hero.affairsAdd},
                   {"affairsBase", hero.affairsBase},
                   {"braveryAdd", hero.braveryAdd},
                   {"braveryBase", hero.braveryBase},
                   {"commandAdd", 0},
                   {"commandBase", hero.commandBase},
                   {"face", hero.face},
                   {"introduce", fmt::format("A hero of {} stars, talked of in every tavern.", hero.star)},
                   {"level", hero.level},
                   {"name", hero.name},
                   {"npcid", 0},
                   {"province", tileInfo(realm, rumour.lord->city.cid).province},
                   {"sex", hero.sex},
                   {"star", hero.star},
                   {"type", 1},
                   {"uid", rumour.lord->user.uid},
                   {"wisdomAdd", hero.wisdomAdd},
                   {"wisdomBase", hero.wisdomBase},
                   {"zi", ""}});
}

Json::Value describeAsk(const Rumour& rumour, Time when) {
    return object({{"cid", rumour.lord->city.cid},
                   {"id", rumour.id},
                   {"name", rumour.hero->name},
                   {"npcid", 0},
                   {"time", static_cast<Json::Int64>(when)},
                   {"uid", rumour.lord->user.uid}});
}

// A cid holds the row in its thousands and the column in the rest, so 215034 is written as (34,
// 215).
std::string placeOf(const Rumour& rumour) {
    const int cid = rumour.lord->city.cid;
    return fmt::format("{} serves {} in {} ({}, {}).", rumour.hero->name, rumour.lord->user.name,
                       rumour.lord->city.name, cid % 1000, cid / 1000);
}

}  // namespace

Json::Value describeRumours(Realm& realm, const Player& listener) {
    const std::vector<Rumour> all = rumoursFor(realm, listener);
    // Seconds to the next full hour of the clock. At 7300 the remainder is 100 and 3500 is sent;
    // on the hour itself the answer is 3600, not 0.
    return object({{"freshTime", static_cast<Json::Int64>(kRumourHours - listener.now % kRumourHours)},
                   {"rumors", arrayOf(all, [&](const Rumour& rumour) { return describeEntry(listener, rumour); })}});
}

Json::Value describeRumour(Realm& realm, const Player& listener, int rumourId) {
    const Rumour rumour = rumourOf(realm, listener, rumourId);
    // Looked up here instead of through `heard`, because the time of asking is needed for the
    // reply as well.
    const auto asked = listener.parts.heroes.rumoursAsked.find(rumour.id);
    const bool known = asked != listener.parts.heroes.rumoursAsked.end();
    return object({{"hasDetailInfo", known ? 1 : 0},
                   {"info", 0},
                   {"paramList", known ? array({rumour.hero->name, rumour.lord->user.name, rumour.lord->city.name})
                                       : array({rumour.hero->name})},
                   {"rumor", describeEntry(listener, rumour)},
                   {"rumorTarget", describeTarget(realm, rumour)},
                   {"askTimeList", known ? array({describeAsk(rumour, asked->second)}) : array()}});
}

Json::Value askAboutRumour(Realm& realm, Player& listener, int rumourId) {
    const Rumour rumour = rumourOf(realm, listener, rumourId);
    // Checked before any money is spent, so a second request for the same rumour costs nothing.
    require(!heard(listener, rumour), Code::NotAllowed, "You have heard that rumour in full already.");
    spendMoney(listener, priceOf(rumour));
    // Must come before the reply is built: `describeEntry` reads this record, and without it would
    // still send a cid of 0 for a rumour just paid for.
    listener.parts.heroes.rumoursAsked[rumour.id] = listener.now;
    return object({{"askTime", describeAsk(rumour, listener.now)},
                   {"hasDetailInfo", 1},
                   {"heroInCid", rumour.lord->city.cid},
                   {"heroUserName", rumour.lord->user.name},
                   {"report", placeOf(rumour)},
                   {"rumor", describeEntry(listener, rumour)},
                   {"rumorTarget", describeTarget(realm, rumour)},
                   {"user", describeUser(listener)}});
}

}  // namespace sandbox
