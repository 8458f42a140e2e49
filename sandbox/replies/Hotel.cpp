// The tavern's heroes for hire.

#include "sandbox/game/Bag.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Rumours.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value recruitHero(Call& call) {
    // The city itself is not used. It is asked for first, here and in the handlers below that drop
    // it, so that a refusal would come before anything is hired or paid.
    call.city();
    Player& player = call.player();
    const Hero& hero = hire(player, call.number("heroId"));
    // The tavern is described after the hire, so the offer in the reply is the one that remains.
    return with(describeTavern(player), {{"newHero", describeHero(player, hero)}});
}

Json::Value resetRecruitHero(Call& call) {
    call.city();
    // The payment comes before the renewal, so a player whose goods cannot be taken keeps his old
    // offer.
    takeGoods(call.player(), goodsKind(kRefreshOfferGoods), 1);
    renewOffer(call.player(), true);
    return describeTavern(call.player());
}

// ---- The star hero and the legend hero

Json::Value getStarHero(Call& call) {
    call.city();
    return describeStarHero(call.player());
}

Json::Value recruitStarHero(Call& call) {
    call.city();
    Player& player = call.player();
    // As in recruitHero, the hire comes first and the reply is built from the changed player; here
    // the user's own record goes back as well.
    const Hero& hero = hireStar(player, call.number("heroId"));
    return with(describeStarHero(player), {{"newHero", describeHero(player, hero)}, {"user", toJson(player.user)}});
}

Json::Value resetStarHero(Call& call) {
    call.city();
    // Paid before the guest changes, in the same order as resetRecruitHero but with a different
    // kind of goods.
    takeGoods(call.player(), goodsKind(kRefreshStarGoods), 1);
    starGuest(call.player(), true);
    return describeStarHero(call.player());
}

/// A famed hero who holds a city of another lord on the map, until the day turns.
Json::Value getLegendHeroInfo(Call& call) {
    const City& own = call.city();
    const Player& player = call.player();
    // The player's own city is the fallback when no bot in the realm has one.
    int cid = own.cid;
    for (const Player& other : call.realm.players) {
        // The first bot with a city is taken, in the order of the realm's players, so repeated
        // calls name the same city while that order and those cities hold. A human player's city
        // is never picked, apart from the caller's own as the fallback.
        if (other.bot.isBot && other.city.cid != 0) {
            cid = other.city.cid;
            break;
        }
    }
    // Only cid and leftFreshTime vary; the hero and her two skills are fixed. The time left runs
    // from kDay at the very turn of the day down to 1 just before the next, and never reaches 0 as
    // long as the clock is not negative.
    return object({{"heroInfo", object({{"hid", 900001},
                                        {"uid", 0},
                                        {"cid", cid},
                                        {"name", "Vaela the Unbowed"},
                                        {"face", 14},
                                        {"sex", 0},
                                        {"star", 5},
                                        {"level", 30},
                                        {"exp", 0},
                                        {"loyalty", 86},
                                        {"state", 0},
                                        {"npcid", 0},
                                        {"last_tricked", 0},
                                        {"command_base", 70},
                                        {"affairs_base", 64},
                                        {"affairs_add", 36},
                                        {"bravery_base", 80},
                                        {"bravery_add", 12},
                                        {"wisdom_base", 58},
                                        {"wisdom_add", 9},
                                        {"introduce", "She has held her walls through three winters of siege."}})},
                   {"leftFreshTime", kDay - player.now % kDay},
                   {"talentList", array({object({{"talentId", 101001}, {"level", 3}, {"name", "Sword Storm"}}),
                                         object({{"talentId", 108001}, {"level", 2}, {"name", "Shield Wall"}})})}});
}

Json::Value getRumorList(Call& call) {
    call.city();
    return describeRumours(call.realm, call.player());
}

Json::Value getRumor(Call& call) {
    // Reads one rumour without asking for a city, unlike the list and askDetail.
    return describeRumour(call.realm, call.player(), call.number("rumorId"));
}

Json::Value askDetail(Call& call) {
    call.city();
    return askAboutRumour(call.realm, call.player(), call.number("rumorId"));
}

}  // namespace

// The handlers are local to this file and are reached only through these names.
Replies repliesOfHotel() {
    return {
        {"recruitHero", recruitHero},     {"resetRecruitHero", resetRecruitHero},
        {"getStarHero", getStarHero},     {"recruitStarHero", recruitStarHero},
        {"resetStarHero", resetStarHero}, {"getLegendHeroInfo", getLegendHeroInfo},
        {"getRumorList", getRumorList},   {"getRumor", getRumor},
        {"askDetail", askDetail},
    };
}

}  // namespace sandbox
