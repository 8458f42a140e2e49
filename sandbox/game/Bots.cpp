#include "sandbox/game/Bots.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/GroupChat.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Market.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/tables/Army.h"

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

/// Without an alliance it applies to one. A leader takes in a player who has applied to his, or else invites one who
/// has no alliance.
void apply(Realm& realm, Player& bot) {
    if (bot.user.unionId == 0) return applyTo(realm, bot, kAlliances[bot.bot.turns % std::size(kAlliances)].id);
    require(bot.user.unionPos == kLeader, Code::NotAllowed, "Only the leader takes members in.");
    for (const auto& application : realm.parts.alliance.applications) {
        if (application.unionId != bot.user.unionId) continue;
        if (realm.find(application.uid)) return accept(realm, bot, application.uid);
    }
    for (Player& player : realm.players) {
        if (player.bot.isBot || player.user.unionId != 0 || !player.hasRole()) continue;
        if (invite(realm, bot, player.user.uid)) return;
    }
    throw Refusal(Code::NotFound, "Nobody has applied.");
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

/// Sends a tenth of its strongest soldiers to the nearest city of another player.
void march(Realm& realm, Player& bot) {
    const City* nearest = nullptr;
    const auto away = [&](const City& city) { return distance(bot.city.cid, city.cid); };
    for (const Player& other : realm.players) {
        if (&other == &bot) continue;
        for (const City* city : citiesOf(other)) {
            if (isOnMap(city->cid) && (!nearest || away(*city) < away(*nearest))) nearest = city;
        }
    }
    require(nearest, Code::NotFound, "There is nobody to visit.");
    const auto strongest = std::max_element(bot.city.soldiers.begin(), bot.city.soldiers.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    require(strongest != bot.city.soldiers.end(), Code::NotAllowed, "There is nobody to send.");
    startMarch(bot, March::Task::Dispatch, *nearest, {{strongest->first, std::max(1, strongest->second / 10)}},
               bot.heroes.empty() ? 0 : bot.heroes.front().hid);
}

/// A bot sends a tenth of its strongest soldiers to the first call of its alliance for troops that it has not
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
        const auto strongest = std::max_element(bot.city.soldiers.begin(), bot.city.soldiers.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
        if (strongest == bot.city.soldiers.end()) return;
        try {
            startMarch(bot, March::Task::Dispatch, *city, {{strongest->first, std::max(1, strongest->second / 10)}}, 0);
            line.answeredBy.push_back(bot.user.uid);
        } catch (const Refusal&) {
            // Too few soldiers at home: it answers another time.
        }
        return;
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

constexpr struct {
    const char* name;
    void (*take)(Realm&, Player&);
} kActions[] = {{"chat", chat}, {"apply", apply}, {"help", askHelp}, {"march", march}};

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
        restock(realm, bot, now);
    }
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
    // Besides its action, it buys what players offer, makes up its own offers that were bought, opens the red packets
    // that it hears of and answers its alliance's calls for troops.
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

/// The bot nearest to the city that has soldiers at home.
Player* nearestRaider(Realm& realm, const City& target) {
    Player* nearest = nullptr;
    for (Player& bot : realm.players) {
        if (!bot.bot.isBot || bot.city.soldiers.empty() || !isOnMap(bot.city.cid)) continue;
        if (!nearest || distance(bot.city.cid, target.cid) < distance(nearest->city.cid, target.cid)) nearest = &bot;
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
        if (player.bot.isBot || !isOnMap(player.city.cid)) continue;
        auto& troops = player.parts.troops;
        if (troops.nextRaid == 0) troops.nextRaid = now + pace;
        if (troops.nextRaid > now) continue;
        troops.nextRaid = now + pace;
        Player* bot = nearestRaider(realm, player.city);
        if (!bot) continue;
        catchUp(*bot, now);
        const auto strongest = std::max_element(bot->city.soldiers.begin(), bot->city.soldiers.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
        if (strongest == bot->city.soldiers.end() || strongest->second < 1) continue;
        try {
            const March& march = startMarch(*bot, March::Task::Plunder, player.city,
                                            {{strongest->first, std::max(1, strongest->second / 10)}},
                                            bot->heroes.empty() ? 0 : bot->heroes.front().hid);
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
