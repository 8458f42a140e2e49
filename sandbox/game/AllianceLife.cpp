/*
 * Keeps what alliance members share: calls for help, gifts, a chronicle, battle reports and a
 * shop, mostly in the realm's alliance part. A call is filed by `fileHelpCall`, listed by
 * `describeHelpCalls` and answered by `answerCalls`, and is open only while the asker's work still
 * carries its id. Gifts are handed out without content, which `fillGift` later derives from their
 * id. `seedAllianceLife` gives a realm its first alliances and records once; the tower's score and
 * battles are added only if that alliance and the lords concerned are already there.
 */
#include "sandbox/game/AllianceLife.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/BattleSim.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Buildings.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

using parts::alliance::Gift;
using parts::alliance::HelpCall;

constexpr Time kSecondsPerDay = 24 * 3600;
/// What one answer takes off the work.
constexpr Time kSecondsPerAnswer = 60;
constexpr Time kGiftLifetime = 2 * kSecondsPerDay;

// These messages go out with an empty body: they tell a member that something changed, not what.
constexpr int kHelpCountAdded = 2060;
constexpr int kHelpCountRemoved = 2061;
constexpr int kNewGift = 2063;

/// The work that a call is about, or null once it has ended.
Work* workOf(Player& player, int helpType, int queueId) {
    City& city = player.city;
    if (helpType == kResearchHelp) {
        for (Order& order : city.orders) {
            if (order.id == queueId && order.kind == QueueKind::Research && order.isRunning()) return &order.work;
        }
        return nullptr;
    }
    for (Building& building : city.buildings) {
        if (building.id == queueId && building.state != Building::State::Idle) return &building.work;
    }
    return nullptr;
}

/// What the call's row names: the building or the research, and its level now.
struct Subject {
    std::string name;
    int level = 0;
};

Subject subjectOf(Player& player, const HelpCall& call) {
    if (call.helpType == kResearchHelp) {
        for (const Order& order : player.city.orders) {
            // The order's count is the level being worked towards, so a count of 5 is shown as
            // level 4.
            if (order.id == call.queueId) return {technicKind(order.subject).name, order.count - 1};
        }
        return {};
    }
    for (const Building& building : player.city.buildings) {
        if (building.id == call.queueId) return {kindOf(building.bid).name, building.level};
    }
    // With nothing found, the row gets an empty name and level 0. `describeHelpCalls` asks only
    // about calls that passed `isOpen`.
    return {};
}

bool isOpen(Realm& realm, const HelpCall& call) {
    Player* asker = realm.find(call.uid);
    if (!asker || call.helpCount >= call.maxHelpCount) return false;
    const Work* work = workOf(*asker, call.helpType, call.queueId);
    // A building or order can be at work again under the same queue id. Comparing the help id
    // keeps an old call from shortening that later work.
    return work && work->helpId == call.id;
}

// Fits only a real alliance: 0 stands for none, and would match the players who have no alliance.
// `exceptUid` spares the one whose own request caused the message.
void tellMembers(Realm& realm, int unionId, int exceptUid, int kind) {
    for (Player& player : realm.players) {
        if (player.user.unionId == unionId && player.user.uid != exceptUid) {
            player.pushes.push_back(pushMessage(kind, object({})));
        }
    }
}

// Days are whole multiples of 86,400 seconds: 86,399 falls in day 0 and 86,400 in day 1. Run this
// before `todayHelpScore` is read or raised, or yesterday's points count against today's cap. The
// lifetime `helpScore` is not touched.
void startDay(Player& player) {
    auto& own = player.parts.alliance;
    const Time day = player.now / kSecondsPerDay;
    if (own.helpDay != day) {
        own.helpDay = day;
        own.todayHelpScore = 0;
    }
}

// One counter numbers gifts, chronicle lines, relation requests, battle reports and shop log
// entries, so no two of them share an id. The seeded battles and shop log raise `lastId` directly.
int nextId(Realm& realm) {
    return ++realm.parts.alliance.lastId;
}

}  // namespace

// The content follows from the id and type alone, so the same gift gives the same content each
// time. This only fills in the record: nothing is credited to the player here, and the expiry time
// is not looked at.
void fillGift(Gift& gift) {
    gift.opened = true;
    const auto kinds = goodsKinds();
    // Every third id holds goods, as many as the gift's type. If there are no kinds of goods, such
    // an id falls through to resources, which also avoids a remainder by zero.
    if (gift.id % 3 == 0 && !kinds.empty()) {
        gift.gid = kinds[static_cast<std::size_t>(gift.id) % kinds.size()].gid;
        gift.goodsCount = gift.giftType;
        return;
    }
    gift.resType = 1 + gift.id % 4;
    // Gift 7 of type 2 gives resource type 1 + 3 = 4 and 500 * 2 * 2 = 2,000 of it.
    gift.resCount = 500 * gift.giftType * (1 + gift.id % 3);
}

// The caller must also put `helpId` into the work's own `helpId`. Without that, `isOpen` finds no
// match and the next listing drops the call. The alliance is copied from the asker as he files it,
// so the call stays with that alliance if he moves to another.
void fileHelpCall(Realm& realm, const Player& player, int helpType, int queueId, int helpId) {
    realm.parts.alliance.helpCalls.push_back({.id = helpId,
                                              .uid = player.user.uid,
                                              .unionId = player.user.unionId,
                                              .helpType = helpType,
                                              .queueId = queueId,
                                              .maxHelpCount = kAnswersPerCall});
    tellMembers(realm, player.user.unionId, player.user.uid, kHelpCountAdded);
}

Json::Value describeHelpCalls(Realm& realm, const Player& player) {
    auto& calls = realm.parts.alliance.helpCalls;
    // Closed calls are cleared here for the whole realm, not just for this player's alliance. It
    // must come before the loop: a call that passes `isOpen` has an asker who can be found, which
    // the dereference of `find` below relies on.
    std::erase_if(calls, [&](const HelpCall& call) { return !isOpen(realm, call); });
    Json::Value rows = array();
    for (const HelpCall& call : calls) {
        // The player's own calls stay in the list, although `answerCalls` passes over them.
        if (call.unionId != player.user.unionId) continue;
        // Calls that he has answered are no longer his to answer.
        const bool answered =
            std::find(call.helpers.begin(), call.helpers.end(), player.user.uid) != call.helpers.end();
        if (answered) continue;
        Player& asker = *realm.find(call.uid);
        const Subject subject = subjectOf(asker, call);
        rows.append(object({{"id", call.id},
                            {"uid", call.uid},
                            {"type", call.helpType},
                            {"helpCount", call.helpCount},
                            {"maxHelpCount", call.maxHelpCount},
                            {"helpName", subject.name},
                            {"level", subject.level},
                            {"userName", asker.user.name},
                            {"unionPos", asker.user.unionPos},
                            {"face", asker.user.face}}));
    }
    return rows;
}

int todayScore(Player& player) {
    startDay(player);
    return player.parts.alliance.todayHelpScore;
}

// Ids that are unknown, already answered, the helper's own, from another alliance or closed are
// passed over without an error, so a list that is partly out of date still works. Calls that fill
// up stay in the list until `describeHelpCalls` clears them.
int answerCalls(Realm& realm, Player& helper, const std::vector<int>& ids) {
    startDay(helper);
    auto& own = helper.parts.alliance;
    int earned = 0;
    for (HelpCall& call : realm.parts.alliance.helpCalls) {
        if (std::find(ids.begin(), ids.end(), call.id) == ids.end()) continue;
        const bool mine = call.uid == helper.user.uid;
        const bool answered =
            std::find(call.helpers.begin(), call.helpers.end(), helper.user.uid) != call.helpers.end();
        // `isOpen` must hold before the lines below, since they dereference both the asker and his
        // work.
        if (mine || answered || call.unionId != helper.user.unionId || !isOpen(realm, call)) continue;
        Player& asker = *realm.find(call.uid);
        hasten(asker, *workOf(asker, call.helpType, call.queueId), kSecondsPerAnswer);
        ++call.helpCount;
        call.helpers.push_back(helper.user.uid);
        push(asker, Push::Helped, object({{"whoHelp", helper.user.name}, {"helpType", call.helpType}}));
        // `todayHelpScore` is raised only after the loop, so the points earned so far are
        // subtracted here too. If an answer were worth 10 and 15 were left today, three answers
        // would earn 10, 5 and 0. The work is shortened even when no points are left.
        earned += std::clamp(kDailyHelpScore - own.todayHelpScore - earned, 0, kScorePerHelp);
    }
    // Earning 0 is no refusal, since a helper at his daily cap may still help. An empty list of
    // ids is refused, and by then no call has been changed.
    require(earned > 0 || !ids.empty(), Code::NotFound, "There is nobody to help.");
    own.todayHelpScore += earned;
    own.helpScore += earned;
    if (auto* alliance = findAlliance(realm, helper.user.unionId)) alliance->helpScore += earned;
    tellMembers(realm, helper.user.unionId, 0, kHelpCountRemoved);
    return earned;
}

// Each member gets a gift of his own with its own id, so the contents can differ between members
// once opened. Bots get none.
void sendGifts(Realm& realm, int unionId, int giftType, Time now) {
    for (Player& player : realm.players) {
        if (player.user.unionId != unionId || player.bot.isBot) continue;
        player.parts.alliance.gifts.push_back(
            {.id = nextId(realm), .giftType = giftType, .expireTime = now + kGiftLifetime});
        player.pushes.push_back(pushMessage(kNewGift, object({})));
    }
}

void writeChronicle(Realm& realm, int unionId, int type, const std::string& content, Time now) {
    realm.parts.alliance.chronicle.push_back(
        {.id = nextId(realm), .unionId = unionId, .type = type, .content = content, .time = now});
}

const parts::alliance::BattleLine* allianceReportOf(Realm& realm, const Player& player, int id) {
    const parts::alliance::BattleLine* line =
        findBy(realm.parts.alliance.battles, &parts::alliance::BattleLine::id, id);
    // An unknown id and another alliance's report both give null, so a caller cannot tell them
    // apart. The test for 0 keeps out players without an alliance. The pointer leads into the
    // realm's list, so do not hold it while battles are added.
    return line && player.user.unionId != 0 && line->unionId == player.user.unionId ? line : nullptr;
}

std::string allianceReportHtml(const parts::alliance::BattleLine& line, bool hidePlaces) {
    // A line without a recorded fight has an empty attacker name, and gets the short summary below
    // instead of the full report.
    if (!line.fought.attack.user.empty()) return reportHtml(line.fought, hidePlaces);
    // A city id packs two coordinates: 45012 is shown as (12, 45). Hiding places drops the
    // coordinates but keeps the city's name. Names are escaped because they go into markup.
    const auto place = [&](const char* title, const std::string& city, int cid) {
        return hidePlaces
                   ? fmt::format("<p><b>{}</b> {}</p>", title, escapeHtml(city))
                   : fmt::format("<p><b>{}</b> {} ({}, {})</p>", title, escapeHtml(city), cid % 1000, cid / 1000);
    };
    return fmt::format("<html><body><h2>{}</h2><p><b>Against</b> {}</p>{}{}</body></html>",
                       line.actionResult == 1 ? "Victory" : "Defeat", escapeHtml(line.enemy),
                       place("From", line.origincity, line.origincid), place("At", line.happencity, line.happencid));
}

// `translated` finds texts by their exact English, so a change of wording here needs the same
// change in the table of wordings. Any position not listed reads as a plain member.
std::string promotionLine(const std::string& name, int position) {
    switch (position) {
        case kLeader: return name + " now leads the alliance.";
        case kViceLeader: return name + " was made vice leader.";
        case kElder: return name + " was made elder.";
        case kOfficer: return name + " was made officer.";
        default: return name + " is a plain member again.";
    }
}

std::string relationLine(const std::string& otherAlliance, int relation) {
    constexpr const char* kStandings[] = {"friendly", "neutral", "hostile"};
    // 0 is friendly, 1 neutral and 2 hostile. The range check keeps an odd value from reading past
    // the array, and such a value reads as neutral.
    const char* standing = relation >= 0 && relation < 3 ? kStandings[relation] : "neutral";
    return fmt::format("Relations with {} are {}.", otherAlliance, standing);
}

std::vector<ShopItem> shopItems() {
    std::vector<ShopItem> items;
    for (const GoodsKind& kind : goodsKinds()) {
        // A kind priced 20 sells for 100. Kinds priced 0 or above 100 are not sold.
        if (kind.price > 0 && kind.price <= 100) items.push_back({kind.gid, kind.price * 5});
    }
    return items;
}

namespace {

/// The alliances of the realm beyond the bots' two, each led by a lord of its own.
struct AllianceSeed {
    const char* name;
    const char* tag;
    const char* leader;
    int flag;
};
// The order decides the ids: the first entry becomes alliance 3 led by lord 851, the second
// alliance 4 led by 852. `seedAllianceLife` refers to the first two by position, so add new ones
// at the end.
constexpr AllianceSeed kOtherAlliances[] = {
    {"Wolves of the Marsh", "MRS", "Aelric", 1020304}, {"Steel Lances", "SLV", "Brunhild", 2031506},
    {"Keepers of the Ford", "KOF", "Cynric", 3041708}, {"The Ember Court", "EMB", "Dagny", 4051910},
    {"Sons of the Oak", "OAK", "Eorl", 5000112},       {"Hawks of Valtorre", "HWK", "Freya", 10203},
    {"The Grey Company", "GRY", "Godwin", 1151617},    {"Riders of Dawn", "DWN", "Hereward", 2181920},
    {"The Salt Road", "SLT", "Ingrid", 3010203},       {"Stonewardens", "STW", "Jorund", 4040506},
};
/// The battles of the tower's members that its reports begin with, between the realm's own lords in their own cities:
/// by type, the member and the enemy, and whether the member won.
constexpr struct {
    // Below 2000 the member attacked; from 2000 on he was attacked.
    int type;
    int memberUid;
    int enemyUid;
    bool memberWon;
} kBattleSeeds[] = {
    {1001, 901, 904, true},   // Godric plundered Hrothgar
    {2001, 902, 905, false},  // Wynn plundered Sibyl
    {1002, 903, 906, true},   // Isolde occupied Morwen's city
    {2002, 901, 905, true},   // Wynn tried to occupy Godric's city
};

/// Fights the battle out between the two lords' cities and files it with the alliance's reports.
void fileSeededBattle(Realm& realm, const parts::alliance::Alliance& alliance, const Player& member,
                      const Player& enemy, int type, bool memberWon, Time time) {
    const bool memberAttacked = type < 2000;
    const Player& attacker = memberAttacked ? member : enemy;
    const Player& defender = memberAttacked ? enemy : member;
    const auto sideOf = [](const Player& lord) {
        const std::string hero = lord.heroes.empty() ? "" : lord.heroes.front().name;
        const int level = lord.heroes.empty() ? 0 : lord.heroes.front().level;
        return parts::battle::Side{.uid = lord.user.uid,
                                   .cid = lord.city.cid,
                                   .user = lord.user.name,
                                   .city = lord.city.name,
                                   .hero = hero,
                                   .heroLevel = level};
    };
    // The winner brings the larger army.
    const bool attackerWon = memberAttacked == memberWon;
    const Counts strong{{4, 900}, {6, 600}, {7, 300}};
    const Counts weak{{2, 300}, {4, 200}, {5, 100}};
    // `memberWon` only decides who gets 1,800 soldiers and who gets 600. The result filed below is
    // the one that `fightBattle` reaches.
    const BattleSetup setup = arrayArmies(attackerWon ? strong : weak, attackerWon ? weak : strong, {}, 0, 0);
    const BattleOutcome outcome = fightBattle(setup);
    auto& part = realm.parts.alliance;
    // `fightBattle` counts from the attacker's side, with 0 for his victory. For a member who
    // defended, 0 and 1 are swapped, so that 0 means that the member won. A result of 2 stays 2
    // for both sides.
    parts::battle::Fought fought{.reportId = ++part.lastId,
                                 .battleId = 0,
                                 .attacked = memberAttacked,
                                 .result = outcome.result == 2 ? 2
                                           : memberAttacked    ? outcome.result
                                                               : 1 - outcome.result,
                                 .time = time,
                                 .attack = sideOf(attacker),
                                 .resist = sideOf(defender),
                                 .fieldRange = setup.fieldRange,
                                 .rounds = outcome.rounds};
    fought.attack.soldiers = setup.attack;
    fought.attack.positions = setup.attackPos;
    fought.attack.left = outcome.attackLeft;
    fought.resist.soldiers = setup.resist;
    fought.resist.positions = setup.resistPos;
    fought.resist.left = outcome.resistLeft;
    const parts::alliance::Alliance* enemyAlliance = findAlliance(realm, enemy.user.unionId);
    const bool won = fought.result == 0;
    // The origin is the attacker's city and the battle happens in the defender's, whichever of
    // them is the member. Only a result of 0 is filed as `actionResult` 1, which the report shows
    // as a victory; 1 and 2 are both filed as 2.
    part.battles.push_back({.id = fought.reportId,
                            .unionId = alliance.id,
                            .type = type,
                            .memberName = member.user.name,
                            .memberPos = member.user.unionPos,
                            .enemy = enemy.user.name,
                            .enemyTag = enemyAlliance ? enemyAlliance->tag : "",
                            .enemyUnion = enemyAlliance ? enemyAlliance->name : "",
                            .happencid = defender.city.cid,
                            .happencity = defender.city.name,
                            .origincid = attacker.city.cid,
                            .origincity = attacker.city.name,
                            .actionResult = won ? 1 : 2,
                            .time = time,
                            .fought = std::move(fought)});
}

// The ten seeds take alliances 3 to 12 and leaders 851 to 860. Alliances 1 and 2 are the tower and
// the ravens, so this must stay above them.
constexpr int kFirstOtherAlliance = 3;
constexpr int kFirstOtherLeader = 851;
constexpr int kOrderOfTheTower = 1;
constexpr int kRavens = 2;

void seedBattles(Realm& realm, Time now) {
    const parts::alliance::Alliance* tower = findAlliance(realm, kOrderOfTheTower);
    if (!tower) return;
    for (int round = 0; round < 3; ++round) {
        for (const auto& seed : kBattleSeeds) {
            const Player* member = realm.find(seed.memberUid);
            const Player* enemy = realm.find(seed.enemyUid);
            if (!member || !enemy || member->user.unionId != tower->id) continue;
            // The three rounds lie 90, 180 and 270 minutes back, and the four battles of a round
            // share one time.
            fileSeededBattle(realm, *tower, *member, *enemy, seed.type, seed.memberWon, now - 5'400 * (round + 1));
        }
    }
}

}  // namespace

void seedAllianceLife(Realm& realm, Time now) {
    auto& part = realm.parts.alliance;
    // The first seeded alliance marks the work as done. Without this test a second call would add
    // the alliances, chronicle, battles and shop entries again.
    if (findAlliance(realm, kFirstOtherAlliance)) return;
    for (std::size_t i = 0; i < std::size(kOtherAlliances); ++i) {
        const AllianceSeed& seed = kOtherAlliances[i];
        const int id = kFirstOtherAlliance + static_cast<int>(i);
        const int leader = kFirstOtherLeader + static_cast<int>(i);
        part.alliances.push_back(
            {.id = id, .name = seed.name, .tag = seed.tag, .flag = seed.flag, .leaderUid = leader});
        // The leaders are bare records in the alliance part, apart from `realm.players`, so the
        // loops over players here do not reach them through these entries. Prestige falls from
        // 30,000 for the first to 12,000 for the tenth.
        part.lords.push_back({.uid = leader,
                              .name = seed.leader,
                              .face = leader % 10,
                              .prestige = 30'000 - 2'000 * static_cast<int>(i),
                              .unionId = id,
                              .unionPos = kLeader});
    }
    // The tower stands with the wolves and against the ravens; the lances ask for friendship.
    part.relations = {{kOrderOfTheTower, kFirstOtherAlliance, 0}, {kOrderOfTheTower, kRavens, 2}};
    part.relationRequests = {
        {.id = nextId(realm), .from = kFirstOtherAlliance + 1, .to = kOrderOfTheTower, .relation = 1, .toRelation = 0}};
    if (auto* tower = findAlliance(realm, kOrderOfTheTower)) tower->helpScore = 1'500;
    constexpr const char* kLines[] = {"Aldwin was made vice leader.", "Fulk joined the alliance.",
                                      "Gisela joined the alliance.",  "Kenric gave 500 wood to the alliance.",
                                      "Berengar was made elder.",     "Matilda left the alliance.",
                                      "Hilda joined the alliance.",   "Dunstan was made officer.",
                                      "Ivo joined the alliance.",     "Jocelyn joined the alliance.",
                                      "Eadric was made officer.",     "Cedric was made elder."};
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        // The lines run from twelve hours old to one hour old. The index stays below the size, so
        // the unsigned subtraction cannot wrap, and the cast keeps the product signed.
        writeChronicle(realm, kOrderOfTheTower, 1, kLines[i], now - 3'600 * static_cast<Time>(std::size(kLines) - i));
        if (i % 4 == 1)
            writeChronicle(realm, kOrderOfTheTower, 5, "Relations with the Ravens of the North are hostile.",
                           now - 3'000 * static_cast<Time>(std::size(kLines) - i));
    }
    seedBattles(realm, now);
    for (const ShopItem& item : shopItems()) {
        // The numbers follow from the goods id, so they come out the same in each new realm: id 7
        // gets 3 in reserve and 3 in stock, id 9 gets 1 and an empty stock.
        part.shelves.push_back({.unionId = kOrderOfTheTower,
                                .gid = item.gid,
                                .reserveCount = item.gid % 4,
                                .stockCount = item.gid % 3 == 0 ? 0 : item.gid % 5 + 1});
    }
    constexpr const char* kShoppers[] = {"Aldwin", "Berengar", "Fulk", "Cedric"};
    const auto items = shopItems();
    // Fourteen entries half an hour apart, from seven hours old to 30 minutes old. The items
    // repeat when there are fewer than fourteen, and without any the loop does not run, so the
    // remainder never divides by zero.
    for (std::size_t i = 0; i < 14 && !items.empty(); ++i) {
        const int gid = items[i % items.size()].gid;
        part.shopLog.push_back({.id = ++part.lastId,
                                .unionId = kOrderOfTheTower,
                                .name = kShoppers[i % std::size(kShoppers)],
                                .goodsName = goodsKind(gid).name,
                                .type = i % 3 == 0 ? 2 : 1,
                                .count = i % 3 == 0 ? 3 : 1,
                                .time = now - 1'800 * static_cast<Time>(14 - i)});
    }
}

void seedGifts(Realm& realm, Player& player, Time now) {
    auto& own = player.parts.alliance;
    own.helpScore = 420;
    own.todayHelpScore = 60;
    // Sets the day along with the score, or `startDay` would take the 60 points for an earlier
    // day's and clear them.
    own.helpDay = now / kSecondsPerDay;
    for (int i = 0; i < 14; ++i) {
        // Types go round from 1 to `kGiftKinds`, and the gifts run out between 30 minutes and
        // seven hours from now. Gifts 3, 8 and 13 are then made to have expired ten minutes ago,
        // and 4 and 9 are already opened, so each state is present. `fillGift` needs the id and
        // type set first.
        Gift gift{.id = nextId(realm), .giftType = 1 + i % kGiftKinds, .expireTime = now + 1'800 * (i + 1)};
        if (i % 5 == 3) gift.expireTime = now - 600;
        if (i % 5 == 4) fillGift(gift);
        own.gifts.push_back(gift);
    }
}

}  // namespace sandbox
