// The heroes of a city: their list, points, names, the chief, dismissal, and calling back and summoning.

#include <algorithm>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

constexpr int kLongestName = 20;
/// What calling back or summoning a hero costs in gold, for each of its levels.
constexpr int kGoldPerLevel = 500;

// Describes the hero as it stands at the moment of the call, so the handlers make their changes
// first and build this reply last.
Json::Value heroReply(const Player& player, const Hero& hero) {
    return object({{"hero", describeHero(player, hero)}});
}

/// A hero of the city that is at home: free or the chief.
Hero& homeHero(Call& call) {
    // A reference into the player's own list, so what a handler changes through it stays changed.
    // It must not be kept across a step that removes heroes from that list.
    Hero& hero = heroOf(call.player(), call.number64("hid"));
    // The state is worked out from the player as well as the hero, because the chief is recorded
    // in the city's `chiefhid` and not in the hero's own `state`.
    const int state = stateOf(call.player(), hero);
    require(state == HeroState::Free || state == HeroState::Chief, Code::NotAllowed, "The hero is not in the city.");
    return hero;
}

Json::Value getHeroListWithLargessTime(Call& call) {
    call.city();
    const Json::Value heroes = describeCityHeroes(call.player());
    // The two lists run in step, one time for each hero at the same index: three heroes give three
    // zeros. The time of a hero's last gift is sent by getLargessInfo.
    Json::Value times = array();
    for (Json::ArrayIndex i = 0; i < heroes.size(); ++i) times.append(0);
    return object({{"heroList", heroes}, {"largessTimeList", times}});
}

Json::Value getHeroDetail(Call& call) {
    return heroReply(call.player(), heroOf(call.player(), call.number64("hid")));
}

/// The request names the totals that the attributes are to have.
Json::Value addHeroPoint(Call& call) {
    Hero& hero = homeHero(call);
    // Only the part above the base is stored. With a base of 5, a requested total of 9 means 4
    // added points.
    const int affairs = call.number("affairs", hero.affairsBase + hero.affairsAdd) - hero.affairsBase;
    const int bravery = call.number("bravery", hero.braveryBase + hero.braveryAdd) - hero.braveryBase;
    const int wisdom = call.number("wisdom", hero.wisdomBase + hero.wisdomAdd) - hero.wisdomBase;
    // The three added parts together may not exceed the hero's level, so a hero of level 12 can
    // hold 4, 4 and 4 but not 5, 4 and 4. The sum is made in 64 bits so that three large numbers
    // cannot wrap round and pass. Nothing is stored before this check, so a refusal leaves all
    // three attributes as they were.
    require(std::int64_t{affairs} + bravery + wisdom <= hero.level, Code::NotAllowed, "The hero has no more points.");
    hero.affairsAdd = affairs;
    hero.braveryAdd = bravery;
    hero.wisdomAdd = wisdom;
    return heroReply(call.player(), hero);
}

Json::Value clearHeroPoint(Call& call) {
    Hero& hero = homeHero(call);
    // One item for every ten levels begun: levels 1 to 10 cost one, level 11 costs two.
    takeGoods(call.player(), goodsKind(kResetPointsGoods), (hero.level + 9) / 10);
    hero.affairsAdd = hero.braveryAdd = hero.wisdomAdd = 0;
    return heroReply(call.player(), hero);
}

Json::Value changeHeroName(Call& call) {
    Hero& hero = heroOf(call.player(), call.number64("hid"));
    require(hero.renamable, Code::NotAllowed, "This hero keeps its name.");
    // The name is read before the item is taken, so a request refused here costs the player
    // nothing.
    const std::string name = call.name("heroName", kLongestName);
    takeGoods(call.player(), goodsKind(kRenameGoods), 1);
    hero.name = name;
    return heroReply(call.player(), hero);
}

Json::Value setCityChief(Call& call) {
    City& city = call.city();
    const std::int64_t hid = call.number64("hid");
    // An id of 0 empties the seat. It has to be handled before homeHero, which would look for a
    // hero with that id.
    if (hid == 0) {
        city.chiefhid = 0;
        return object();
    }
    const Hero& hero = homeHero(call);
    // Only the id is written, so naming a new chief replaces the old one without touching either
    // hero's record. Naming the present chief again is allowed and changes nothing.
    city.chiefhid = hero.hid;
    return heroReply(call.player(), hero);
}

/// Takes a hero out of the list, and out of the chief's seat.
Json::Value letGo(Call& call, bool captive) {
    Player& player = call.player();
    // A copy, not a reference: the hero is erased from the list below, yet its id is still needed
    // during the erasing and its description afterwards.
    const Hero hero = heroOf(player, call.number64("hid"));
    // Both sides are truth values, so one test refuses both mistakes: releasing a hero that is no
    // captive, and dismissing one that is.
    require((stateOf(player, hero) == HeroState::Captive) == captive, Code::NotAllowed,
            captive ? "Only a captive can be released." : "A captive is released, not dismissed.");
    require(captive || stateOf(player, hero) != HeroState::Away, Code::NotAllowed, "The hero is away.");
    // The chief may be dismissed too. Without this, the city would go on naming a chief that is no
    // longer in the list.
    if (call.city().chiefhid == hero.hid) call.city().chiefhid = 0;
    std::erase_if(player.heroes, [&](const Hero& held) { return held.hid == hero.hid; });
    return heroReply(player, hero);
}

Json::Value dismissHero(Call& call) {
    return letGo(call, false);
}

Json::Value releaseHero(Call& call) {
    return letGo(call, true);
}

/// The exiles whose time has not run out; the others are gone for good.
Json::Value getCallbackHeroList(Call& call) {
    Player& player = call.player();
    // Asking for the list also clears it: exiles whose time is up are erased from the player,
    // which invalidates references to heroes taken earlier. A deadline of 0 means no limit, and
    // one equal to the present moment has already passed.
    std::erase_if(player.heroes, [&](const Hero& hero) {
        return hero.state == HeroState::Exiled && hero.deadline > 0 && hero.deadline <= player.now;
    });
    Json::Value exiles = array();
    for (const Hero& hero : player.heroes) {
        if (hero.state == HeroState::Exiled) exiles.append(describeHero(player, hero));
    }
    return object({{"callbackHeroList", exiles}});
}

// Tells what taking the hero in would cost and whether it can be done now. The same rank is sent
// as held and as needed, so rank never stands in the way; only room and gold decide.
Json::Value condition(const Player& player, const Hero& hero) {
    const Json::Value rank = object({{"id", 1}, {"name", "Knight"}, {"cityCount", 1}, {"sarary", 0}, {"tid", 1}});
    const int price = kGoldPerLevel * hero.level;
    // The same two tests as in takeIn, which makes them again itself; a change to the price or the
    // room rule belongs in both. A hero of level 12 costs 6000 gold.
    const bool met = heroesInCity(player) < heroRoom(player) && player.city.stock.gold >= price;
    return object({{"condition", object({{"currentNobility", rank},
                                         {"needNobility", rank},
                                         {"needGold", price},
                                         {"currentGold", static_cast<int>(player.city.stock.gold)},
                                         {"needTreasureList", array()},
                                         {"currentTreasure", "0"},
                                         {"matchCondition", met ? 1 : 0}})},
                   {"escapeCdTime", hero.deadline}});
}

// Compares the stored `state`, unlike homeHero, which asks stateOf. The state also picks the
// message, so a third use would need a message of its own.
Hero& heroIn(Call& call, HeroState state) {
    Hero& hero = heroOf(call.player(), call.number64("hid"));
    require(hero.state == state, Code::NotAllowed,
            state == HeroState::Captive ? "That hero is not a captive." : "That hero is not in exile.");
    return hero;
}

// The state is a template argument so that each instance is a plain handler that fits the table,
// with nothing more to pass in. This one only reports and changes nothing.
template <HeroState state>
Json::Value tryTakeIn(Call& call) {
    return condition(call.player(), heroIn(call, state));
}

/// Takes a captive or an exile into the city's service, for gold.
template <HeroState state>
Json::Value takeIn(Call& call) {
    Player& player = call.player();
    Hero& hero = heroIn(call, state);
    // Checked here as well because expired exiles are erased only when the callback list is asked
    // for. The limits agree with that list: 0 never runs out, and a deadline equal to now is too
    // late. Captives pass whatever their deadline.
    require(state != HeroState::Exiled || hero.deadline == 0 || hero.deadline > player.now, Code::NotAllowed,
            "The hero has gone for good.");
    require(heroesInCity(player) < heroRoom(player), Code::ConditionsNotMet,
            "The recruit hall has no room for another hero.");
    const int price = kGoldPerLevel * hero.level;
    require(player.city.stock.gold >= price, Code::NotEnoughResources, "There is not enough gold.");
    // Gold is taken only after every check has passed, so a refused request leaves both the stock
    // and the hero unchanged.
    player.city.stock.gold -= price;
    hero.state = HeroState::Free;
    hero.deadline = 0;
    return heroReply(player, hero);
}

// The client gets these two as `index` from getLargessInfo and sends one back as `typeIndex`. They
// are also the lowest and highest values that largessHero accepts.
constexpr int kGemsLargess = 0;
constexpr int kGobletLargess = 1;
constexpr int kGobletGoods = 40;
constexpr int kBuffGoods[] = {26, 27, 28, 29};

Json::Value gift(int index, const GoodsKind& kind, int owned) {
    return object({{"index", index},
                   {"gid", kind.gid},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"ownCount", owned}});
}

/// Gems, for those who have enough of them, or a goblet.
Json::Value getLargessInfo(Call& call) {
    Player& player = call.player();
    const Hero& hero = heroOf(player, call.number64("hid"));
    const GoodsKind& goblet = goodsKind(kGobletGoods);
    // Counts whole gifts, not gems: at 50 gems a gift, 120 gems make 2. The limit is applied in 64
    // bits, before the cast, so a very large purse cannot overflow the int.
    const int gifts = static_cast<int>(std::min<std::int64_t>(player.user.money / kLargessGems, INT32_MAX));
    Json::Value gems = object({{"index", kGemsLargess},
                               {"gid", 0},
                               {"name", "A purse of gems"},
                               {"description", "50 gems, which raise a hero's loyalty by 10."},
                               {"ownCount", gifts}});
    return object({{"lastLargessTime", hero.lastLargess},
                   {"infoList", array({gems, gift(kGobletLargess, goblet, countOf(player.goods, goblet.gid))})}});
}

Json::Value largessHero(Call& call) {
    Player& player = call.player();
    Hero& hero = homeHero(call);
    // Comes before either gift is paid for, so a hero that must still wait costs the player
    // nothing.
    require(largessWait(player, hero) == 0, Code::NotAllowed, "The hero has had a gift lately.");
    const int index = call.number("typeIndex", kGemsLargess, kGobletLargess);
    if (index == kGemsLargess) {
        spendMoney(player, kLargessGems);
        // Loyalty stops at 100: a gain of 10 takes 85 to 95, but 95 only to 100.
        hero.loyalty = std::min(100, hero.loyalty + kLargessGemsLoyalty);
        // The reply tells only of the hero.
        push(player, Push::Money, object({{"money", player.user.money}}));
    } else {
        const GoodsKind& goblet = goodsKind(kGobletGoods);
        takeGoods(player, goblet, 1);
        giveHeroGoods(player, hero, goblet, 1);
    }
    // Set after either kind of gift, so gems and goblets share one time.
    hero.lastLargess = player.now;
    return object({{"hero", describeHero(player, hero)}, {"largessTime", hero.lastLargess}});
}

Json::Value getHeroBufferGoods(Call& call) {
    Player& player = call.player();
    heroOf(player, call.number64("hid"));
    Json::Value gifts = array();
    for (const int gid : kBuffGoods) {
        const GoodsKind& kind = goodsKind(gid);
        // Here the goods' own id serves as the index, unlike in getLargessInfo, where the index is
        // the gift's place in the choice. Goods the player lacks are listed too, with the count
        // they have.
        gifts.append(gift(gid, kind, countOf(player.goods, kind.gid)));
    }
    return object({{"infoList", gifts}});
}

}  // namespace

// The try and sure names come in pairs over the same template state: the first shows the terms,
// the second carries them out. Both of a pair must keep the same state.
Replies repliesOfOffice() {
    return {
        {"getHeroListWithLargessTime", getHeroListWithLargessTime},
        {"getHeroDetail", getHeroDetail},
        {"addHeroPoint", addHeroPoint},
        {"clearHeroPoint", clearHeroPoint},
        {"changeHeroName", changeHeroName},
        {"setCityChief", setCityChief},
        {"dismissHero", dismissHero},
        {"releaseHero", releaseHero},
        {"getCallbackHeroList", getCallbackHeroList},
        {"tryCallbackHero", tryTakeIn<HeroState::Exiled>},
        {"sureCallbackHero", takeIn<HeroState::Exiled>},
        {"trySummonHero", tryTakeIn<HeroState::Captive>},
        {"sureSummonHero", takeIn<HeroState::Captive>},
        {"getLargessInfo", getLargessInfo},
        {"largessHero", largessHero},
        {"getHeroBufferGoods", getHeroBufferGoods},
    };
}

}  // namespace sandbox
