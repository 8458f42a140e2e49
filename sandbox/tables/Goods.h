/// The kinds of goods with their prices, and the packs that are bought with real money.
#pragma once

#include <span>

namespace sandbox {

/// The tabs of the bag and the shop.
enum class GoodsType { SpeedUp = 1, Resource, War, Treasure, Hero };

/// What using goods does, and what their `value` counts.
enum class Use {
    Nothing,
    HastenWork,      ///< seconds off a building or research
    HastenTraining,  ///< seconds off soldiers or defences
    HastenMarch,     ///< percent of the time left
    RentQueue,       ///< seconds
    Raze,
    Gold,
    Food,
    Wood,
    Rock,
    Iron,
    People,
    Peace,   ///< seconds of a peace shield
    GemBox,  ///< gems of each kind
    VipPoints,
    VipTime,  ///< seconds
    // A boost of one resource's production, in the order of the resources; `value` is its seconds.
    BoostGold,
    BoostFood,
    BoostWood,
    BoostRock,
    BoostIron,
    Morale,  ///< points
    /// Traded in numbers for the festival goods of `kFestivalTrades`.
    Trade,
    /// Spent by a screen of its own, which sends its own request.
    OwnScreen,
    /// Moves the city, through a request of its own.
    Relocate,
    /// Turns a resource field into another kind, through a request of its own.
    ChangeField,
    Medal,      ///< seconds of a nobility rank
    Stuff,      ///< units of the blacksmith's white material of the goods' group
    BookStuff,  ///< units of the workshop's material for raising skill books
    // A buff of the player's marches; `value` is its seconds.
    MarchAttack,
    MarchDefence,
    MarchWounded,
    MarchTroops,
    // Given to one hero, through a request of its own.
    HeroExp,      ///< experience
    HeroBuff,     ///< seconds of the buff that the goods' kind names
    HeroLoyalty,  ///< points of loyalty
    Chips,        ///< chips of the lottery wheel
};

/// The id that goods saved under an id of an earlier numbering have now; any other id stays.
int currentGid(int gid);
/// The resource of a boost's use, or -1.
int boostedResource(Use use);
/// The code by which the resource panel sorts resource packs (2001 silver ... 2005 iron), or 0.
int packCode(Use use);
/// The buff kind of a march buff's use (attack 5, defence 6, wounded 9, troop size 24), or 0.
int marchBuffKind(Use use);
/// The kind of buff that goods give, by which the buff list groups them (1 food ... 4 iron, 7 silver, 10 a rank, 12
/// peace, and the march buffs), or 0.
int buffKind(Use use);

struct GoodsKind {
    int gid;
    const char* name;
    GoodsType type;
    Use use;
    int value;
    /// In the premium currency; 0 when the shop does not sell it.
    int price;
    const char* description;
};

/// The gems that a box of each kind holds, one of each.
struct GemBox {
    int gid;
    int gems[3];
};
/// A mid-autumn exchange: `each` of the source goods, used in one batch, give one target each time.
struct FestivalTrade {
    int source;
    int each;
    int target;
};
inline constexpr FestivalTrade kFestivalTrades[] = {{519, 20, 517}, {404, 3, 518}, {517, 1, 507}, {518, 1, 508}};
/// The festival's beer, in which its beer exchange is paid: the beer red packets.
inline constexpr int kFestivalBeer = 302;
/// The beer that a letter and a ticket of the beer exchange cost, as the festival's list tells the client.
inline constexpr int kBeerPerLetter = 5;
inline constexpr int kBeerPerTicket = 10;
/// A beer exchange: the client's "exchangeType", the goods it gives one of, and the beer that costs.
struct BeerExchange {
    int type;
    int gid;
    int beer;
};
inline constexpr BeerExchange kBeerExchanges[] = {
    {1, 501, kBeerPerLetter}, {2, 506, kBeerPerTicket}, {3, 526, kBeerPerLetter}};
/// The two treasure maps of the festival, whose exchanges count towards its accumulated rewards.
inline constexpr bool isTreasureMap(int gid) {
    return gid == 517 || gid == 518;
}

inline constexpr GemBox kGemBoxes[] = {{41, {30, 31, 32}}, {42, {33, 34, 35}}, {43, {36, 37, 38}}};

std::span<const GoodsKind> goodsKinds();
const GoodsKind& goodsKind(int gid);

struct MoneyPack {
    int id;
    /// The store's name for it.
    const char* productId;
    const char* name;
    int cents;
    int money;
    /// Goods that come with it.
    int gid;
    int count;
    /// The line under its amount on its card.
    const char* description;
};

std::span<const MoneyPack> moneyPacks();

}  // namespace sandbox
