// The troops of the cross-server battle: stationing, orders, the timeline's checks, recalls, strong points' slots, the
// players' cards and what is shared into the cross-server chat.

#include "sandbox/replies/CrossTroops.h"

#include "sandbox/game/Chat.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/replies/CrossStanding.h"

namespace sandbox {
namespace {

// Counted in characters: the check in crossServerShareSth allows four bytes for each, the most
// that UTF-8 needs for one, so a comment of up to 560 bytes passes.
constexpr int kLongestComment = 140;
// The two values of "shareType" that sharedData knows; it refuses others before anything is
// posted.
constexpr int kReportShare = 1;
constexpr int kPlaceShare = 4;

/// The player, with every troop brought up to now.
Player& settled(Call& call) {
    // Comes before a troop is looked up or described, so that an order acts on where the troop
    // stands now and not on where it stood at the last request.
    Player& player = call.player();
    settleCrossTroops(call.realm, player);
    return player;
}

/// "count,kind,number,kind,number..." as the client writes it.
Counts soldiersOf(const Call& call, const char* key) {
    // The first number counts the pairs after it: "2,1,100,3,50" has 1 + 2 * 2 = 5 numbers and
    // gives 100 of kind 1 and 50 of kind 3. The emptiness test must stay first, since front()
    // needs an element, and the sign test must precede the cast, which would turn a negative count
    // into a huge one.
    const std::vector<int> numbers = call.numbers(key);
    require(
        !numbers.empty() && numbers.front() >= 0 && numbers.size() == 1 + 2 * static_cast<std::size_t>(numbers.front()),
        Code::BadRequest, "The soldiers are not listed right.");
    Counts soldiers;
    // Amounts are added and not set, so a kind that is listed twice counts in full: "2,1,100,1,50"
    // gives 150 of kind 1. A lone "0" gives no soldiers.
    for (std::size_t index = 1; index + 1 < numbers.size(); index += 2) soldiers[numbers[index]] += numbers[index + 1];
    return soldiers;
}

// The key is passed in because some requests name the troop "queueId" and others "troopId". The
// result is a reference, so that the orders below change the troop itself and not a copy.
CrossTroop& troopOf(Call& call, Player& player, const char* key) {
    return crossTroopOf(player, call.number(key));
}

// The caller picks the view of a troop by passing its describing function; the walk over the
// player's troops is the same for both lists.
Json::Value troops(Player& player, Json::Value (*describe)(const Player&, const CrossTroop&)) {
    return arrayOf(player.parts.crossBattle.troops, [&](const CrossTroop& troop) { return describe(player, troop); });
}

Json::Value getAllTroopQueue(Call& call) {
    Player& player = settled(call);
    return object({{"troopQueueList", troops(player, describeCrossTroop)}});
}

Json::Value getTroopQueue(Call& call) {
    Player& player = settled(call);
    return object({{"troopQueue", describeMyCrossTroop(player, troopOf(call, player, "queueId"))}});
}

/// Advances a troop whose leg is due; a troop that has gone is answered without one. A troop whose battle is still
/// commanded is to be asked about again.
Json::Value checkTroopQueue(Call& call) {
    Player& player = settled(call);
    const int id = call.number("queueId");
    // A missing troop is an ordinary answer here, so this uses the lookup that can give null.
    // "needTry" is then false, as the null test comes before the troop is read, and "troopQueue"
    // is left out.
    const CrossTroop* troop = findCrossTroop(player, id);
    Json::Value reply = object({{"queueId", id}, {"needTry", troop && isCrossTroopCommanded(*troop)}});
    if (troop) reply["troopQueue"] = describeCrossTroop(player, *troop);
    return reply;
}

Json::Value stayNewTroop(Call& call) {
    City& city = call.city();
    Player& player = settled(call);
    stationCrossTroop(player, city, call.number64("hid", 1), soldiersOf(call, "takeSoldiers"));
    return object();
}

Json::Value addSoldier2Troop(Call& call) {
    City& city = call.city();
    Player& player = settled(call);
    // Kept in a variable because the reply repeats the soldiers as text. They are read before the
    // troop is looked up, so a badly written list is refused before anything changes.
    const Counts soldiers = soldiersOf(call, "addSoldiers");
    addCrossSoldiers(city, troopOf(call, player, "troopId"), soldiers);
    return object({{"addSoldiers", soldierText(soldiers)}});
}

Json::Value moveTroop(Call& call) {
    Player& player = settled(call);
    moveCrossTroop(call.realm, player, troopOf(call, player, "troopId"), call.number("targetCid"));
    return object();
}

Json::Value plunderCamp(Call& call) {
    Player& player = settled(call);
    plunderCrossCamp(call.realm, player, troopOf(call, player, "troopId"), call.number("targetCid"));
    return object();
}

Json::Value invadeStroingPoint(Call& call) {
    // A slot takes two numbers to name: the strong point's tile and the position within it.
    Player& player = settled(call);
    invadeCrossSlot(call.realm, player, troopOf(call, player, "troopId"), call.number("targetCid"),
                    call.number("targetPosition"));
    return object();
}

Json::Value callBackTroop(Call& call) {
    Player& player = settled(call);
    // The reference is used again for the reply, so callCrossTroopBack has to leave the troop in
    // the player's list; removing it there would leave the reference dangling.
    CrossTroop& troop = troopOf(call, player, "troopId");
    callCrossTroopBack(call.realm, player, troop);
    return object({{"troopQueue", describeCrossTroop(player, troop)}});
}

Json::Value getCrossBattleBackTroops(Call& call) {
    Player& player = settled(call);
    return object({{"crossBackTroopList", troops(player, describeCrossTroopGoingHome)}});
}

Json::Value callBackCrossBattleTroop(Call& call) {
    Player& player = settled(call);
    const int id = call.number("troopId");
    // Works by id, and the reply repeats only that id, so nothing here reads the troop after it
    // has been brought home.
    bringCrossTroopHome(call.realm, player, id);
    return object({{"troopId", id}});
}

Json::Value getStrongPointInfo(Call& call) {
    const int cid = call.number("targetCid");
    // Const, so that reading a member that a slot lacks gives null, which counts as 0 and
    // therefore as a free slot, and adds nothing to the slot.
    const Json::Value slots = describeStrongPointSlots(call.realm, cid);
    int held = 0;
    for (const Json::Value& slot : slots) held += slot["uid"].asInt() != 0 ? 1 : 0;
    // Both scores grow with the slots held: an empty point shows 1500 and 10 a minute, one with
    // two slots held 1500 + 2 * 250 = 2000 and 10 + 2 * 5 = 20.
    return object({{"currentScore", 1500 + 250 * held},
                   {"perMinuteScore", 10 + 5 * held},
                   {"reqAttackScore", 100},
                   {"reqAttackSoldier", 500},
                   {"troopCount", held},
                   {"troopsInfoList", slots}});
}

Json::Value getUserInfoShow(Call& call) {
    const int crossUserId = call.number("cuid");
    Json::Value user = describeCrossUser(call.realm, crossUserId);
    // Has to come before the members are set below: writing a member to a null value would turn it
    // into an object, and an unknown player would be answered as if he existed.
    require(!user.isNull(), Code::NotFound, "There is no such player.");
    // A lord of this server stands where his own standing says.
    if (!cross::foreignerOf(crossUserId / 1000)) {
        // Dividing by 1000 gives the number that the realm knows the lord by: 12007 becomes 12.
        // When no lord is found, the score and rank stay as describeCrossUser gave them, as they
        // do for a foreigner.
        if (const Player* lord = call.realm.find(crossUserId / 1000)) {
            user["battleScore"] = crossScoreOf(call, *lord);
            user["myRank"] = crossRankOf(call, *lord);
        }
    }
    return object({{"userInfo", user}});
}

/// What a line of the cross-server chat shares, as the client reads it: one of the player's reports of the event, or a
/// place of the map by its tile id.
Json::Value sharedData(Call& call, int shareType, int shareId) {
    switch (shareType) {
        case kReportShare: return describeCrossReport(call, shareId);
        case kPlaceShare: return shareId;
        default: throw Refusal(Code::NotServed, "That is not shared so.");
    }
}

Json::Value crossServerShareSth(Call& call) {
    // Length, channel, kind and subject are all checked before shareLine runs, so a refused share
    // leaves no line in the chat.
    Player& player = call.player();
    const std::string comment = call.text("inviteContent");
    require(comment.size() <= kLongestComment * 4, Code::BadRequest, "That is too long to share.");
    require(call.number("channel") == static_cast<int>(parts::chat::Channel::CrossServer), Code::BadRequest,
            "Shares go to the cross-server chat.");
    const int shareType = call.number("shareType");
    const int shareId = call.number("shareId");
    Json::Value share =
        object({{"shareId", shareId}, {"data", sharedData(call, shareType, shareId)}, {"inviteContent", comment}});
    // Posted on the channel, so that the lords of every server hear of it.
    return describeSentLine(
        call.realm, shareLine(call.realm, player, parts::chat::Channel::CrossServer, shareType, std::move(share)));
}

}  // namespace

Replies crossTroopReplies() {
    // The dispatcher matches these names letter by letter with the request's action, so an odd
    // spelling such as "invadeStroingPoint" must stay as it is.
    return {
        {"getAllTroopQueue", getAllTroopQueue},
        {"getTroopQueue", getTroopQueue},
        {"checkTroopQueue", checkTroopQueue},
        {"stayNewTroop", stayNewTroop},
        {"addSoldier2Troop", addSoldier2Troop},
        {"moveTroop", moveTroop},
        {"plunderCamp", plunderCamp},
        {"invadeStroingPoint", invadeStroingPoint},
        {"callBackTroop", callBackTroop},
        {"getCrossBattleBackTroops", getCrossBattleBackTroops},
        {"callBackCrossBattleTroop", callBackCrossBattleTroop},
        {"getStrongPointInfo", getStrongPointInfo},
        {"getUserInfoShow", getUserInfoShow},
        {"crossServerShareSth", crossServerShareSth},
    };
}

}  // namespace sandbox
