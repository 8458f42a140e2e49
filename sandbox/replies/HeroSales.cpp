/*
 * Answers for two kinds of heroes on sale: a single hero whose figures are fixed here, and the
 * legends, whose list and hiring are left to the game's own functions. What the player has hired
 * so far, kept with his gems, decides how both offers are shown.
 */
#include "sandbox/replies/HeroSales.h"

#include "sandbox/game/HeroSales.h"
#include "sandbox/game/Player.h"
#include "sandbox/replies/Call.h"

namespace sandbox {

// The hero is described even after he is hired; only isSale drops from 1 to 0.
Json::Value getSaleHeroInfo(Call& call) {
    const Player& player = call.player();
    return object({{"saleHero", object({{"name", "Wulfric Dragonbane"},
                                        {"googleKey", kSaleHeroProduct},
                                        {"price", kSaleHeroCents},
                                        {"endtime", offerEnd(call.now)},
                                        {"isSale", player.parts.gems.saleHeroHired ? 0 : 1},
                                        {"commandBase", 96},
                                        {"affairsBase", 74},
                                        {"braveryBase", 98},
                                        {"wisdomBase", 81},
                                        {"level", 1},
                                        {"talentList", talents({105001, 207002, 304001})}})}});
}

Json::Value getOldLegendHero(Call& call) {
    // firstBuyInTime holds until the first legend is hired.
    const Player& player = call.player();
    return object(
        {{"heroList", describeLegends(player, call.now)}, {"firstBuyInTime", player.parts.gems.legendsHired.empty()}});
}

Json::Value buyOldLegendHero(Call& call) {
    return hireLegend(call.player(), call.number("heroId"));
}

}  // namespace sandbox
