// Stratagems: what there are, the paper they cost, and giving one as an order.

#include <algorithm>
#include <array>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/MarchTime.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

Json::Value getTrickList(Call& call) {
    Player& player = call.player();
    return object({{"trickList", arrayOf(trickKinds(), describeTrickKind)},
                   {"trickPoint", object({{"gid", kPaperGoods}, {"count", countOf(player.goods, kPaperGoods)}})}});
}

/// The stratagem is written on the march, and both the march's lord and the lord that it goes against hear of it, so
/// that the march's detail and the other's alarm show the new arrival. `against` is the lord whom the stratagem works
/// against: the one whose city the march goes to, or the one whose march is slowed.
void tellOfTrick(Realm& realm, const TrickKind& kind, Player& owner, March& march, int bufparam, int against) {
    march.trickList.push_back({.trickId = kind.id,
                               .endTime = march.work.end,
                               .bufparam = bufparam,
                               .name = kind.name,
                               .trickType = static_cast<int>(kind.target)});
    const Json::Value body = object({{"trick", describeTrickKind(kind)},
                                     {"troop", describe(march)},
                                     {"cityId", march.targetcid},
                                     {"targetUid", against}});
    push(owner, Push::TrickUsed, body);
    Player* other = against != owner.user.uid ? realm.find(against) : nullptr;
    if (!other) return;
    // A march that turned round comes no more.
    auto& hostiles = other->parts.troops.hostiles;
    const auto isThis = [&](const parts::troops::Hostile& hostile) {
        return hostile.id == march.id && hostile.targetCid == march.targetcid;
    };
    if (march.state == March::State::Back) std::erase_if(hostiles, isThis);
    for (parts::troops::Hostile& hostile : hostiles) {
        if (isThis(hostile)) hostile.end = march.work.end;
    }
    if (!other->bot.isBot) push(*other, Push::TrickUsed, body);
}

/// The lord whose city the march goes to; 0 for a field, a monster or an empty tile.
int lordAt(Realm& realm, int tile) {
    const Realm::Found found = realm.findCity(tile);
    return found.player ? found.player->user.uid : 0;
}

bool isUnderWay(const March& march, Time now) {
    return (march.state == March::State::Out || march.state == March::State::Back) && march.arrivedAt == 0 &&
           march.work.end > now;
}

/// The rest of a march's way at `percent` more speed.
void speedUp(Player& player, March& march, int percent) {
    const Time left = march.work.end - player.now;
    hasten(player, march.work, left - marchTime::hastenedSecondsLeft(left, percent));
}

/// Forced March: every march of the city that is under way goes its strength times as fast for the rest of its way.
void forceMarches(Call& call, const TrickKind& kind, int cid) {
    Player& player = call.player();
    for (March& march : player.marches) {
        if (march.cid != cid || !isUnderWay(march, call.now)) continue;
        speedUp(player, march, (kind.strength - 1) * 100);
        tellOfTrick(call.realm, kind, player, march, kind.strength, lordAt(call.realm, march.targetcid));
    }
}

/// A city stratagem acts on the city it names; one on another's city is played there and leaves the player's own as
/// they are.
void playOnCity(Call& call, const TrickKind& kind, int target) {
    Player& player = call.player();
    const Realm::Found found = call.realm.findCity(target);
    require(found.city != nullptr, Code::NotFound, "There is no such city.");
    const bool own = found.player == &player;
    require(own == (kind.target == TrickTarget::OwnCity), Code::NotAllowed, "This stratagem does not fit that city.");
    if (!own) return;
    player.parts.troops.cityTricks[target][kind.id] = call.now + kind.seconds;
    if (kind.id == kForcedMarch) forceMarches(call, kind, target);
}

/// The stratagem's strength in percent of the time that a hostile march has left.
Time shareOfTimeLeft(const TrickKind& kind, Time end, Time now) {
    return std::max<Time>(end - now, 0) * kind.strength / 100;
}

/// A stratagem on one of the player's marches is the order of the march's own hero: Swift Feet takes it its strength
/// in percent faster for the rest of its way; Turn Back turns it round, home within its strength in seconds (or as
/// long as it has marched, when that is less).
Json::Value playOnOwnTroop(Call& call, const TrickKind& kind, int target, std::int64_t hid) {
    Player& player = call.player();
    March& march = getBy(player.marches, &March::id, target, "army");
    require(march.hid == hid, Code::NotAllowed, "Only the troop's own hero can give it a stratagem.");
    require(isUnderWay(march, call.now), Code::NotAllowed, "The troop is not on its way.");
    const int against = lordAt(call.realm, march.targetcid);
    if (kind.id == kTurnBack) {
        require(march.state == March::State::Out, Code::NotAllowed, "The troop is on its way home already.");
        const Time seconds = std::clamp<Time>(call.now - march.work.start, 1, kind.strength);
        march.state = March::State::Back;
        march.work = Work::lasting(call.now, seconds);
        tellOfTrick(call.realm, kind, player, march, static_cast<int>(seconds), against);
    } else {
        speedUp(player, march, kind.strength);
        tellOfTrick(call.realm, kind, player, march, kind.strength, against);
    }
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
                tellOfTrick(call.realm, kind, *raider, march, static_cast<int>(delay), raider->user.uid);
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
