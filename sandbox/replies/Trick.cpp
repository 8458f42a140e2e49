// Stratagems: what there are, the paper they cost, and giving one as an order.

#include <algorithm>
#include <array>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/MarchTime.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

Json::Value describeTrick(const TrickKind& kind) {
    return object({{"id", kind.id},
                   {"name", kind.name},
                   {"cost", kind.cost},
                   {"usetype", static_cast<int>(kind.target)},
                   {"description", kind.description},
                   {"manual", kind.description},
                   {"useMsg", kind.name}});
}

Json::Value getTrickList(Call& call) {
    Player& player = call.player();
    Json::Value list = array();
    for (const TrickKind& kind : trickKinds()) list.append(describeTrick(kind));
    return object({{"trickList", list},
                   {"trickPoint", object({{"gid", kPaperGoods}, {"count", countOf(player.goods, kPaperGoods)}})}});
}

/// A city stratagem acts on the city it names; one on another's city is played there and leaves the player's own as
/// they are.
void playOnCity(Call& call, const TrickKind& kind, int target) {
    Player& player = call.player();
    const Realm::Found found = call.realm.findCity(target);
    require(found.city != nullptr, Code::NotFound, "There is no such city.");
    const bool own = found.player == &player;
    require(own == (kind.target == TrickTarget::OwnCity), Code::NotAllowed, "This stratagem does not fit that city.");
    if (own) player.parts.troops.cityTricks[target][kind.id] = call.now + kind.seconds;
}

/// The stratagem's strength in percent of the time that a hostile march has left.
Time shareOfTimeLeft(const TrickKind& kind, Time end, Time now) {
    return std::max<Time>(end - now, 0) * kind.strength / 100;
}

/// A stratagem on one of the player's marches is the order of the march's own hero: the march goes its strength in
/// percent faster for the rest of its way.
Json::Value playOnOwnTroop(Call& call, const TrickKind& kind, int target, std::int64_t hid) {
    Player& player = call.player();
    March& march = getBy(player.marches, &March::id, target, "army");
    require(march.hid == hid, Code::NotAllowed, "Only the troop's own hero can give it a stratagem.");
    require(march.work.end > call.now, Code::NotAllowed, "The troop is not on its way.");
    const Time left = march.work.end - call.now;
    if (kind.strength > 0) hasten(player, march.work, left - marchTime::hastenedSecondsLeft(left, kind.strength));
    return describe(march);
}

/// A stratagem on a march against the player slows it by its strength, and the raider's own march with it.
Json::Value playOnHostile(Call& call, const TrickKind& kind, int target) {
    auto& hostiles = call.player().parts.troops.hostiles;
    parts::troops::Hostile& hostile = getBy(hostiles, &parts::troops::Hostile::id, target, "army");
    require(hostile.end > call.now, Code::NotAllowed, "That march has arrived already.");
    const Time delay = shareOfTimeLeft(kind, hostile.end, call.now);
    hostile.end += delay;
    if (Player* raider = call.realm.findByName(hostile.user)) {
        for (March& march : raider->marches) {
            if (march.id == hostile.id && march.targetcid == hostile.targetCid) {
                march.work.end += delay;
                march.work.plannedEnd += delay;
            }
        }
    }
    return object({{"id", hostile.id},
                   {"task", hostile.task},
                   {"cid", hostile.fromCid},
                   {"targetcid", hostile.targetCid},
                   {"starttime", hostile.start},
                   {"pathtime", hostile.end - hostile.start},
                   {"endtime", hostile.end}});
}

Json::Value useTrick(Call& call) {
    Player& player = call.player();
    const TrickKind& kind = trickKind(call.number("trickId"));
    const std::int64_t hid = call.number64("hid");
    Hero& hero = heroOf(player, hid);
    const int target = call.number("trickTarget");
    if (kind.target != TrickTarget::OwnTroop) {
        const int state = stateOf(player, hero);
        require(state == HeroState::Free || state == HeroState::Chief, Code::NotAllowed,
                "The hero is not in the city.");
    }
    require(countOf(player.goods, kPaperGoods) >= kind.cost, Code::NotEnoughGoods, "Not enough paper.");
    Json::Value reply = object();
    switch (kind.target) {
        case TrickTarget::OwnCity:
        case TrickTarget::OtherCity: playOnCity(call, kind, target); break;
        case TrickTarget::OwnTroop: reply["troop"] = playOnOwnTroop(call, kind, target, hid); break;
        case TrickTarget::EnemyTroop: reply["troop"] = playOnHostile(call, kind, target); break;
    }
    takeGoods(player, goodsKind(kPaperGoods), kind.cost);
    return reply;
}

}  // namespace

Replies repliesOfTrick() {
    return {
        {"getTrickList", getTrickList},
        {"useTrick", useTrick},
    };
}

}  // namespace sandbox
