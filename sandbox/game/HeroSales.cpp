/*
 * Describes the shop's two hero offers and records what a player has taken from them. What was
 * hired is kept in the player's gems record: a list of legend ids, and a flag for the sale hero.
 * That record gives the hasBuy marks, refuses a second hire and sets the price of the next legend.
 * Legends are paid for here in the user's money, while the sale hero's price is only reported, as
 * his purchase is honoured elsewhere.
 */
#include "sandbox/game/HeroSales.h"

#include <algorithm>
#include <iterator>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Talents.h"

namespace sandbox {
namespace {

constexpr int kSaleHeroId = 999'991;
/// Both offers run for a week from the start of the realm's week.
constexpr std::int64_t kOfferDays = 7;

struct Legend {
    int id;
    const char* name;
    int command;
    int affairs;
    int bravery;
    int wisdom;
    int price;
    // Asked only while the player has hired no legend; after that `price` holds for each of the
    // others.
    int discountPrice;
    int talents[2];
};
constexpr Legend kLegends[] = {
    {999'999, "Aldous the Bold", 92, 60, 95, 70, 3000, 2000, {101001, 207001}},
    {999'998, "Berengar Ironhand", 88, 72, 90, 66, 3000, 2000, {102001, 301001}},
    {999'997, "Cyneric the Wise", 70, 94, 62, 97, 3500, 2500, {103001, 302001}},
    {999'996, "Dunstan Farwalker", 85, 80, 84, 80, 4000, 3000, {104001, 303001}},
};

bool hired(const Player& player, int heroId) {
    const auto& list = player.parts.gems.legendsHired;
    return std::ranges::find(list, heroId) != list.end();
}

Json::Value describeLegend(const Player& player, const Legend& legend, std::int64_t now) {
    return object({{"id", legend.id},
                   {"name", legend.name},
                   {"commandBase", legend.command},
                   {"affairsBase", legend.affairs},
                   {"braveryBase", legend.bravery},
                   {"wisdomBase", legend.wisdom},
                   {"level", 1},
                   {"star", 5},
                   {"price", legend.price},
                   {"discountPrice", legend.discountPrice},
                   {"endtime", offerEnd(now)},
                   {"hasBuy", hired(player, legend.id) ? 1 : 0},
                   {"talentList", talents({legend.talents[0], legend.talents[1]})}});
}

}  // namespace

std::int64_t offerEnd(std::int64_t now) {
    // Weeks are counted from time 0. On day 17 the result is 17 - 3 + 7 = day 21, and at the very
    // start of day 14 it is day 21 too, so the end lies after `now`.
    return now - now % (kOfferDays * kDay) + kOfferDays * kDay;
}

Json::Value talents(std::initializer_list<int> ids) {
    // By the kind of talent, which its first digit tells: attack, defence, marching.
    constexpr const char* kEffects[] = {"Troops led by this hero strike harder.",
                                        "Troops led by this hero hold their ground longer.",
                                        "Troops led by this hero march faster."};
    constexpr int kKindDigit = 100'000;
    Json::Value list = array();
    for (const int id : ids) {
        const Skill* skill = skillOf(id);
        // 207001 / 100000 is 2, which gives index 1, the defence text. The clamp keeps ids with a
        // first digit of 0 or above 3 within the array.
        const int kind = std::clamp(id / kKindDigit, 1, static_cast<int>(std::size(kEffects))) - 1;
        // The skill's own description goes first; the general text stands in when skillOf finds no
        // skill.
        list.append(object(
            {{"talentId", id}, {"level", 1}, {"effectDescription", skill ? skill->description : kEffects[kind]}}));
    }
    return list;
}

Json::Value describeLegends(const Player& player, std::int64_t now) {
    return arrayOf(kLegends, [&](const Legend& legend) { return describeLegend(player, legend, now); });
}

Json::Value hireLegend(Player& player, int heroId) {
    const Legend& legend = getBy(kLegends, &Legend::id, heroId, "hero");
    require(!hired(player, heroId), Code::NotAllowed, "That legend already serves you.");
    // The price depends on the list being empty, so it is settled before the hero is added.
    // Berengar as a first legend costs 2000, and Cyneric after him 3500. Paying first also means
    // that a refused payment records no hire.
    spendMoney(player, player.parts.gems.legendsHired.empty() ? legend.discountPrice : legend.price);
    player.parts.gems.legendsHired.push_back(heroId);
    // Read after the spending, so the client gets the balance that is left.
    return object({{"heroId", heroId}, {"money", player.user.money}});
}

Json::Value describeHeroSales(const Player& player, std::int64_t now) {
    return object({{"heroSaleInfo", object({{"id", kSaleHeroId},
                                            {"endtime", offerEnd(now)},
                                            {"version_req", 0},
                                            {"icon_show", 1},
                                            {"haveBuy", player.parts.gems.saleHeroHired ? 1 : 0}})},
                   {"hasOldHeroSale", 1},
                   {"oldHeroSaleEndTime", offerEnd(now)}});
}

Json::Value hireSaleHero(Player& player) {
    // Keeps the same hero from being granted twice.
    require(!player.parts.gems.saleHeroHired, Code::BadPurchase, "That hero already serves you.");
    player.parts.gems.saleHeroHired = true;
    // No gems are taken here; the reply names the price in cents and the store's product.
    return object({{"user", describeUser(player)}, {"dollar", kSaleHeroCents}, {"googleKey", kSaleHeroProduct}});
}

}  // namespace sandbox
