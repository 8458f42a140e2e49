// The capital between its wars: its state, the king and his officers, the holders' privileges, the king's favours,
// the hall of fame, and the alliances' reinforcement pools and war logs. These are replies of the "NationalWar"
// namespace, which this file shares with the war itself.

#include <algorithm>
#include <array>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::capital::Claim;
using parts::capital::Office;

// The king's place comes right after the twelve that he hands out. It is never stored among the
// offices: capital() keeps the king as kingUid, and officeOf and getOfficeList add this number.
constexpr int kKingOffice = 13;
constexpr int kLastOffice = 12;
constexpr int kHighestNobility = 11;
/// How long the holders have to name their king, from the first look at the capital.
constexpr Time kAppointWindow = 2 * 86'400;
// The most that one player can claim, counted by claimsOf.
constexpr int kPackages = 3;
// The only amounts that sendGifts accepts.
constexpr std::array kFavourGold{10'000, 20'000, 50'000, 100'000};
// The two types of line in the privilege log, which getEventLog sends on as they are: this one for
// a king's favour, the next for a claimed package.
constexpr int kBountyLog = 1;
constexpr int kClaimLog = 2;
struct OfficeKind {
    const char* name;
    const char* description;
};
// Looked up by position - 1, so the order is the numbering: the Chancellor is 1 and the King 13. A
// missing row would still compile and leave null texts at the end.
constexpr std::array<OfficeKind, kKingOffice> kOffices{{
    {"Chancellor", "Buildings rise 10% faster in his cities."},
    {"Marshal", "His soldiers strike 5% harder."},
    {"Treasurer", "His cities gather 10% more."},
    {"Steward", "His research runs 10% faster."},
    {"Chamberlain", "His marches are 10% swifter."},
    {"Herald", "His soldiers train 10% faster."},
    {"Jester", "His soldiers strike 5% weaker."},
    {"Beggar", "His cities gather 10% less."},
    {"Outlaw", "His marches are 10% slower."},
    {"Serf", "His buildings rise 10% slower."},
    {"Coward", "His soldiers defend 5% worse."},
    {"Traitor", "His soldiers train 10% slower."},
    {"King", "Rules the realm until the next war."},
}};

struct PastKing {
    const char* name;
    int face;
    const char* tag;
    const char* alliance;
};
// The oldest comes first. capital() numbers the reigns in this order and takes the last one as the
// giver of the first logged favour.
constexpr std::array kPastKings{
    PastKing{"Aelwyn", 3, "FAR", "Far Provinces"},
    PastKing{"Brannoc", 7, "IRN", "Iron Wolves"},
    PastKing{"Cyneric", 5, "OKS", "Oakshield"},
};
constexpr Time kWeek = 7 * 86'400;

// The state is filled in at the first call for the realm, whichever reply makes it, and later
// calls return it unchanged. Everything here reaches the capital through this function, so no
// reply can meet an unfilled state.
parts::capital::OfRealm& capital(Call& call) {
    auto& state = call.realm.parts.capital;
    if (state.seeded) return state;
    state.seeded = true;
    // The alliance of the player who looks first holds the capital. If he has none it goes to the
    // realm's first alliance, and with no alliances at all the holder is 0.
    const int own = call.player().user.unionId;
    state.holderUnionId =
        own != 0 ? own
                 : (call.realm.parts.alliance.alliances.empty() ? 0 : call.realm.parts.alliance.alliances.front().id);
    state.appointEnd = call.now + kAppointWindow;
    // Only positions 1 to 12 get a record; the king's is left out, so that he cannot be appointed
    // or removed as an officer.
    for (int pos = 1; pos <= kLastOffice; ++pos) state.offices.push_back({.pos = pos});
    const PastKing& lastKing = kPastKings.back();
    state.privilegeLog.push_back(
        {.id = ++state.lastId, .type = kBountyLog, .time = call.now - kWeek, .userName = lastKing.name});
    int session = 0;
    for (const PastKing& king : kPastKings) {
        ++session;
        // The reigns lie a week apart and end with last week: of three kings, session 1 began
        // three weeks before now and session 3 one week before. Their uid is 0, since they are no
        // players of the realm.
        state.reigns.push_back({.session = session,
                                .uid = 0,
                                .face = king.face,
                                .time = call.now - (static_cast<Time>(kPastKings.size()) - session + 1) * kWeek,
                                .tag = king.tag,
                                .unionName = king.alliance,
                                .userName = king.name});
    }
    return state;
}

// Null when no alliance has the holder's id, so callers check before they read its name or tag.
const parts::alliance::Alliance* holder(Call& call) {
    return findAlliance(call.realm, capital(call).holderUnionId);
}

// While there is no king kingUid is 0, and the first test keeps that from matching anyone.
bool isKing(Call& call) {
    return capital(call).kingUid != 0 && capital(call).kingUid == call.player().user.uid;
}

// Naming a king closes the window at once, because kingUid is then no longer 0; otherwise it
// closes at appointEnd. The test for unionId 0 keeps lords without an alliance out when the
// capital has no holder, as both ids would be 0.
bool mayAppointKing(Call& call) {
    const auto& state = capital(call);
    const User& user = call.player().user;
    return state.kingUid == 0 && call.now < state.appointEnd && user.unionId != 0 &&
           user.unionId == state.holderUnionId && (user.unionPos == kLeader || user.unionPos == kViceLeader);
}

// The sort is stable, so members of equal position stay in the order in which membersOf gave them.
std::vector<Member> holdersByPosition(Call& call) {
    std::vector<Member> members = membersOf(call.realm, capital(call).holderUnionId);
    std::ranges::stable_sort(members,
                             [](const Member& a, const Member& b) { return ranksAbove(a.unionPos, b.unionPos); });
    return members;
}

// The early return for 0 is needed: vacant offices have uid 0, and so does kingUid before a king
// is named, so without it no one would appear to hold an office.
int officeOf(Call& call, int uid) {
    if (uid == 0) return 0;
    if (uid == capital(call).kingUid) return kKingOffice;
    const Office* office = findBy(capital(call).offices, &Office::uid, uid);
    return office ? office->pos : 0;
}

// State and score follow from the place in the list alone. The states run 5, 6, 7, 8 and start
// again, so index 4 shows state 5 and a score of 120,000 - 38,000 = 82,000.
Json::Value describeFight(const parts::alliance::Alliance& alliance, int index, bool holds) {
    constexpr int kPhases = 4;
    constexpr int kFirstFightingPhase = 5;
    return object({{"takeRoma", holds ? 1 : 0},
                   {"unionName", alliance.name},
                   {"unionTag", alliance.tag},
                   {"warState", kFirstFightingPhase + index % kPhases},
                   {"score", Json::Int64(120'000 - 9'500 * index)}});
}

// Start and end times are sent as 0; the only deadline in the reply is appointEndtime.
Json::Value getRomaInfo(Call& call) {
    auto& state = capital(call);
    const Player& player = call.player();
    Json::Value fights = array();
    int index = 0;
    for (const auto& alliance : call.realm.parts.alliance.alliances) {
        fights.append(describeFight(alliance, index, alliance.id == state.holderUnionId));
        // At most nine alliances are listed, which also keeps the made-up scores positive: the
        // ninth has index 8 and 44,000.
        if (++index == 9) break;
    }
    // The candidates are sent only to a player who may choose among them; others get an empty
    // list.
    const bool canAppoint = mayAppointKing(call);
    Json::Value members = array();
    if (canAppoint) {
        for (const Member& member : holdersByPosition(call)) {
            members.append(object({{"uid", member.uid},
                                   {"name", member.name},
                                   {"face", member.face},
                                   {"prestige", member.prestige},
                                   {"cityCount", member.cityCount}}));
        }
    }
    // The king's alliance is the one he belongs to now, which need not be the holder. Without a
    // king, or with one who is no longer found, his members of the reply are 0 and empty.
    const std::optional<Member> king = findMember(call.realm, state.kingUid);
    const auto* kingdom = king ? findAlliance(call.realm, king->unionId) : nullptr;
    return object({{"romaInfo", object({{"appointEndtime", Json::Int64(state.appointEnd)},
                                        {"canAppoint", canAppoint},
                                        {"description", "The capital of the realm."},
                                        {"endtime", 0},
                                        {"fightList", fights},
                                        {"kingFace", king ? king->face : 0},
                                        {"kingName", king ? king->name : ""},
                                        {"kingUnionFag", kingdom ? kingdom->flag : 0},
                                        {"kingUnionName", kingdom ? kingdom->name : ""},
                                        {"kingUnionTag", kingdom ? kingdom->tag : ""},
                                        {"myOfficepos", officeOf(call, player.user.uid)},
                                        {"starttime", 0},
                                        {"unionUserList", members}})}});
}

// The right to appoint is tested before the target is read. The target must be in the holding
// alliance, though he may have any position in it and may be the player himself.
Json::Value appointKing(Call& call) {
    require(mayAppointKing(call), Code::NotAllowed, "Only the capital's leaders name its king, while they may.");
    const int uid = call.number("targetUid", 1);
    const std::optional<Member> chosen = findMember(call.realm, uid);
    require(chosen && chosen->unionId == capital(call).holderUnionId, Code::NotFound,
            "The king comes from the capital's alliance.");
    auto& state = capital(call);
    state.kingUid = uid;
    const auto* kingdom = holder(call);
    // The session number continues the list: after the three past kings the first one named here
    // is 4. The face, name and tag are written into the reign, so the hall of fame needs no lookup
    // of a lord who may have changed since.
    state.reigns.push_back({.session = static_cast<int>(state.reigns.size()) + 1,
                            .uid = uid,
                            .face = chosen->face,
                            .time = call.now,
                            .tag = kingdom ? kingdom->tag : "",
                            .unionName = kingdom ? kingdom->name : "",
                            .userName = chosen->name});
    return object();
}

// `pos` runs from 1 to 13, the king's included. A vacant office, or one whose lord is not found,
// still gives its name and description, with uid 0 and no user name.
Json::Value describeOffice(Call& call, int pos, int uid) {
    const std::optional<Member> holder = uid != 0 ? findMember(call.realm, uid) : std::nullopt;
    const OfficeKind& kind = kOffices[static_cast<std::size_t>(pos - 1)];
    return object({{"officepos", pos},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"uid", holder ? holder->uid : 0},
                   {"userName", holder ? holder->name : ""},
                   {"face", holder ? holder->face : 0}});
}

// The king comes last, built from kingUid because he has no record among the offices.
Json::Value getOfficeList(Call& call) {
    Json::Value offices = array();
    for (const Office& office : capital(call).offices) offices.append(describeOffice(call, office.pos, office.uid));
    offices.append(describeOffice(call, kKingOffice, capital(call).kingUid));
    return object({{"officeInfoList", offices}});
}

// The range of officepos keeps the king's own place from being given away. All the checks come
// before the one change, so a refusal leaves the offices as they were.
Json::Value appointOffice(Call& call) {
    require(isKing(call), Code::NotAllowed, "Only the king hands out offices.");
    const int pos = call.number("officepos", 1, kLastOffice);
    const int uid = call.number("targetUid", 1);
    Office& office = getBy(capital(call).offices, &Office::pos, pos, "office");
    require(office.uid == 0, Code::NotAllowed, "Someone holds that office.");
    require(findMember(call.realm, uid).has_value(), Code::NotFound, "There is no such lord.");
    // One office for each lord. This also stops the king from taking one himself, since officeOf
    // gives 13 for him.
    require(officeOf(call, uid) == 0, Code::NotAllowed, "He holds an office already.");
    office.uid = uid;
    return object({{"targetUid", uid}, {"officepos", pos}});
}

// The least targetUid is 1, so a vacant office, whose uid is 0, cannot be matched. The king cannot
// remove himself this way, as he is not in the list.
Json::Value cancelAppointOffice(Call& call) {
    require(isKing(call), Code::NotAllowed, "Only the king removes officers.");
    const int uid = call.number("targetUid", 1);
    Office& office = getBy(capital(call).offices, &Office::uid, uid, "officer");
    office.uid = 0;
    return object({{"officepos", office.pos}});
}

/// The public id that the player card shows is "VT-" and a number made from the uid, which may be typed without its
/// letters; an id of no one finds no one.
Json::Value searchUserByUUID(Call& call) {
    // The number is 100,000 + 37 times the uid: both "VT-100037" and "100037" find uid 1, while
    // "100050" is no multiple of 37 past the base and finds no one.
    constexpr std::string_view kPrefix = "VT-";
    constexpr int kBase = 100'000;
    constexpr int kStep = 37;
    const std::string uuid = call.text("uuid");
    std::optional<Json::Value> found;
    {
        const std::string digits = uuid.starts_with(kPrefix) ? uuid.substr(kPrefix.size()) : uuid;
        // Fewer than ten digits fit an int, so stoi cannot overflow or meet a letter. Text of any
        // other form becomes 0, which the next test turns away.
        const bool numeric = !digits.empty() && digits.size() < 10 &&
                             std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
        const int number = numeric ? std::stoi(digits) : 0;
        // The number must be above the base, not equal to it, as the base itself would be uid 0.
        if (number > kBase && (number - kBase) % kStep == 0)
            found = describeLordDetail(call.realm, (number - kBase) / kStep);
    }
    // Finding no one is an ordinary answer and not a refusal; the client sees it by uid 0.
    return object({{"user", found ? *found : object({{"uid", 0}, {"name", ""}, {"face", 0}})}});
}

// Reigns are stored in the order in which they began, so reading backwards puts the latest king
// first.
Json::Value getHallOfFame(Call& call) {
    Json::Value rows = array();
    const auto& reigns = capital(call).reigns;
    for (auto reign = reigns.rbegin(); reign != reigns.rend(); ++reign) {
        rows.append(object({{"session", reign->session},
                            {"uid", reign->uid},
                            {"face", reign->face},
                            {"time", Json::Int64(reign->time)},
                            {"union_tag", reign->tag},
                            {"union_name", reign->unionName},
                            {"userName", reign->userName}}));
    }
    return object({{"hallOfFameList", rows}});
}

/// What each package of the privileges holds: goods by id and count, an armour piece, materials by group and colour,
/// and a hero's face, which is shown only.
constexpr std::array kPackageGoods{std::pair{70, 5}, std::pair{76, 5}, std::pair{12, 1}};
// Both the preview and the claim use this one id, so what is shown is what is given. The same
// holds for the goods and the materials.
constexpr int kPackageArmour = 141;
struct PackageStuff {
    int group, colour, count;
};
// The first entry is three of group 1 in colour 3. The colour is sent to the client as "type".
constexpr std::array kPackageStuff{PackageStuff{1, 3, 3}, PackageStuff{2, 4, 2}};

// Makes a claim with a count of 0 for a player who has none, so even looking at the privileges
// adds a record. The count is returned by reference for receiveGifts to raise; use it at once,
// since a claim added later may move the list.
int& claimsOf(Call& call) {
    auto& claims = capital(call).claims;
    const int uid = call.player().user.uid;
    if (Claim* claim = findBy(claims, &Claim::uid, uid)) return claim->count;
    return claims.emplace_back(Claim{.uid = uid}).count;
}

// Describes a single package, as all are alike, with how many the player has claimed. Players
// outside the holding alliance may look too; only receiveGifts checks that.
Json::Value getPrivilegeInfo(Call& call) {
    Json::Value goods = array();
    for (const auto& [gid, count] : kPackageGoods) goods.append(object({{"gid", gid}, {"count", count}}));
    Json::Value stuff = array();
    for (const auto& [group, colour, count] : kPackageStuff)
        stuff.append(object({{"count", count}, {"type", colour}, {"group", group}}));
    return object(
        {{"goodsList", goods},
         {"armorList", array({object({{"cfgId", kPackageArmour}, {"type", armory::colorOf(kPackageArmour)}})})},
         {"armorStuffList", stuff},
         {"heroList", array({object({{"face", 9}})})},
         {"curCount", claimsOf(call)},
         {"maxCount", kPackages}});
}

// Ids come from the realm's lastId, raised before use, so they go on from the line written when
// the capital was filled in and do not repeat.
void logPrivilege(Call& call, int type) {
    auto& state = capital(call);
    state.privilegeLog.push_back({.id = ++state.lastId,
                                  .uid = call.player().user.uid,
                                  .type = type,
                                  .time = call.now,
                                  .userName = call.player().user.name});
}

// Each call gives one package. The third brings the count to 3, and a fourth is refused.
Json::Value receiveGifts(Call& call) {
    Player& player = call.player();
    // A player without an alliance has unionId 0, which must not pass as the holder when that is 0
    // as well.
    require(player.user.unionId != 0 && player.user.unionId == capital(call).holderUnionId, Code::NotAllowed,
            "Only the capital's alliance claims its privileges.");
    int& claimed = claimsOf(call);
    require(claimed < kPackages, Code::NotAllowed, "Every package has been claimed.");
    ++claimed;
    for (const auto& [gid, count] : kPackageGoods) player.goods[gid] += count;
    armory::Armory& armory = armory::armoryOf(player);
    // Every armour piece is an object of its own and needs a fresh id, whereas goods and materials
    // are only counts that add up.
    armory.pieces.push_back({.aid = player.nextId(), .cfgId = kPackageArmour});
    for (const auto& [group, colour, count] : kPackageStuff) armory.materials[armory::stuffId(group, colour)] += count;
    logPrivilege(call, kClaimLog);
    return object();
}

// The latest line comes first, and the whole log is sent to any lord, not just his own lines.
Json::Value getEventLog(Call& call) {
    Json::Value rows = array();
    const auto& log = capital(call).privilegeLog;
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        rows.append(object({{"id", line->id},
                            {"uid", line->uid},
                            {"type", line->type},
                            {"time", Json::Int64(line->time)},
                            {"userName", line->userName}}));
    }
    return object({{"eventLogList", rows}});
}

// The lowest rank is the least value allowed for the highest, so a reversed range such as 5 to 3
// is refused, while 5 to 5 is one rank. sendGifts reads its range in the same way.
Json::Value getNobilityRangeCount(Call& call) {
    const int lowest = call.number("minNobility", 1, kHighestNobility);
    const int highest = call.number("maxNobility", lowest, kHighestNobility);
    return object({{"rangeCount", lordsOfNobility(call.realm, lowest, highest)}});
}

// All checks come before the gold is spent, so an amount not on offer or a range that no one holds
// costs the king nothing.
Json::Value sendGifts(Call& call) {
    require(isKing(call), Code::NotAllowed, "Only the king hands out favours.");
    const int lowest = call.number("minNobility", 1, kHighestNobility);
    const int highest = call.number("maxNobility", lowest, kHighestNobility);
    const int gold = call.number("gold");
    require(std::ranges::find(kFavourGold, gold) != kFavourGold.end(), Code::BadRequest, "Choose one of the amounts.");
    require(lordsOfNobility(call.realm, lowest, highest) > 0, Code::NotAllowed, "No one holds those ranks.");
    Player& player = call.player();
    spendMoney(player, gold);
    logPrivilege(call, kBountyLog);
    return object({{"money", player.user.money}});
}

// ---- The war troop's pool and log

std::string textOf(const std::map<int, int>& soldiers) {
    // The form is the number of kinds, then each kind with its count: 50 of kind 1 and 20 of kind
    // 3 give "2,1,50,3,20", and an empty pool gives "0". sendInReinforcements reads soldiers in
    // this same form.
    std::string text = std::to_string(soldiers.size());
    for (const auto& [sid, count] : soldiers) text += "," + std::to_string(sid) + "," + std::to_string(count);
    return text;
}

/// The alliance's part of the war, refused when it has not entered it.
war::Status& warOf(Call& call) {
    war::Status* status = war::statusOf(call.realm, call.player().user.unionId);
    require(status != nullptr, Code::NotAllowed, "Your alliance is not in the war.");
    return *status;
}

// Being outside the war is an ordinary answer here, unlike in warOf: the reply has an empty list
// and pool, and leaves out both reinforcement numbers.
Json::Value getUnionReinforce(Call& call) {
    const war::Status* status = war::statusOf(call.realm, call.player().user.unionId);
    if (!status) return object({{"userRankList", array()}, {"reinforcements", "0"}});
    Json::Value members = array();
    for (const auto& member : status->reinforcers)
        members.append(object({{"name", member.name}, {"force", member.force}}));
    return object({{"userRankList", members},
                   {"reinforcements", textOf(status->pool)},
                   {"maxReinforcement", status->maxReinforcement},
                   {"reinforcement", war::pooled(*status)}});
}

/// What the pool holds goes into the war troop.
Json::Value sendInReinforcements(Call& call) {
    war::Status& status = warOf(call);
    const std::vector<int> numbers = call.numbers("reqSoldiers");
    // The first number must agree with the length: 2 kinds need 1 + 4 = 5 numbers. A negative one
    // is taken as 0, so that the cast to an unsigned size cannot wrap round.
    require(!numbers.empty() && numbers.size() == 1 + 2 * static_cast<std::size_t>(std::max(0, numbers[0])),
            Code::BadRequest, "The soldiers are \"count,kind,number,...\".");
    std::map<int, int> chosen;
    for (std::size_t i = 1; i + 1 < numbers.size(); i += 2) {
        const int sid = numbers[i];
        const int count = numbers[i + 1];
        require(count > 0, Code::BadRequest, "Each number of soldiers is above 0.");
        const auto held = status.pool.find(sid);
        // A kind may be named twice, so the check is on the sum so far: with 50 in the pool, 30
        // and again 30 are refused at the second pair.
        require(held != status.pool.end() && held->second >= chosen[sid] + count, Code::NotAllowed,
                "The pool does not hold that many.");
        chosen[sid] += count;
    }
    // The text "0" passes the length check with no pairs at all, and is stopped here.
    require(!chosen.empty(), Code::NotAllowed, "Choose some soldiers to send in.");
    // Soldiers move only after every pair has been checked, so a refusal halfway leaves both the
    // pool and the army untouched.
    for (const auto& [sid, count] : chosen) {
        // A kind that runs out is erased, so that textOf does not list it with 0 soldiers.
        if ((status.pool[sid] -= count) <= 0) status.pool.erase(sid);
        status.army[sid] += count;
    }
    return object();
}

/// The alliance's battles for the capital, the latest first, each with the player's own report of it.
Json::Value getNationalWarLog(Call& call) {
    // The fights belong to the alliance, but the reports are the player's own, so two members can
    // get different contentIds for one battle.
    const Player& player = call.player();
    Json::Value rows = array();
    const war::Status* status = war::statusOf(call.realm, player.user.unionId);
    if (!status) return object({{"logList", rows}});
    const auto& reports = player.parts.battle.battles;
    for (auto fight = status->fights.rbegin(); fight != status->fights.rend(); ++fight) {
        // The search starts from the newest report, and the first with the battle's id is taken. A
        // player who has none gets contentId 0.
        const auto report = std::find_if(reports.rbegin(), reports.rend(),
                                         [&](const auto& battle) { return battle.battleId == fight->battleId; });
        // A rivalUnionId of 0 means no alliance was on the other side. That case, and an alliance
        // no longer found, both show as the garrison.
        const auto* rival = fight->rivalUnionId != 0 ? findAlliance(call.realm, fight->rivalUnionId) : nullptr;
        rows.append(object({{"contentId", report != reports.rend() ? report->reportId : 0},
                            {"res", fight->result},
                            {"srcuid", status->commanderUid},
                            {"srcUserName", fight->commanderName},
                            {"targetuid", fight->rivalUid},
                            {"targetUserName", fight->rivalName},
                            {"targetUnionName", rival ? rival->name : "Garrison of Roma"},
                            {"targetUnionTag", rival ? rival->tag : ""},
                            {"time", Json::Int64(fight->time)},
                            {"originCity", player.city.cid},
                            {"srcSoldierList", array()},
                            {"targetSoldierList", array()}}));
    }
    return object({{"logList", rows}});
}

}  // namespace

// Every entry has the default access, Lord. What only the king, the capital's leaders or its
// alliance may do is checked inside the replies, so a new one needs its own check.
Replies repliesOfCapital() {
    return {
        {"getRomaInfo", getRomaInfo},
        {"appointKing", appointKing},
        {"getOfficeList", getOfficeList},
        {"appointOffice", appointOffice},
        {"cancelAppointOffice", cancelAppointOffice},
        {"searchUserByUUID", searchUserByUUID},
        {"getHallOfFame", getHallOfFame},
        {"getPrivilegeInfo", getPrivilegeInfo},
        {"receiveGifts", receiveGifts},
        {"getEventLog", getEventLog},
        {"getNobilityRangeCount", getNobilityRangeCount},
        {"sendGifts", sendGifts},
        {"getUnionReinforce", getUnionReinforce},
        {"sendInReinforcements", sendInReinforcements},
        {"getNationalWarLog", getNationalWarLog},
    };
}

}  // namespace sandbox
