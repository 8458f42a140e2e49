// The tavern's heroes for hire.

#include "sandbox/game/Bag.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value recruitHero(Call& call) {
    call.city();
    Player& player = call.player();
    const Hero& hero = hire(player, call.number("heroId"));
    return with(describeTavern(player), {{"newHero", describeHero(player, hero)}});
}

Json::Value resetRecruitHero(Call& call) {
    call.city();
    takeGoods(call.player(), goodsKind(kRefreshOfferGoods), 1);
    renewOffer(call.player(), true);
    return describeTavern(call.player());
}

}  // namespace

Replies repliesOfHotel() {
    return {
        {"recruitHero", recruitHero},
        {"resetRecruitHero", resetRecruitHero},
    };
}

}  // namespace sandbox
