#include "sandbox/game/Bots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Barracks.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/GroupChat.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Market.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Shield.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Buildings.h"

namespace sandbox {
namespace {

using parts::alliance::Alliance;

/// The guests and the greetings of the developed city are theirs, by these numbers.
constexpr int kFirstBotUid = 901;
/// A bot's stock is that of a new city this many times over.
constexpr double kStockFactor = 20;
/// How many people's room each kind of soldier takes in a bot's army.
constexpr int kArmyRoomPerKind = 400;
constexpr int kHeroAbility = 60;
constexpr int kMarketPlace = 150;

/// What a bot does on its turn, one after the other.
struct Action {
    const char* name;
    void (*take)(Realm&, Player&);
};
constexpr std::size_t kActionCount = 6;

struct BotSeed {
    const char* name;
    const char* city;
    /// Where on the map it would like to be.
    int x, y;
    int unionId;
    int townHall;
    const char* hero;
};

constexpr BotSeed kBots[] = {
    {"Godric", "Thornfield", 240, 236, 1, 9, "Gareth"},  {"Sibyl", "Ravenmoor", 247, 231, 1, 7, "Alaric"},
    {"Isolde", "Whitewater", 229, 244, 1, 10, "Elowen"}, {"Hrothgar", "Coldharbour", 270, 262, 2, 8, "Bram"},
    {"Wynn", "Fenwick", 262, 270, 2, 6, "Tamsin"},       {"Morwen", "Briarholt", 255, 250, 0, 5, "Cadoc"},
};

/// Who leads each bot's marches, in the order of `kBots`: its first hero stays at home as the city's chief, and a chief
/// does not march.
constexpr const char* kCaptains[][3] = {
    {"Edric", "Osric", "Liora"},     {"Maelis", "Corwin", "Ysolde"},   {"Torvald", "Aldith", "Fenric"},
    {"Brenna", "Halvard", "Sigrun"}, {"Anselm", "Merewyn", "Dunstan"}, {"Rhoswen", "Garrick", "Elsbeth"},
};
constexpr int kFirstCaptainHid = 2;
/// The level of the military school that sends a bot's marches, and of the barracks that trains its soldiers.
constexpr int kSchoolLevel = 5;
constexpr int kSchoolPlace = 151;
constexpr int kBarracksLevel = 10;
constexpr int kBarracksPlace = 152;

/// Isolde leads the first, Hrothgar the second.
const Alliance kAlliances[] = {
    {1, "Order of the Tower", "TWR", 1, kFirstBotUid + 2, "We hold the valley together."},
    {2, "Ravens of the North", "RVN", 2, kFirstBotUid + 3, "Strength in the cold."},
};

constexpr const char* kSayings[] = {
    "Fair weather to all the lords of Valtorre!",
    "Build farms early. An army eats a lot.",
    "Who trades iron for stone?",
    "The roads to the east are safe again.",
};

void openMarket(Player& bot) {
    if (levelOf(bot.city, Bid::Market) == 0)
        bot.city.buildings.push_back({.id = bot.nextId(), .bid = Bid::Market, .xy = kMarketPlace, .level = kTopLevel});
}

/// What a bot needs to march and to train as a player does: a military school, captains who are not its chief, and a
/// barracks. Bots of an older realm gain them.
void musterArmy(Player& bot) {
    if (levelOf(bot.city, Bid::MilitarySchool) == 0)
        bot.city.buildings.push_back(
            {.id = bot.nextId(), .bid = Bid::MilitarySchool, .xy = kSchoolPlace, .level = kSchoolLevel});
    if (levelOf(bot.city, Bid::Barracks) == 0)
        bot.city.buildings.push_back(
            {.id = bot.nextId(), .bid = Bid::Barracks, .xy = kBarracksPlace, .level = kBarracksLevel});
    if (bot.heroes.empty()) return;
    const std::size_t index = static_cast<std::size_t>(bot.user.uid - kFirstBotUid) % std::size(kCaptains);
    for (std::size_t i = 0; i < std::size(kCaptains[index]); ++i) {
        const std::int64_t hid = kFirstCaptainHid + static_cast<std::int64_t>(i);
        if (std::ranges::find(bot.heroes, hid, &Hero::hid) != bot.heroes.end()) continue;
        Hero captain = bot.heroes.front();
        captain.hid = hid;
        captain.name = kCaptains[index][i];
        captain.face = (captain.face + 3 + static_cast<int>(i)) % 10;
        bot.heroes.push_back(captain);
    }
}

void seedBot(Realm& realm, const BotSeed& seed, int uid, Time now) {
    Player& bot = realm.players.emplace_back();
    bot.bot.isBot = true;
    bot.user = {.uid = uid, .state = 0, .name = seed.name, .flagchar = std::string(1, seed.name[0]), .regtime = now};
    bot.user.unionId = seed.unionId;
    const auto leads = [uid](const Alliance& alliance) { return alliance.leaderUid == uid; };
    bot.user.unionPos = std::any_of(std::begin(kAlliances), std::end(kAlliances), leads) ? kLeader : kMember;
    bot.user.face = uid % 10;
    bot.now = now;
    bot.city = newCity(bot, freeTileNear(realm, tileAt(seed.x, seed.y)), seed.city);
    buildingOf(bot.city, Bid::TownHall).level = seed.townHall;
    bot.city.buildings.push_back({.id = bot.nextId(), .bid = Bid::Wall, .xy = kWallPlace, .level = seed.townHall});
    openMarket(bot);
    bot.city.stock = bot.city.stock * kStockFactor;
    for (const UnitKind& kind : soldierKinds()) bot.city.soldiers[kind.id] = kArmyRoomPerKind / kind.size;
    bot.heroes = {{.hid = 1,
                   .name = seed.hero,
                   .face = uid % 10,
                   .sex = 1,
                   .star = 3,
                   .level = 10 + seed.townHall,
                   .commandBase = kHeroAbility,
                   .affairsBase = kHeroAbility,
                   .braveryBase = kHeroAbility,
                   .wisdomBase = kHeroAbility}};
    bot.city.chiefhid = bot.heroes.front().hid;
    musterArmy(bot);
}

/// Each bot keeps this many offers on the market, of a resource and a price of its own.
constexpr int kBotOffers = 4;
constexpr int kBotOfferHours = kLongestOfferHours;
constexpr double kOfferUnit = 2500;

int waitingOffers(const Realm& realm, const Player& bot) {
    const auto& trades = realm.parts.cityAdmin.trades;
    return static_cast<int>(std::count_if(trades.begin(), trades.end(), [&](const Trade& trade) {
        return trade.uid == bot.user.uid && trade.state == Trade::State::Waiting;
    }));
}

/// Offers what it lacks of its share, each a little different from the last.
void stockMarket(Realm& realm, Player& bot, Time now) {
    for (int made = waitingOffers(realm, bot); made < kBotOffers; ++made) {
        const int seed = bot.user.uid + made + bot.bot.turns;
        const int restype = seed % 4;
        const PriceBand band = priceBand(restype);
        const double count = kOfferUnit * (1 + seed % 7);
        const double price = std::round((band.least + (band.most - band.least) * (seed % 5) / 8) * 100) / 100;
        offerToPlayers(realm, bot, {.restype = restype, .count = count, .gold = count * price, .hours = kBotOfferHours},
                       now);
    }
}

/// Buys the first offer of a player that is open to it, if any. The rules refuse before they change anything.
void buyPlayersOffer(Realm& realm, Player& bot, Time now) {
    for (const Trade& trade : realm.parts.cityAdmin.trades) {
        const Player* seller = realm.find(trade.uid);
        if (!seller || seller->bot.isBot || !isOpenTo(realm, trade, bot)) continue;
        try {
            buyOffer(realm, bot, trade.id, now);
        } catch (const Refusal&) {
            // Too dear, or its market is busy: it tries again next turn.
        }
        return;
    }
}

void restock(Realm& realm, Player& bot, Time now) {
    try {
        stockMarket(realm, bot, now);
    } catch (const Refusal&) {
        // A bot whose city holds too little offers less.
    }
}

void chat(Realm& realm, Player& bot) {
    using parts::chat::Channel;
    const Channel channel = bot.user.unionId != 0 && bot.bot.turns % 2 == 1 ? Channel::Alliance : Channel::World;
    say(realm, bot, channel, kSayings[static_cast<std::size_t>(bot.bot.turns) % std::size(kSayings)]);
}

/// Bots who have joined, or been taken in, greet their allies; those who leave take their leave.
constexpr const char* kGreetings[] = {"Glad to stand with you all!", "My banners are yours, friends.",
                                      "Well met, allies. Call on me when the road is hard."};
constexpr const char* kWelcomes[] = {"Welcome among us, {}!", "{} rides with us now. Make them welcome."};
constexpr const char* kFarewells[] = {"Farewell, friends. I ride alone for a while.",
                                      "My road leads elsewhere now. Fare you well."};
/// A plain member leaves on one of this many of its alliance turns.
constexpr int kStayTurns = 4;
/// The gold that a bot keeps in its city before it founds an alliance of its own.
constexpr double kFoundingGold = 30'000;

template <std::size_t N>
const char* oneOf(const char* const (&lines)[N], int turn) {
    return lines[static_cast<std::size_t>(turn) % N];
}

/// Alliances led by a bot or a player, who may take the bot in.
std::vector<int> alliancesToApplyTo(Realm& realm, const Player& bot) {
    std::vector<int> ids;
    for (const Alliance& alliance : realm.parts.alliance.alliances) {
        const Player* leader = realm.find(alliance.leaderUid);
        if (leader && leader != &bot) ids.push_back(alliance.id);
    }
    return ids;
}

/// Without an alliance it takes up an invitation, or founds one of its own when its city is rich, or else applies to
/// one.
void seekAlliance(Realm& realm, Player& bot, int turn) {
    for (const auto& invitation : realm.parts.alliance.invitations) {
        if (invitation.uid != bot.user.uid) continue;
        acceptInvitation(realm, bot, invitation.unionId);
        say(realm, bot, parts::chat::Channel::Alliance, oneOf(kGreetings, turn));
        return;
    }
    if (turn % 2 == 1 && bot.city.stock.gold >= kFoundingGold) {
        // A flag of style, colours, icon and icon colour, two figures each.
        const int uid = bot.user.uid;
        const int flag = uid % 5 * 1'000'000 + (1 + uid % 19) * 10'000 + (1 + uid % 41) * 100 + (1 + uid % 19);
        const int id = foundAlliance(realm, bot,
                                     {.name = fmt::format("Banner of {}", bot.city.name),
                                      .tag = bot.user.name.substr(0, 3),
                                      .flag = flag,
                                      .language = "en"});
        say(realm, bot, parts::chat::Channel::World,
            fmt::format("The {} is founded. Lords without a banner, join us!", findAlliance(realm, id)->name));
        return;
    }
    const std::vector<int> open = alliancesToApplyTo(realm, bot);
    require(!open.empty(), Code::NotFound, "There is no alliance to apply to.");
    applyTo(realm, bot, open[static_cast<std::size_t>(turn) % open.size()]);
}

/// A leader takes in a player or a bot who has applied to his alliance and welcomes him, or else invites a player who
/// has none. The lords without turns wait for the officers who are players.
void leadAlliance(Realm& realm, Player& bot, int turn) {
    for (const auto& application : realm.parts.alliance.applications) {
        if (application.unionId != bot.user.unionId) continue;
        const Player* applicant = realm.find(application.uid);
        if (!applicant) continue;
        const std::string name = applicant->user.name;
        accept(realm, bot, application.uid);
        say(realm, bot, parts::chat::Channel::Alliance, fmt::format(fmt::runtime(oneOf(kWelcomes, turn)), name));
        return;
    }
    for (Player& player : realm.players) {
        if (player.bot.isBot || player.user.unionId != 0 || !player.hasRole()) continue;
        if (invite(realm, bot, player.user.uid)) return;
    }
    throw Refusal(Code::NotFound, "Nobody has applied.");
}

/// Its alliance life: it seeks an alliance, leads one, or now and then leaves the one it is in.
void keepAlliance(Realm& realm, Player& bot) {
    const int turn = bot.bot.turns / static_cast<int>(kActionCount);
    if (bot.user.unionId == 0) return seekAlliance(realm, bot, turn);
    if (bot.user.unionPos == kLeader) return leadAlliance(realm, bot, turn);
    require(turn % kStayTurns == kStayTurns - 1, Code::NotAllowed, "It stays with its allies.");
    say(realm, bot, parts::chat::Channel::Alliance, oneOf(kFarewells, turn));
    leaveAlliance(realm, bot);
}

/// Raises its town hall if nothing is being built and calls its allies to the work, answers their calls, and a leader
/// sends his members a gift.
void askHelp(Realm& realm, Player& bot) {
    const auto busy = [](const Building& building) { return building.state != Building::State::Idle; };
    auto& buildings = bot.city.buildings;
    auto working = std::find_if(buildings.begin(), buildings.end(), busy);
    const Building& building = working != buildings.end() ? *working : startUpgrade(bot, kTownHallPlace, Bid::TownHall);
    if (building.work.helpId == 0) askForHelp(realm, bot, 1, building.id);
    std::vector<int> open;
    for (const auto& call : realm.parts.alliance.helpCalls) {
        if (call.unionId == bot.user.unionId && call.uid != bot.user.uid) open.push_back(call.id);
    }
    if (!open.empty()) answerCalls(realm, bot, open);
    if (bot.user.unionPos == kLeader) sendGifts(realm, bot.user.unionId, 1 + bot.bot.turns % kGiftKinds, bot.now);
}

/// The kinds that fight, that scout, and that carry.
constexpr int kFighters[] = {4, 5, 6, 7, 8};
constexpr int kScouts[] = {3};
constexpr int kCarts[] = {9};
/// The share of each kind at home that a march takes: a fifth against monsters and cities, a tenth to a field.
constexpr int kWarShare = 5;
constexpr int kFieldShare = 10;
/// How far a bot looks for a monster or a field, in tiles each way.
constexpr int kHuntReach = 30;
constexpr int kFieldReach = 15;

/// A share of each of those kinds at home.
Counts& enlist(Counts& party, const City& city, std::span<const int> kinds, int share) {
    for (const int sid : kinds) {
        if (const int count = countOf(city.soldiers, sid) / share; count > 0) party[sid] += count;
    }
    return party;
}

/// A bot's own marches leave this many of its free captains at home, to lead its raids on the players.
constexpr std::size_t kCaptainsKept = 1;

/// The heroes who may lead a march: neither the city's chief nor away.
std::vector<std::int64_t> freeHeroes(const Player& bot) {
    std::vector<std::int64_t> free;
    for (const Hero& hero : bot.heroes) {
        if (stateOf(bot, hero) == HeroState::Free) free.push_back(hero.hid);
    }
    return free;
}

/// Starts the march as a player's request does: from a city with a military school, with soldiers, and led by a free
/// hero where the task needs one, of whom it keeps `kept` at home.
March& launch(Player& bot, March::Task task, int tile, const std::string& name, const Counts& party,
              std::size_t kept = kCaptainsKept) {
    require(levelOf(bot.city, Bid::MilitarySchool) > 0, Code::ConditionsNotMet, "Build a Military School first.");
    const bool led = task != March::Task::Scout && task != March::Task::Dispatch && task != March::Task::Transport;
    if (!led) return startMarch(bot, task, tile, name, party, 0);
    const std::vector<std::int64_t> free = freeHeroes(bot);
    require(free.size() > kept, Code::NotAllowed, "That hero is busy.");
    return startMarch(bot, task, tile, name, party, free.front());
}

bool marchesTo(const Player& bot, int tile) {
    return std::ranges::any_of(bot.marches, [tile](const March& march) { return march.targetcid == tile; });
}

/// The tiles within `reach` of the city, nearest first.
std::vector<int> tilesAround(int cid, int reach) {
    std::vector<int> tiles;
    const int x = cid % kTileRow, y = cid / kTileRow;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int tile = tileAt(x + dx, y + dy);
            if ((dx != 0 || dy != 0) && x + dx >= 1 && y + dy >= 1 && isOnMap(tile)) tiles.push_back(tile);
        }
    }
    std::ranges::stable_sort(tiles, {}, [cid](int tile) { return distance(cid, tile); });
    return tiles;
}

std::string atTile(int tile) {
    return fmt::format("({}, {})", tile % kTileRow, tile / kTileRow);
}

/// Marches on the nearest monster of its level, the one above the highest that it has beaten, which is the highest
/// that the rules let it attack, with a fifth of its fighting soldiers and for the stamina that a hunt takes.
void hunt(Realm& realm, Player& bot) {
    const int level = bot.parts.world.monstersBeaten + 1;
    std::optional<Monster> prey;
    for (const int tile : tilesAround(bot.city.cid, kHuntReach)) {
        const std::optional<Monster> found = monsterAt(realm, tile);
        if (found && found->level == level && !marchesTo(bot, tile)) {
            prey = found;
            break;
        }
    }
    require(prey.has_value(), Code::NotFound, "No monster of its level is near.");
    spendHuntStamina(bot, bot.now);
    Counts party;
    const std::string band = monsterTable()[level - 1]["name"].asString();
    launch(bot, March::Task::Monster, prey->tile, band, enlist(party, bot.city, kFighters, kWarShare)).targetLevel =
        level;
    if (bot.bot.turns % 2 == 0)
        say(realm, bot, parts::chat::Channel::World,
            fmt::format("The {} at {} will trouble the roads no more. My riders are on their way.", band,
                        atTile(prey->tile)));
}

/// Occupies the nearest field that is free or held by another bot, with a tenth of its fighters and carts, to gather
/// there; one field at a time.
void gather(Realm& realm, Player& bot) {
    require(std::ranges::none_of(bot.marches, [](const March& march) { return march.task == March::Task::Occupy; }),
            Code::NotAllowed, "It holds a field already.");
    std::optional<int> field;
    for (const int tile : tilesAround(bot.city.cid, kFieldReach)) {
        // Plain land yields nothing.
        if (!isFieldTile(realm, tile) || tileInfo(realm, tile).ownercid < 0 || monsterAt(realm, tile) ||
            marchesTo(bot, tile))
            continue;
        const int holder = holderOf(realm, tile);
        const Player* lord = holder == 0 ? nullptr : realm.findCity(holder).player;
        if (holder == 0 || (lord && lord->bot.isBot && lord != &bot)) {
            field = tile;
            break;
        }
    }
    require(field.has_value(), Code::NotFound, "No field is free near it.");
    Counts party;
    enlist(party, bot.city, kFighters, kFieldShare);
    launch(bot, March::Task::Occupy, *field, fmt::format("Field {}", atTile(*field)),
           enlist(party, bot.city, kCarts, kFieldShare));
}

/// The nearest city of another bot that is not its ally.
const City* nearestRival(Realm& realm, const Player& bot) {
    const City* nearest = nullptr;
    for (const Player& other : realm.players) {
        if (&other == &bot || !other.bot.isBot) continue;
        if (bot.user.unionId != 0 && other.user.unionId == bot.user.unionId) continue;
        for (const City* city : citiesOf(other)) {
            if (!isOnMap(city->cid)) continue;
            if (!nearest || distance(bot.city.cid, city->cid) < distance(bot.city.cid, nearest->cid)) nearest = city;
        }
    }
    return nearest;
}

/// What a band weighs in battle: its soldiers' life, attack and defence.
double mightOf(const Counts& soldiers, const UnitKind& (*kindById)(int)) {
    double might = 0;
    for (const auto& [id, count] : soldiers) {
        const UnitKind& kind = kindById(id);
        might += static_cast<double>(count) * (kind.hp + kind.ap + kind.dp);
    }
    return might;
}

/// The soldiers and defences that its scouts counted at the city on their latest visit, if they came near enough.
const parts::battle::Seen* scoutedAt(const Player& bot, int cid) {
    constexpr int kScoutReport = 5;
    constexpr int kSoldiersSeen = 2;
    const auto& battles = bot.parts.battle.battles;
    const auto report = std::find_if(battles.rbegin(), battles.rend(), [cid](const parts::battle::Fought& fought) {
        return fought.kind == kScoutReport && fought.resist.cid == cid;
    });
    const bool counted = report != battles.rend() && report->result == 0 && report->seen.depth >= kSoldiersSeen;
    return counted ? &report->seen : nullptr;
}

/// Half of its scouts go, as many as it takes to count a garrison.
constexpr int kScoutShare = 2;
/// The shares of its fighters that a plunder may take, the smallest first.
constexpr int kPlunderShares[] = {kWarShare, 2};
/// A plunder sets out only when it outweighs what the scouts counted by this much.
constexpr double kOdds = 1.5;

/// The share of its fighters that a plunder of the city takes: the smallest that outweighs the garrison, the allies
/// staying there and the defences that its scouts counted, or a fifth where they counted none; 0 where even half
/// would not.
int plunderShare(const Player& bot, int cid) {
    const parts::battle::Seen* seen = scoutedAt(bot, cid);
    if (!seen) return kWarShare;
    double counted = mightOf(seen->soldiers, soldierKind) + mightOf(seen->defences, defenceKind);
    // The allies' troops that stay there defend it with its garrison.
    for (const parts::battle::Stationed& ally : seen->allies) counted += mightOf(ally.soldiers, soldierKind);
    const double guarded = kOdds * counted;
    for (const int share : kPlunderShares) {
        Counts fighters;
        if (mightOf(enlist(fighters, bot.city, kFighters, share), soldierKind) > guarded) return share;
    }
    return 0;
}

/// Scouts the nearest rival bot's city, and on its next such turn plunders it with the share of its fighters that
/// what its scouts saw calls for, and a tenth of its carts; a city too strongly held it scouts again.
void raid(Realm& realm, Player& bot) {
    const City* target = nearestRival(realm, bot);
    require(target, Code::NotFound, "There is nobody to raid.");
    Counts party;
    const int share = bot.bot.scoutedCid == target->cid ? plunderShare(bot, target->cid) : 0;
    if (share == 0) {
        launch(bot, March::Task::Scout, target->cid, target->name, enlist(party, bot.city, kScouts, kScoutShare));
        bot.bot.scoutedCid = target->cid;
        return;
    }
    enlist(party, bot.city, kFighters, share);
    launch(bot, March::Task::Plunder, target->cid, target->name, enlist(party, bot.city, kCarts, kFieldShare));
    bot.bot.scoutedCid = 0;
    if (bot.user.unionId != 0)
        say(realm, bot, parts::chat::Channel::Alliance,
            fmt::format("Our scouts came back from {}. I march on it now.", target->name));
}

/// A bot sends a tenth of its fighting soldiers to the first call of its alliance for troops that it has not
/// answered yet.
void answerCallsForTroops(Realm& realm, Player& bot) {
    constexpr int kHelpRequest = 6;
    constexpr int kTroops = 1;
    if (bot.user.unionId == 0) return;
    for (parts::chat::Line& line : realm.parts.chat.lines) {
        if (line.shareType != kHelpRequest || line.unionId != bot.user.unionId || line.uid == bot.user.uid) continue;
        if (std::ranges::find(line.answeredBy, bot.user.uid) != line.answeredBy.end()) continue;
        const Json::Value& need = line.share["data"];
        if (need["helpType"].asInt() != kTroops) continue;
        const Player* caller = realm.find(line.uid);
        const City* city = nullptr;
        if (caller) {
            for (const City* each : citiesOf(*caller)) {
                if (each->cid == need["cityId"].asInt()) city = each;
            }
        }
        if (!city) continue;
        Counts party;
        if (enlist(party, bot.city, kFighters, kFieldShare).empty()) return;
        try {
            launch(bot, March::Task::Dispatch, city->cid, city->name, party);
            line.answeredBy.push_back(bot.user.uid);
        } catch (const Refusal&) {
            // Too few soldiers at home: it answers another time.
        }
        return;
    }
}

/// How many of the kind a bot's army holds when it is whole: as many as were seeded.
int fullRanks(const UnitKind& kind) {
    return kArmyRoomPerKind / kind.size;
}

/// Its barracks trains, one order at a time, the kind that its army (at home and on the march) lacks most people of to
/// be whole, as many as it lacks, the barracks takes at once, and its idle people and stock allow.
void train(Player& bot) {
    City& city = bot.city;
    const auto barracks = std::ranges::find(city.buildings, Bid::Barracks, &Building::bid);
    if (barracks == city.buildings.end()) return;
    const auto training = [&](const Order& order) {
        return order.kind == QueueKind::Training && order.xy == barracks->xy;
    };
    if (std::ranges::any_of(city.orders, training)) return;
    Counts army = city.soldiers;
    for (const March& march : bot.marches) {
        for (const auto& [sid, count] : march.soldiers) army[sid] += count;
    }
    const UnitKind* lacking = nullptr;
    int lackingPeople = 0;
    for (const UnitKind& kind : soldierKinds()) {
        const int people = (fullRanks(kind) - countOf(army, kind.id)) * kind.size;
        if (kind.level <= barracks->level && people > lackingPeople) {
            lacking = &kind;
            lackingPeople = people;
        }
    }
    if (!lacking) return;
    int count = std::min({lackingPeople / lacking->size, kindOf(Bid::Barracks).effectOf(barracks->level),
                          idlePeople(city) / lacking->size});
    for (const Resource& resource : kResources) {
        const double each = lacking->cost.*resource.amount;
        if (each > 0) count = std::min(count, static_cast<int>(city.stock.*resource.amount / each));
    }
    if (count <= 0) return;
    try {
        queueTraining(bot, *barracks, *lacking, count);
    } catch (const Refusal&) {
        // It trains again on its next turn.
    }
}

constexpr int kSeededPacket = 200;

/// The realm's first line: a red packet that the first bot shared with the world, and that the others have opened.
void seedPacket(Realm& realm) {
    Player* sharer = realm.find(kFirstBotUid);
    if (!sharer || !realm.parts.chat.packets.empty()) return;
    ++sharer->goods[kSeededPacket];
    sharePacket(realm, *sharer, parts::chat::Channel::World, kSeededPacket, "Gold for the first five lords!");
    for (Player& bot : realm.players) {
        if (bot.bot.isBot && &bot != sharer) openPacketsHeard(realm, bot);
    }
}

constexpr Action kActions[] = {{"chat", chat}, {"alliance", keepAlliance}, {"help", askHelp},
                               {"hunt", hunt}, {"gather", gather},         {"raid", raid}};
static_assert(std::size(kActions) == kActionCount);

}  // namespace

void seedBots(Realm& realm, Time now) {
    if (std::any_of(realm.players.begin(), realm.players.end(), [](const Player& p) { return p.bot.isBot; })) return;
    for (const Alliance& alliance : kAlliances) {
        if (!findAlliance(realm, alliance.id)) realm.parts.alliance.alliances.push_back(alliance);
    }
    for (std::size_t i = 0; i < std::size(kBots); ++i) {
        const int uid = kFirstBotUid + static_cast<int>(i);
        if (!realm.find(uid)) seedBot(realm, kBots[i], uid, now);
    }
    seedPacket(realm);
    seedRooms(realm);
}

void openBotMarkets(Realm& realm, Time now) {
    for (Player& bot : realm.players) {
        if (!bot.bot.isBot) continue;
        openMarket(bot);
        musterArmy(bot);
        restock(realm, bot, now);
    }
}

void tellOutcome(Realm& realm, const Player& bot, const std::string& goal, bool won, const Amounts& carried,
                 bool atCity) {
    std::vector<std::string> goods;
    for (const Resource& resource : kResources) {
        if (const auto count = static_cast<int>(carried.*resource.amount); count > 0)
            goods.push_back(fmt::format("{} {}", grouped(count), resource.name));
    }
    std::string text = won ? fmt::format("My troop won at {}", goal) : fmt::format("My troop was beaten at {}", goal);
    if (!goods.empty()) {
        const std::string last = goods.back();
        goods.pop_back();
        const std::string list = goods.empty() ? last : fmt::format("{} and {}", fmt::join(goods, ", "), last);
        text += fmt::format(" and carries home {}", list);
    }
    const auto channel =
        bot.user.unionId != 0 && !atCity ? parts::chat::Channel::Alliance : parts::chat::Channel::World;
    say(realm, bot, channel, text + (won ? "." : ", and turns home."));
}

Turn takeTurn(Realm& realm, Player& bot, Time now) {
    catchUp(bot, now);
    const auto& action = kActions[static_cast<std::size_t>(bot.user.uid + bot.bot.turns) % std::size(kActions)];
    const Player before = bot;
    const parts::chat::OfRealm chatBefore = realm.parts.chat;
    const parts::alliance::OfRealm alliancesBefore = realm.parts.alliance;
    Turn turn{action.name, true};
    try {
        action.take(realm, bot);
    } catch (const Refusal&) {
        bot = before;
        realm.parts.chat = chatBefore;
        realm.parts.alliance = alliancesBefore;
        turn.done = false;
    }
    // Besides its action, it trains soldiers, buys what players offer, makes up its own offers that were bought, opens
    // the red packets that it hears of and answers its alliance's calls for troops.
    train(bot);
    buyPlayersOffer(realm, bot, now);
    restock(realm, bot, now);
    openPacketsHeard(realm, bot);
    answerCallsForTroops(realm, bot);
    ++bot.bot.turns;
    // Nobody reads a bot's pushes.
    bot.pushes.clear();
    return turn;
}

namespace {

/// The bot nearest to the player's city that is not his ally and has, as it stands now, fighters and a hero to lead
/// them at home.
Player* nearestRaider(Realm& realm, const Player& target, Time now) {
    Player* nearest = nullptr;
    const int cid = target.city.cid;
    for (Player& bot : realm.players) {
        if (!bot.bot.isBot || !isOnMap(bot.city.cid)) continue;
        if (target.user.unionId != 0 && bot.user.unionId == target.user.unionId) continue;
        catchUp(bot, now);
        bot.pushes.clear();
        Counts party;
        if (freeHeroes(bot).empty() || enlist(party, bot.city, kFighters, kFieldShare).empty()) continue;
        if (!nearest || distance(bot.city.cid, cid) < distance(nearest->city.cid, cid)) nearest = &bot;
    }
    return nearest;
}

/// What the player's watchtower makes of the march: all of it, as the city's own tower sees it.
parts::troops::Hostile hostileOf(const Player& bot, const March& march, const Player& target) {
    constexpr int kPlunder = 3, kClearView = 7;
    return {.id = march.id,
            .task = kPlunder,
            .user = bot.user.name,
            .heroName = march.heroname,
            .fromCid = march.cid,
            .fromCityName = march.fromcity,
            .targetCid = march.targetcid,
            .targetCityName = target.city.name,
            .viewLevel = kClearView,
            .start = march.work.start,
            .end = march.work.end,
            .soldiers = march.soldiers};
}

}  // namespace

bool raidPlayers(Realm& realm, Time now, Time pace) {
    if (pace <= 0) return false;
    bool any = false;
    for (Player& player : realm.players) {
        if (player.bot.isBot || !player.hasRole() || !isOnMap(player.city.cid)) continue;
        auto& troops = player.parts.troops;
        // The raids begin one pace after the city has a wall, which a newcomer builds only once the tutorial is
        // behind him.
        if (troops.nextRaid == 0 && levelOf(player.city, Bid::Wall) == 0) continue;
        if (troops.nextRaid == 0) troops.nextRaid = now + pace;
        if (troops.nextRaid > now) continue;
        troops.nextRaid = now + pace;
        // Nobody marches on a city that a peace shield guards; the next raid waits a whole pace after it.
        if (isShielded(player, now)) continue;
        Player* bot = nearestRaider(realm, player, now);
        if (!bot) continue;
        try {
            Counts party;
            March& march = launch(*bot, March::Task::Plunder, player.city.cid, player.city.name,
                                  enlist(party, bot->city, kFighters, kFieldShare), 0);
            // Each lord numbers his own marches: one whose number another march on the player already bears is
            // numbered anew, so that the player's alarms, and his stratagems on them, tell them apart.
            const auto taken = [&](int id) {
                return std::ranges::any_of(troops.hostiles, [id](const auto& hostile) { return hostile.id == id; });
            };
            while (taken(march.id)) march.id = bot->nextId();
            const parts::troops::Hostile& hostile = troops.hostiles.emplace_back(hostileOf(*bot, march, player));
            push(player, Push::EnemyMarch, hostilePush(hostile));
            any = true;
        } catch (const Refusal&) {
            // The bot cannot march now; another comes at the next raid.
        }
        bot->pushes.clear();
    }
    return any;
}

bool takeBotTurns(Realm& realm, Time now, Time pace) {
    if (pace <= 0) return false;
    bool any = false;
    for (Player& bot : realm.players) {
        if (!bot.bot.isBot) continue;
        // The first turns are spread over one pace, so that the bots do not all speak at once.
        if (bot.bot.nextTurn == 0) bot.bot.nextTurn = now + 1 + bot.user.uid % pace;
        if (bot.bot.nextTurn > now) continue;
        takeTurn(realm, bot, now);
        bot.bot.nextTurn = now + pace;
        any = true;
    }
    return any;
}

}  // namespace sandbox
