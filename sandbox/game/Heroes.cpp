/*
 * Makes the heroes that a tavern offers, hires them into the player's list, and works out their
 * experience, buffs, state, pay and description. Guests come from a repeatable spread seeded by
 * the player's uid and a count of offers, and they wait in the player's tavern record. Hiring
 * renews a lapsed offer, checks room and price, takes payment and turns the guest into a Hero
 * through takeIn. A hero's stored state is only part of the truth: stateOf adds whether he is
 * chief or away. Captives and exiles stay in the list, so counts and pay go through `serves`.
 */
#include "sandbox/game/Heroes.h"

#include <algorithm>
#include <array>
#include <climits>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Talents.h"
#include "sandbox/tables/Buildings.h"

namespace sandbox {
namespace {

/// A lord's first hero comes for a token, so that the newcomer's tutorial can hire one.
constexpr int kFirstHirePrice = 500;
// Half of the faces belong to each sex. From a start of 15, slot 1 gives (15 + 7) % 20 = 2, which
// is face 5 for a man and 6 for a woman. As 7 shares no factor with 20, faces repeat only after 20
// slots.
constexpr int kPortraits = 40;

// Sex is 1 for a man and 0 for a woman, and decides which half of the portraits is used.
struct Wanderer {
    const char* name;
    int sex;
};

// clang-format off
constexpr Wanderer kWanderers[] = {
    {"Aldwin", 1}, {"Isolde", 0}, {"Corwen", 1}, {"Elowen", 0}, {"Thane Harrow", 1}, {"Maelis", 0},
    {"Gareth", 1}, {"Sabine", 0}, {"Ulric", 1},  {"Rhoswen", 0}, {"Bertrand", 1},    {"Ysolde", 0},
    {"Oswin", 1},  {"Carys", 0},  {"Edric", 1},  {"Linnea", 0},
};
// clang-format on

/// A repeatable spread of numbers, so that an offer is the same whenever it is asked for again.
int spread(int seed, int salt, int least, int most) {
    // Unsigned arithmetic wraps without harm where a signed product could overflow. The salt gives
    // each property a number of its own from the same seed.
    const unsigned mixed = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    // Both ends are included, and `most` must not be below `least`, or the divisor could become 0.
    // Seed 1 and salt 1 over 0 to 15 give 15.
    return least + static_cast<int>((mixed >> 7) % static_cast<unsigned>(most - least + 1));
}

/// The `slot`th hero of an offer: each of an offer has a name and a face of its own.
parts::heroes::Guest wanderer(int seed, int slot, int id) {
    const int names = static_cast<int>(std::size(kWanderers));
    // The start depends on the seed alone and each slot moves on by 5. As 5 shares no factor with
    // the 16 names, none repeats within 16 slots: from 14 come Edric, then 3, Elowen, then 8,
    // Ulric.
    const Wanderer& who = kWanderers[static_cast<std::size_t>((spread(seed, 1, 0, names - 1) + 5 * slot) % names)];
    // From here the slot is part of the seed, so heroes of one offer differ in level, stars and
    // attributes.
    const int level = spread(seed + slot, 2, 1, 20);
    const int star = spread(seed + slot, 3, 1, 4);
    // Portraits of men have odd numbers, of women even ones.
    const int face =
        2 * ((spread(seed, 4, 0, kPortraits / 2 - 1) + 7 * slot) % (kPortraits / 2)) + (who.sex == 1 ? 1 : 2);
    // Stars raise both attributes and price. Level 10 with 3 stars costs 1000 * 10 + 2500 * 3 =
    // 17500, and command runs from 30 + 8 = 38 to 60 + 32 = 92.
    return {.id = id,
            .name = who.name,
            .face = face,
            .sex = who.sex,
            .star = star,
            .level = level,
            .commandBase = spread(seed + slot, 5, 30, 60) + 8 * star,
            .affairsBase = spread(seed + slot, 6, 20, 70) + 6 * star,
            .braveryBase = spread(seed + slot, 7, 20, 70) + 6 * star,
            .wisdomBase = spread(seed + slot, 8, 20, 70) + 6 * star,
            .price = 1000 * level + 2500 * star};
}

int priceOf(const Player& player, const parts::heroes::Guest& guest) {
    // Any record in the list ends the token price, even that of a captive or an exile.
    return player.heroes.empty() ? std::min(guest.price, kFirstHirePrice) : guest.price;
}

// Serves ordinary guests and the star hero alike; describeStarHero then replaces what differs. The
// gold shown comes from priceOf, which hire charges by too.
Json::Value describeGuest(const Player& player, const parts::heroes::Guest& guest) {
    return object({{"id", guest.id},
                   {"cid", player.city.cid},
                   {"name", guest.name},
                   {"face", guest.face},
                   {"sex", guest.sex},
                   {"star", guest.star},
                   {"level", guest.level},
                   {"exp", 0},
                   {"loyalty", 100},
                   {"npcid", 0},
                   {"genTime", player.parts.heroes.offerSince},
                   {"goldNeed", priceOf(player, guest)},
                   {"introduce", "A wanderer who would serve a lord for a fair wage."},
                   {"commandBase", guest.commandBase},
                   {"commandAdd", 0},
                   {"affairsBase", guest.affairsBase},
                   {"affairsAdd", 0},
                   {"braveryBase", guest.braveryBase},
                   {"braveryAdd", 0},
                   {"wisdomBase", guest.wisdomBase},
                   {"wisdomAdd", 0},
                   {"icTalentList", array()}});
}

constexpr int kMostLoyalty = 100;

/// The goods whose buff raises an attribute of a hero by a tenth, and the attribute's key in the hero's record.
constexpr int kBuffPercent = 10;
// Named apart from the table because shownAffairs needs this buff as well.
constexpr int kAffairsBuff = 27;
struct AttributeBuff {
    int gid;
    const char* key;
};
// describeHero writes one percentage for each row, under the row's key.
constexpr AttributeBuff kAttributeBuffs[] = {{26, "leadGoodsAddPercent"},
                                             {kAffairsBuff, "affairsGoodsAddPercent"},
                                             {28, "braveryGoodsAddPercent"},
                                             {29, "wisdomGoodsAddPercent"}};

int buffPercent(const Player& player, const Hero& hero, int gid) {
    const auto found = hero.buffs.find(gid);
    // Buffs are kept by goods id with the time they end. One that has run out may still be in the
    // map, so the end is compared with the present.
    return found != hero.buffs.end() && found->second > player.now ? kBuffPercent : 0;
}

// Captives and exiles take no room in the hall, draw no pay and give no bonus as chief.
bool serves(const Player& player, const Hero& hero) {
    const int state = stateOf(player, hero);
    return state != HeroState::Captive && state != HeroState::Exiled;
}

/// The city that the lord founded first, whose town hall is the oldest building of his.
const City& firstCity(const Player& player) {
    // The lowest building id marks the oldest building. The current city stands in when no city
    // has a building.
    const City* first = &player.city;
    int oldest = INT32_MAX;
    for (const City* city : citiesOf(player)) {
        for (const Building& building : city->buildings) {
            if (building.id < oldest) {
                oldest = building.id;
                first = city;
            }
        }
    }
    return *first;
}
}  // namespace

void gainExp(Hero& hero, std::int64_t gained) {
    // Added up in 64 bits and capped, so that a large gift cannot overflow the stored int.
    hero.exp = static_cast<int>(std::min<std::int64_t>(hero.exp + gained, INT32_MAX));
    std::int64_t total = 0;
    // `total` is all the experience needed for the next level, counted from level 1, since
    // hero.exp is never reduced on a rise.
    for (int level = 1; level <= hero.level + 1 && level <= kTopHeroLevel; ++level) total += heroLevelStep(level);
    // One gift may bring several levels. A level 1 hero with 600 passes 100 for level 2 and 100 +
    // 400 = 500 for level 3, then stops short of 1400 for level 4. At the top level he still
    // gathers experience but rises no further.
    while (hero.level < kTopHeroLevel && hero.exp >= total) {
        ++hero.level;
        total += heroLevelStep(hero.level + 1);
    }
}

// The guest's id becomes the hero's hid. Room and payment are the caller's to check first. Use the
// returned reference only until the list of heroes next changes.
Hero& takeIn(Player& player, const parts::heroes::Guest& guest) {
    player.heroes.push_back({.hid = guest.id,
                             .name = guest.name,
                             .face = guest.face,
                             .sex = guest.sex,
                             .star = guest.star,
                             .level = guest.level,
                             .commandBase = guest.commandBase,
                             .affairsBase = guest.affairsBase,
                             .braveryBase = guest.braveryBase,
                             .wisdomBase = guest.wisdomBase});
    return player.heroes.back();
}

int heroLevelStep(int level) {
    // The step into a level, not the sum up to it: 0 for level 1, 100 for level 2, 400 for level
    // 3.
    return 100 * (level - 1) * (level - 1);
}

bool isHeroGoods(const GoodsKind& kind) {
    return kind.use == Use::HeroExp || kind.use == Use::HeroBuff || kind.use == Use::HeroLoyalty;
}

void giveHeroGoods(Player& player, Hero& hero, const GoodsKind& kind, int count) {
    require(isHeroGoods(kind), Code::NotAllowed, "This item is not for heroes.");
    switch (kind.use) {
        // Multiplied in 64 bits, so that many items at once reach gainExp without overflowing.
        case Use::HeroExp: return gainExp(hero, std::int64_t{kind.value} * count);
        case Use::HeroBuff: {
            Time& end = hero.buffs[kind.gid];
            // A running buff is extended, and one that is new or has run out starts from now. At
            // time 1000, two items of 600 move an end of 1500 to 2700, and an end of 0 to 2200.
            end = std::max(end, player.now) + Time{kind.value} * count;
            return;
        }
        // Only loyalty is left here, since the check at the top lets no other use through.
        default: hero.loyalty = std::min(kMostLoyalty, hero.loyalty + kind.value * count);
    }
}

Time largessWait(const Player& player, const Hero& hero) {
    // A last largess of 0 means that there was none, so there is nothing to wait for.
    if (hero.lastLargess == 0) return 0;
    return std::max<Time>(0, hero.lastLargess + kLargessSeconds - player.now);
}

Json::Value describeHeroBuffs(const Player& player, const Hero& hero) {
    Json::Value buffs = array();
    for (const auto& [gid, end] : hero.buffs) {
        // Entries that have run out stay in the map and are left out here.
        if (end <= player.now) continue;
        const GoodsKind& kind = goodsKind(gid);
        buffs.append(object({{"id", gid},
                             {"gid", gid},
                             {"hid", hero.hid},
                             {"name", kind.name},
                             {"description", kind.description},
                             {"endtime", end}}));
    }
    return buffs;
}

int stateOf(const Player& player, const Hero& hero) {
    // Chief and Away are worked out only for a hero stored as Free; any other stored state is
    // returned as it is. Being chief of the current city is tested first, so it wins over a march.
    if (hero.state == HeroState::Free && hero.hid == player.city.chiefhid) return HeroState::Chief;
    if (hero.state == HeroState::Free) {
        const bool marching =
            std::ranges::any_of(player.marches, [&](const March& march) { return march.hid == hero.hid; });
        if (marching || isOnCrossServer(player, hero.hid)) return HeroState::Away;
    }
    return hero.state;
}

int heroesInCity(const Player& player) {
    // Takes in heroes who are away, so one on a march keeps his place and hiring cannot fill it
    // meanwhile.
    return static_cast<int>(
        std::ranges::count_if(player.heroes, [&](const Hero& hero) { return serves(player, hero); }));
}

int shownAffairs(const Player& player, const Hero& hero) {
    constexpr int kWhole = 100;
    // Multiplied before dividing, and the fraction is dropped: 57 + 6 = 63 affairs with the buff
    // give 63 * 110 / 100 = 69.
    return (hero.affairsBase + hero.affairsAdd) * (kWhole + buffPercent(player, hero, kAffairsBuff)) / kWhole;
}

int chiefBonus(const Player& player) {
    const Hero* chief = findBy(player.heroes, &Hero::hid, player.city.chiefhid);
    // A chiefhid of 0 means that the city has no chief, and a chief who was captured or exiled
    // gives nothing.
    return chief && player.city.chiefhid != 0 && serves(player, *chief) ? shownAffairs(player, *chief) : 0;
}

int salaryOf(const Hero& hero) {
    const int affairs = hero.affairsBase + hero.affairsAdd;
    const int bravery = hero.braveryBase + hero.braveryAdd;
    const int wisdom = hero.wisdomBase + hero.wisdomAdd;
    const std::int64_t squared = std::int64_t{hero.level} * hero.level;
    constexpr std::int64_t kPlainBest = 90;
    const std::int64_t best = std::max({affairs, bravery, wisdom});
    // The best attribute counts by its distance from 90 and lowers the sum when it is below that.
    // At level 50 with a best of 100, it is 2500 / 5 + 10 * (2500 / 200 = 12) = 620.
    const std::int64_t salary = squared / 5 + (best - kPlainBest) * (squared < 1000 ? 5 : squared / 200);
    // The sum of the three attributes is the least pay. At level 20 with 60, 100 and 70, the
    // formula gives 80 + 50 = 130, so 230 is paid. This also keeps a weak hero's pay from turning
    // negative.
    return static_cast<int>(std::max(salary, std::int64_t{affairs} + bravery + wisdom));
}

int heroesPay(const Player& player, const City& city) {
    // All heroes are paid by the first city, so that a lord with several cities does not pay them
    // once in each. Addresses are compared, so `city` must be the player's own object; a copy
    // would give 0.
    if (&firstCity(player) != &city) return 0;
    int pay = 0;
    for (const Hero& hero : player.heroes) {
        if (serves(player, hero)) pay += salaryOf(hero);
    }
    return pay;
}

int heroRoom(const Player& player) {
    // The hall holds one hero for each of its levels, and without a hall nobody can be hired.
    return levelOf(player.city, Bid::HallOfHeroes);
}

Hero& heroOf(Player& player, std::int64_t hid) {
    return getBy(player.heroes, &Hero::hid, hid, "hero");
}

Json::Value describeHero(const Player& player, const Hero& hero) {
    Json::Value described =
        object({{"hid", hero.hid},
                {"uid", hero.state == HeroState::Captive ? 0 : player.user.uid},
                {"cid", player.city.cid},
                {"name", hero.name},
                {"face", hero.face},
                {"sex", hero.sex},
                {"star", hero.star},
                {"level", hero.level},
                {"exp", hero.exp},
                {"loyalty", hero.loyalty},
                {"state", stateOf(player, hero)},
                {"npcid", 0},
                {"rename", hero.renamable ? 1 : 0},
                {"time", hero.deadline},
                {"introduce", hero.state == HeroState::Captive ? "Taken in battle, and held in your dungeon."
                                                               : "A hero sworn to your banner."},
                {"commandBase", hero.commandBase},
                {"commandAdd", 0},
                {"affairsBase", hero.affairsBase},
                {"affairsAdd", hero.affairsAdd},
                {"braveryBase", hero.braveryBase},
                {"braveryAdd", hero.braveryAdd},
                {"wisdomBase", hero.wisdomBase},
                {"wisdomAdd", hero.wisdomAdd},
                {"icTalentList", heroTalents(player, hero.hid)},

                {"armorList", armory::wornBy(player, hero.hid)},
                {"suitEffectList", array()}});
    // Adds the four percentages to the record, 0 where no buff is running.
    for (const AttributeBuff& buff : kAttributeBuffs) described[buff.key] = buffPercent(player, hero, buff.gid);
    return described;
}

Json::Value describeCityHeroes(const Player& player) {
    Json::Value heroes = array();
    for (const Hero& hero : player.heroes) {
        // Captives stay in the list, since describeHero tells them apart by state and a uid of 0;
        // exiles are left out.
        if (hero.state != HeroState::Exiled) heroes.append(describeHero(player, hero));
    }
    return heroes;
}

Json::Value heroesWithPoints(const Player& player) {
    Json::Value ids = array();
    for (const Hero& hero : player.heroes) {
        const int state = stateOf(player, hero);
        const bool home = state == HeroState::Free || state == HeroState::Chief;
        // A hero has one point to give for each level. At level 12 with 5 + 4 + 2 = 11 given, one
        // is left and he is listed, but only while he is at home.
        if (home && hero.affairsAdd + hero.braveryAdd + hero.wisdomAdd < hero.level) ids.append(hero.hid);
    }
    return ids;
}

void renewOffer(Player& player, bool now) {
    parts::heroes::OfPlayer& tavern = player.parts.heroes;
    // An empty offer is renewed even within its period, for instance after its last guest was
    // hired.
    if (!now && !tavern.offer.empty() && player.now < tavern.offerSince + kOfferSeconds) return;
    // An offer that has lapsed is laid out as of the start of the current period, so that the renewals keep time.
    const Time periods = tavern.offerSince == 0 ? 0 : (player.now - tavern.offerSince) / kOfferSeconds;
    // With periods of 100, an offer from 1000 that is asked for at 1350 has let 3 pass and is
    // dated 1300, so the next falls due at 1400. A forced renewal, or the very first offer, starts
    // its period now.
    tavern.offerSince = now || tavern.offerSince == 0 ? player.now : tavern.offerSince + periods * kOfferSeconds;
    tavern.offer.clear();
    ++tavern.offers;
    // The count of offers is part of the seed, so each renewal brings other guests, while the uid
    // sets one player's apart from another's.
    const int seed = player.user.uid * 7919 + tavern.offers * 31;
    // As many as the tavern's level says it offers.
    const int size = kindOf(Bid::Tavern).effectOf(levelOf(player.city, Bid::Tavern));
    // Each guest takes an id from the player's own counter, the one he keeps as a hero once hired.
    for (int slot = 0; slot < size; ++slot) tavern.offer.push_back(wanderer(seed, slot, player.nextId()));
}

Json::Value describeTavern(Player& player) {
    // Renewed first, so that the client is not shown an offer that has already lapsed.
    renewOffer(player);
    const parts::heroes::OfPlayer& tavern = player.parts.heroes;
    return object({{"freshLastTime", tavern.offerSince},
                   {"freshUnitTime", kOfferSeconds},
                   {"recruitHeros", arrayOf(tavern.offer, [&](const parts::heroes::Guest& guest) {
                        return describeGuest(player, guest);
                    })}});
}

Hero& hire(Player& player, int guestId) {
    // A guest from a lapsed offer is replaced here, so his id is no longer found below.
    renewOffer(player);
    std::vector<parts::heroes::Guest>& offer = player.parts.heroes.offer;
    // A copy, because the erase below removes the original before takeIn needs it.
    const parts::heroes::Guest guest = getBy(offer, &parts::heroes::Guest::id, guestId, "hero for hire");
    require(heroesInCity(player) < heroRoom(player), Code::ConditionsNotMet,
            "The recruit hall has no room for another hero.");
    // Settled before takeIn, since priceOf looks at whether the list of heroes is still empty.
    const int price = priceOf(player, guest);
    require(player.city.stock.gold >= price, Code::NotEnoughResources, "There is not enough gold.");
    player.city.stock.gold -= price;
    std::erase_if(offer, [&](const parts::heroes::Guest& offered) { return offered.id == guestId; });
    return takeIn(player, guest);
}

// ---- The star hero

parts::heroes::StarGuest& starGuest(Player& player, bool now) {
    parts::heroes::OfPlayer& tavern = player.parts.heroes;
    // The list holds at most one star hero, who stays until his time ends unless `now` forces a
    // new one.
    if (!now && !tavern.star.empty() && player.now < tavern.star.front().until) return tavern.star.front();
    ++tavern.stars;
    // Uses its own multipliers and its own count, so renewing the ordinary offer does not change
    // who comes.
    parts::heroes::Guest guest = wanderer(player.user.uid * 104729 + tavern.stars * 53, 0, player.nextId());
    guest.star = 5;
    // A wanderer is of level 20 at most, so this makes every star hero level 20, and his price
    // 1200 + 100 * 20 = 3200.
    guest.level = std::max(guest.level, 20);
    // These come on top of what the stars first drawn, 1 to 4, have already added, so command lies
    // between 78 and 132.
    guest.commandBase += 40;
    guest.affairsBase += 30;
    guest.braveryBase += 30;
    guest.wisdomBase += 30;
    tavern.star = {{.guest = guest, .moneyNeed = 1200 + 100 * guest.level, .until = player.now + kStarHeroSeconds}};
    return tavern.star.front();
}

Json::Value describeStarHero(Player& player) {
    const parts::heroes::StarGuest& star = starGuest(player);
    // genTime is worked back from the end of his stay, because the ordinary description gives the
    // time of the tavern's offer instead.
    Json::Value hero = with(describeGuest(player, star.guest),
                            {{"moneyNeed", star.moneyNeed},
                             {"genTime", star.until - kStarHeroSeconds},
                             {"introduce", "A famed captain of many wars, who serves only for gold of the realm."}});
    // He is paid in the user's money, so the price in gold is taken out.
    hero.removeMember("goldNeed");
    return object({{"freshTime", star.until - player.now}, {"hero", hero}});
}

Hero& hireStar(Player& player, int guestId) {
    // Brings in a new guest if the last one's time is up, so the id check below refuses a client
    // that still shows the old one.
    const parts::heroes::StarGuest star = starGuest(player);
    require(star.guest.id == guestId, Code::NotFound, "That hero is no longer at the tavern.");
    require(heroesInCity(player) < heroRoom(player), Code::ConditionsNotMet,
            "The recruit hall has no room for another hero.");
    // Comes after both checks, so a hero who has gone or a full hall costs nothing.
    spendMoney(player, star.moneyNeed);
    Hero& hero = takeIn(player, star.guest);
    // The next star hero comes at once, with a full stay of his own. This changes the tavern and
    // not the list of heroes, so `hero` can still be returned.
    starGuest(player, true);
    return hero;
}

}  // namespace sandbox
