// Stratagems: what there are, the paper they cost, and giving one as an order.

#include <array>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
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

Json::Value useTrick(Call& call) {
    Player& player = call.player();
    const TrickKind& kind = trickKind(call.number("trickId"));
    Hero& hero = heroOf(player, call.number64("hid"));
    const int state = stateOf(player, hero);
    require(state == HeroState::Free || state == HeroState::Chief, Code::NotAllowed, "The hero is not in the city.");
    const int target = call.number("trickTarget");
    require(kind.target == TrickTarget::OwnCity || kind.target == TrickTarget::OtherCity, Code::NotFound,
            "No such troop is on the march.");
    require(countOf(player.goods, kPaperGoods) >= kind.cost, Code::NotEnoughGoods, "Not enough paper.");
    playOnCity(call, kind, target);
    takeGoods(player, goodsKind(kPaperGoods), kind.cost);
    return object();
}

}  // namespace

Replies repliesOfTrick() {
    return {
        {"getTrickList", getTrickList},
        {"useTrick", useTrick},
    };
}

}  // namespace sandbox
