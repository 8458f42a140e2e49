// Logging in, the account and its purchases, and a city's whole state.

#include <algorithm>

#include "sandbox/base/Secrets.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Nobility.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Starts.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

using Binding = std::string Bindings::*;

constexpr int kLongestName = 16;
constexpr int kLongestFlag = 4;
constexpr int kVacationGoods = 150;
/// The vacation dialog spends at most ten passes at once.
constexpr int kMostVacationDays = 10;

Json::Value serverVersion(Call& call) {
    const std::string& url = call.switches.upgradeUrl;
    return object({{"version", call.switches.version},
                   {"marketApkUrl", url.empty() ? call.session.webUrl + "/pages/upgrade" : url}});
}

Json::Value wholeGame(Call& call) {
    // The rank that the city's bar and the board's own place start from is the lord's place on the prestige board.
    if (call.player().hasRole()) call.player().user.rank = placeIn(call.realm, call.player(), "user");
    return with(describeGame(call.player(), call.session.webUrl),
                {{"nationalWar", call.realm.parts.nationalWar.open ? 1 : 0}});
}

/// The game as a login finds it: the whole of it, and what was said lately in the channels that the player hears. Only
/// a login gives those lines, since the client adds them to what it holds.
Json::Value loggedInGame(Call& call) {
    return with(wholeGame(call), {{"chatCache", describeRecentLines(call.realm, call.player())}});
}

/// The game as the city that the request names, which becomes the current one, shows it.
Json::Value cityInfo(Call& call) {
    call.city();
    return wholeGame(call);
}

/// A player on vacation is refused, but stays known to the session so that the vacation can be ended.
Json::Value enter(Call& call, Player& player) {
    call.session.uid = call.realm.lastLoginUid = player.user.uid;
    if (call.request["serverId"].isString()) player.parts.player.serverId = call.request["serverId"].asString();
    catchUp(player, call.now);
    player.pushes.clear();
    if (const int seconds = std::exchange(call.switches.vacationSeconds, 0); seconds > 0) {
        player.vacationStart = call.now;
        player.vacationEnd = call.now + seconds;
    }
    if (player.isOnVacation()) {
        throw Refusal(Code::OnVacation, "You are on vacation.",
                      with(describeClock(player), {{"startime", player.vacationStart},
                                                   {"endtime", player.vacationEnd},
                                                   {"passport", player.user.passport}}));
    }
    return loggedInGame(call);
}

/// From a login on, the connection is answered in the language that the login names, its refusal too.
void takeLanguage(Call& call) {
    const Json::Value& locale = call.request["locale"];
    if (locale.isString()) call.session.language = languageOf(locale.asString());
}

/// The client makes up the passport of a new account.
Json::Value doLogin(Call& call) {
    takeLanguage(call);
    const std::string passport = call.text("passport");
    require(!passport.empty(), Code::BadRequest, "The passport is empty.");
    Player* known = call.realm.findByPassport(passport);
    return enter(call, known ? *known : call.realm.addPlayer(passport, call.start, call.now));
}

/// The account that the connection has logged in to enters again, and has the whole game.
Json::Value doLogin2(Call& call) {
    takeLanguage(call);
    return enter(call, call.player());
}

Json::Value loginByEmail(Call& call) {
    takeLanguage(call);
    Player* player = call.realm.findByBinding(&Bindings::email, call.text("email"));
    require(player, Code::UnknownEmail, "No account has that address.");
    require(matchesPassword(player->passwordHash, call.text("password")), Code::WrongPassword,
            "The password is wrong.");
    return enter(call, *player);
}

/// The outside service has vouched for the name. One that is new here joins the passport's account, or founds one.
template <Binding binding>
Json::Value loginByService(Call& call) {
    takeLanguage(call);
    const std::string name = call.text("username");
    require(!name.empty(), Code::BadRequest, "The account's name is empty.");
    Player* player = call.realm.findByBinding(binding, name);
    if (!player) player = call.realm.findByPassport(call.text("passport"));
    if (!player) player = &call.realm.addPlayer(randomToken(), call.start, call.now);
    if ((player->bindings.*binding).empty()) player->bindings.*binding = name;
    return enter(call, *player);
}

std::string freeLordName(Call& call, const char* key) {
    const std::string name = call.name(key, kLongestName);
    require(!call.realm.findByName(name), Code::NameTaken, "Another lord already bears that name.");
    return name;
}

Json::Value createRole(Call& call) {
    Player& player = call.player();
    require(!player.hasRole(), Code::NotAllowed, "You already have a lord.");
    player.user.name = freeLordName(call, "userName");
    player.user.flagchar = call.name("flagChar", kLongestFlag);
    player.user.gender = call.number("sex", 0, 1);
    // The form sends no face: a lady takes the first woman's portrait among the lords' still avatars (8 to 12, 14, 17
    // and 18 are women) and a lord the first man's.
    constexpr int kLadysFace = 8;
    constexpr int kLordsFace = 1;
    const int face = call.number("face");
    player.user.face = face > 0 ? face : player.user.gender == 0 ? kLadysFace : kLordsFace;
    foundCity(player, call.name("cityName", kLongestName));
    return loggedInGame(call);
}

Json::Value changeUserName(Call& call) {
    constexpr int kRenameGoods = 63;
    Player& player = call.player();
    const std::string name = freeLordName(call, "newName");
    require(name != player.user.name, Code::BadRequest, "That is already your name.");
    bool& renamed = player.parts.player.renamed;
    if (renamed) takeGoods(player, goodsKind(kRenameGoods), 1);
    renamed = true;
    player.user.name = name;
    return object({{"newName", name}});
}

// ---- Avatars

constexpr int kStillFaces = 18;
constexpr int kStillFacePrice = 500;
/// An animated avatar, and the goods that unlock it; none for those that are earned elsewhere.
struct AnimatedFace {
    int face;
    int gid;
    int count;
};
constexpr AnimatedFace kAnimatedFaces[] = {{101, 160, 1}, {102, 161, 2}, {103, 0, 0},   {104, 63, 1}, {105, 12, 2},
                                           {106, 117, 1}, {107, 124, 1}, {108, 150, 5}, {109, 0, 0},  {110, 120, 3}};

bool isUnlocked(const Player& player, int face) {
    return std::ranges::find(player.parts.player.unlockedFaces, face) != player.parts.player.unlockedFaces.end();
}

/// The counts of the goods that unlock avatars.
Json::Value faceGoods(const Player& player) {
    Json::Value goods = array();
    for (const AnimatedFace& face : kAnimatedFaces) {
        if (face.gid != 0) {
            goods.append(
                object({{"uid", player.user.uid}, {"gid", face.gid}, {"count", countOf(player.goods, face.gid)}}));
        }
    }
    return goods;
}

Json::Value getUserDynamicFace(Call& call) {
    const Player& player = call.player();
    Json::Value faces = array();
    for (const AnimatedFace& face : kAnimatedFaces) {
        Json::Value needs = array();
        if (face.gid != 0) needs.append(describeGoods(player, goodsKind(face.gid), face.count));
        faces.append(object({{"face", face.face},
                             {"locked", isUnlocked(player, face.face) ? 0 : 1},
                             {"needGold", 0},
                             {"needGoodsList", needs},
                             {"needThingsList", array()}}));
    }
    return object({{"money", player.user.money},
                   {"needFinalBlow", 20},
                   {"hasFinalBlow", 0},
                   {"userGoodsList", faceGoods(player)},
                   {"userThingsList", array()},
                   {"dynamicFaces", faces}});
}

/// The first change is free, a later one to a still avatar costs gems, and an animated one must be unlocked.
Json::Value changeUserFace(Call& call) {
    Player& player = call.player();
    const int face = call.number("face");
    const bool still = face >= 1 && face <= kStillFaces;
    require(still || isUnlocked(player, face), Code::NotAllowed, "That avatar is locked.");
    bool& changed = player.parts.player.faceChanged;
    if (still && changed) {
        spendMoney(player, kStillFacePrice);
        push(player, Push::Money, object({{"money", player.user.money}}));
    }
    changed = true;
    player.user.face = face;
    return object({{"money", player.user.money}, {"face", face}});
}

Json::Value unlockUserDynamicFace(Call& call) {
    Player& player = call.player();
    const int id = call.number("face");
    const AnimatedFace& face = getBy(kAnimatedFaces, &AnimatedFace::face, id, "avatar");
    require(face.gid != 0, Code::NotAllowed, "That avatar is earned, not unlocked.");
    require(!isUnlocked(player, id), Code::NotAllowed, "That avatar is unlocked already.");
    takeGoods(player, goodsKind(face.gid), face.count);
    player.parts.player.unlockedFaces.push_back(id);
    return object({{"money", player.user.money},
                   {"face", id},
                   {"userGoodsList", faceGoods(player)},
                   {"userThingsList", array()}});
}

void bindName(Call& call, Binding binding, const std::string& name) {
    require(!name.empty(), Code::BadRequest, "The account's name is empty.");
    const Player* holder = call.realm.findByBinding(binding, name);
    require(!holder || holder == &call.player(), Code::AlreadyBound, "That account belongs to another lord.");
    call.player().bindings.*binding = name;
}

template <Binding binding>
Json::Value bindService(Call& call) {
    bindName(call, binding, call.text("username"));
    return object({{"username", call.text("username")}});
}

Json::Value bindEmail(Call& call) {
    require(!call.text("password").empty(), Code::BadRequest, "The password is empty.");
    bindName(call, &Bindings::email, call.text("email"));
    call.player().passwordHash = hashPassword(call.text("password"));
    return object({{"mailBinding", toJson(call.player().bindings)}});
}

/// Each vacation pass spent is a day away.
Json::Value startVacation(Call& call) {
    Player& player = call.player();
    const int days = call.number("vacationCount", 1, kMostVacationDays);
    takeGoods(player, goodsKind(kVacationGoods), days);
    player.vacationStart = call.now;
    player.vacationEnd = call.now + kDay * days;
    return object({{"endtime", player.vacationEnd}});
}

Json::Value endVacation(Call& call) {
    call.player().vacationEnd = 0;
    return object();
}

Json::Value getAllTroopQueue(Call& call) {
    return object({{"troopQueue", describeMarches(call.player().marches)}});
}

Json::Value getAllQueue(Call& call) {
    const City& city = call.city();
    const auto running = [&](QueueKind kind) { return describeOrders(call.player(), kind, Listing::Running); };
    const auto ifBusy = [&](const Building& building) {
        return building.state == Building::State::Idle ? Json::Value() : describe(city, building);
    };
    return with(getAllTroopQueue(call), {{"buildingQueue", arrayOf(city.buildings, ifBusy)},
                                         {"soldierQueue", running(QueueKind::Training)},
                                         {"defenceQueue", running(QueueKind::Defence)},
                                         {"technichQueue", running(QueueKind::Research)},
                                         {"woundedQueue", running(QueueKind::Healing)},
                                         {"escapeQueue", running(QueueKind::Recall)}});
}

/// Work has already ended when its time came, so whatever is still found is not over yet.
Json::Value checkAQueue(Call& call) {
    City& city = call.city();
    const int id = call.number("queueId");
    const auto kind = static_cast<QueueKind>(call.number("queueType"));
    Json::Value reply = object({{"queueType", toJson(kind)}, {"queueId", id}, {"needTry", false}});
    if (kind == QueueKind::Building) {
        if (const Building* building = findBy(city.buildings, &Building::id, id)) {
            reply["building"] = describe(city, *building);
            reply["needTry"] = building->state != Building::State::Idle;
        }
    } else if (kind == QueueKind::March) {
        if (const March* march = findBy(call.player().marches, &March::id, id)) {
            reply["troopQueue"] = describe(*march);
            reply["needTry"] = march->state == March::State::Out;
        }
    } else {
        reply["needTry"] = findBy(city.orders, &Order::id, id) != nullptr;
    }
    return reply;
}

Json::Value loadUserGoodsByType(Call& call) {
    const auto type = static_cast<GoodsType>(call.number("goodsType"));
    const auto ifOfType = [&](const auto& owned) {
        const GoodsKind& kind = goodsKind(owned.first);
        return kind.type == type && owned.second > 0 ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodList", arrayOf(call.player().goods, ifOfType)}});
}

Json::Value loadUserTaskGoods(Call& call) {
    const Player& player = call.player();
    const auto owned = [&](const ThingKind& kind) {
        return countOf(player.parts.shop.things, kind.tid) > 0 ? describeThing(player, kind) : Json::Value();
    };
    return object({{"thingList", arrayOf(thingKinds(), owned)}});
}

/// Every pack takes its turn on the city's top bar, in the general look.
constexpr int kCyclePack = 5;
constexpr int kTimedPack = 1;
constexpr int kPromotionLook = 24;
constexpr int kNormalCard = 9;
constexpr int kLowCard = 0;
constexpr int kHourSeconds = 3600;
/// Each step of this many gems topped up brings a box.
constexpr int kTopupStep = 5000;
/// The box that the next step brings.
constexpr int kTopupBoxGid = 42;
/// The box that comes besides with some of the normal packs.
constexpr int kExtraBoxGid = 41;

/// How the shop shows each pack: its card, whether it rotates or runs out, its repeating countdown, where it is sold
/// and what alliance gift comes with it.
struct PackLook {
    int id;
    int uiType;
    int trigType;
    int countdownHours;
    const char* country;
    int giftBox;
};
constexpr PackLook kPackLooks[] = {
    {1, kLowCard, 0, 0, "", 1},         {2, kNormalCard, 0, 6, "", 2}, {3, kNormalCard, 0, 12, "", 3},
    {4, 10, kTimedPack, 0, "", 4},      {5, 5, kTimedPack, 0, "", 5},  {6, 12, kCyclePack, 0, "", 4},
    {7, kLowCard, 0, 0, "DE,AT,CH", 2}, {8, 13, kCyclePack, 0, "", 5},
};

Json::Value getPayInfo(Call& call) {
    const auto now = call.now;
    // A timed offer runs to the end of its two hours of the clock, so that its countdown runs down and is the same
    // whenever it is asked for.
    constexpr Time kTimedOfferSeconds = 2 * kHourSeconds;
    const Time timedOfferEnd = now - now % kTimedOfferSeconds + kTimedOfferSeconds;
    const auto offer = [&](const MoneyPack& pack) {
        const PackLook* look = findBy(kPackLooks, &PackLook::id, pack.id);
        const PackLook plain{pack.id, 1, kCyclePack, 0, "", 1};
        const PackLook& shown = look ? *look : plain;
        Json::Value extras = array({describeGoods(call.player(), goodsKind(pack.gid), pack.count)});
        // Some normal packs add a gem box to their goods, which takes the three-reward card.
        if (shown.uiType == kNormalCard && pack.id % 2 == 1) {
            extras.append(describeGoods(call.player(), goodsKind(kExtraBoxGid), 1));
        }
        return object({{"id", pack.id},
                       {"googleKey", pack.productId},
                       {"price", pack.cents},
                       {"oriPrice", pack.cents},
                       {"count", pack.money},
                       {"oriCount", pack.money},
                       {"rewardsPackname", pack.name},
                       {"description", pack.description},
                       {"uiType", shown.uiType},
                       {"trigType", shown.trigType},
                       {"countdownTime", shown.countdownHours * kHourSeconds},
                       {"expireTime", shown.trigType == kTimedPack ? timedOfferEnd : 0},
                       {"country", shown.country},
                       {"unionGiftType", shown.giftBox},
                       {"startTime", pack.id},
                       {"icon", kPromotionLook},
                       {"extraGoodsList", extras}});
    };
    const int paid = call.player().user.paymoney;
    const Json::Value next = object({{"currentMoney", paid % kTopupStep},
                                     {"totalMoney", kTopupStep},
                                     {"stage", paid / kTopupStep + 1},
                                     {"goodsList", array({describeGoods(call.player(), goodsKind(kTopupBoxGid), 1)})}});
    return object({{"moneyShopList", arrayOf(moneyPacks(), offer)}, {"nextReward", next}, {"payssionCountry", ""}});
}

Json::Value userPayMoney(Call& call) {
    return deliverPack(call.player(), getBy(moneyPacks(), &MoneyPack::id, call.number("moneyId"), "pack").productId);
}

/// Purchases are pretend ones, so any signature will do; but each is honoured once.
Json::Value verifyPurchase(Call& call) {
    const std::string record = call.text("signedData");
    const Json::Value echo = object({{"signedData", record}});
    try {
        const Json::Value purchase = parseJson(record).value_or(Json::Value());
        require(purchase.isObject() && purchase["productId"].isString() && !call.text("signature").empty(),
                Code::BadPurchase, "The store's receipt cannot be read.");
        auto& receipts = call.player().receipts;
        require(std::count(receipts.begin(), receipts.end(), record) == 0, Code::BadPurchase,
                "That purchase has already been delivered.");
        receipts.push_back(record);
        return merged(deliverPack(call.player(), purchase["productId"].asString()), echo);
    } catch (const Refusal& refusal) {
        // The client needs the record back, to consume the purchase at the store.
        throw Refusal(refusal.code, refusal.what(), echo);
    }
}

/// The other store's receipt, believed as the first store's is, and honoured once.
Json::Value verifyByApple(Call& call) {
    const std::string receipt = call.text("receipt");
    const Json::Value echo = object({{"receipt", receipt}});
    try {
        require(!receipt.empty() && isStoreProduct(call.text("productId")), Code::BadPurchase,
                "The store's receipt cannot be read.");
        auto& receipts = call.player().receipts;
        require(std::ranges::count(receipts, receipt) == 0, Code::BadPurchase,
                "That purchase has already been delivered.");
        receipts.push_back(receipt);
        return merged(deliverPack(call.player(), call.text("productId")), echo);
    } catch (const Refusal& refusal) {
        throw Refusal(refusal.code, refusal.what(), echo);
    }
}

Json::Value midasBalance(Call&) {
    return object({{"getResp", writeJson(object({{"ret", 0}, {"balance", 0}}))}});
}

Json::Value midasPay(Call& call) {
    const Json::Value purchase = deliverPack(call.player(), call.text("productId"));
    return with(merged(purchase, midasBalance(call)),
                {{"price", purchase["dollar"]}, {"productId", purchase["googleKey"]}});
}

/// Refills cost more for each 20 points bought.
constexpr int kStaminaPerPriceStep = 20;
constexpr int kStaminaBasePrice = 5;

Json::Value getUserVipInfo(Call& call) {
    const Player& player = call.player();
    return object(
        {{"vipLevel", vipLevel(player)}, {"vipPoint", player.vipPoints}, {"levelPointList", describeVipLevels()}});
}

Json::Value getUserPh(Call& call) {
    auto& world = call.player().parts.world;
    recoverStamina(world, call.now);
    return object({{"userPh", world.stamina},
                   {"maxUserPh", kFullStamina},
                   {"recoverTime", world.nextPoint},
                   {"buyPh", world.boughtStamina}});
}

Json::Value recoverUserPhFull(Call& call) {
    Player& player = call.player();
    auto& world = player.parts.world;
    recoverStamina(world, call.now);
    const int missing = kFullStamina - world.stamina;
    require(missing > 0, Code::NotAllowed, "Stamina is full.");
    spendMoney(player,
               static_cast<std::int64_t>(world.boughtStamina / kStaminaPerPriceStep + kStaminaBasePrice) * missing);
    world.boughtStamina += missing;
    world.stamina = kFullStamina;
    world.nextPoint = 0;
    return object({{"userPh", world.stamina}, {"money", player.user.money}, {"buyPh", world.boughtStamina}});
}

Json::Value getUnionTroopCountWithMe(Call& call) {
    return object({{"totalUnionTroopCount", call.city().guests.size()}});
}

}  // namespace

/// Whether a lord already bears the name (check type 1), or an alliance has the name (2) or the tag (3).
Json::Value checkNameExist(Call& call) {
    constexpr int kLordName = 1;
    constexpr int kAllianceName = 2;
    const int type = call.number("checkType", kLordName, kAllianceName + 1);
    const std::string name = call.text("checkName");
    if (type == kLordName) return object({{"duplicate", call.realm.findByName(name) ? 1 : 0}, {"checkType", type}});
    const auto& all = call.realm.parts.alliance.alliances;
    const bool taken = std::any_of(all.begin(), all.end(), [&](const parts::alliance::Alliance& alliance) {
        return (type == kAllianceName ? alliance.name : alliance.tag) == name;
    });
    return object({{"duplicate", taken ? 1 : 0}, {"checkType", type}});
}

/// The lord's power, his soldiers as the leaderboards count them, and the other lords' soldiers that fell in his
/// battles.
Json::Value getUserRankValue(Call& call) {
    const Player& player = call.player();
    return object({{"soldierRankValue", soldiersOf(player)}, {"pvpKillRankValue", player.parts.battle.kills}});
}

/// What a player's card tells of another lord.
Json::Value loadUserDetail(Call& call) {
    const std::optional<Json::Value> user = describeLordDetail(call.realm, call.number("uid"));
    require(user.has_value(), Code::NotFound, "There is no such lord.");
    return object({{"user", *user}});
}

Json::Value loadUserDetailByName(Call& call) {
    const std::optional<Json::Value> user = describeLordDetailByName(call.realm, call.text("userName"));
    require(user.has_value(), Code::NotFound, "There is no lord of that name.");
    return object({{"user", *user}});
}

/// A hero's card, by the id that the hero ranking gives.
Json::Value loadHeroDetail(Call& call) {
    const std::optional<Json::Value> hero = describeHeroDetail(call.realm, call.number64("hid"));
    require(hero.has_value(), Code::NotFound, "There is no such hero.");
    return *hero;
}

Json::Value getNobilityInfo(Call& call) {
    return describeNobilityState(call.player());
}

Json::Value getNobilityReward(Call& call) {
    paySalary(call.player());
    return object();
}

/// Like the server, it answers with both ranks, which the client stores.
Json::Value levelUpNobility(Call& call) {
    Player& player = call.player();
    raiseNobility(player);
    return object({{"nobilityInfo", describeNobility(player.user.nobility)},
                   {"realNobilityInfo", describeNobility(realNobility(player))}});
}

Replies repliesOfUser() {
    return {
        {"getCnServerVersion", serverVersion, Access::Anyone},
        {"getServerVersion", serverVersion, Access::Anyone},
        {"doLogin", doLogin, Access::Anyone},
        {"doLogin2", doLogin2, Access::Account},
        {"loginByEmail", loginByEmail, Access::Anyone},
        {"loginByFacebook", loginByService<&Bindings::facebook>, Access::Anyone},
        {"loginByGoogleService", loginByService<&Bindings::google>, Access::Anyone},
        {"loginByZKAccount", loginByService<&Bindings::publisher>, Access::Anyone},
        {"createRole", createRole, Access::Account},
        {"setUserPhoneInfo", acknowledge, Access::Account},
        {"setGameToBackground", acknowledge, Access::Account},
        {"setGameToForeground", acknowledge, Access::Account},
        {"syncGame2LongWait", wholeGame, Access::Account},
        {"endVacation", endVacation, Access::Account},
        {"startVacation", startVacation},
        {"getCityInfo", cityInfo},
        {"changeUserName", changeUserName},
        {"getUserDynamicFace", getUserDynamicFace},
        {"changeUserFace", changeUserFace},
        {"unlockUserDynamicFace", unlockUserDynamicFace},
        {"bindEmail", bindEmail},
        {"bindFacebook", bindService<&Bindings::facebook>},
        {"bindGoogle", bindService<&Bindings::google>},
        {"getAllQueue", getAllQueue},
        {"getAllTroopQueue", getAllTroopQueue},
        {"checkAQueue", checkAQueue},
        {"loadUserGoodsByType", loadUserGoodsByType},
        {"loadUserTaskGoods", loadUserTaskGoods},
        {"getPayInfo", getPayInfo},
        {"userPayMoney", userPayMoney},
        {"userPayMoneyVerifyByMe", verifyPurchase},
        {"userPayMoneyVerifyByApple", verifyByApple},
        {"midasBalance", midasBalance, Access::Account},
        {"midasPay", midasPay},
        {"getUserPh", getUserPh},
        {"getUserVipInfo", getUserVipInfo},
        {"recoverUserPhFull", recoverUserPhFull},
        {"getUnionTroopCountWithMe", getUnionTroopCountWithMe},
        {"checkNameExist", checkNameExist},
        {"getUserRankValue", getUserRankValue},
        {"loadUserDetail", loadUserDetail},
        {"loadUserDetailByName", loadUserDetailByName},
        {"loadHeroDetail", loadHeroDetail},
        {"getNobilityInfo", getNobilityInfo},
        {"getNobilityReward", getNobilityReward},
        {"levelUpNobility", levelUpNobility},
    };
}

}  // namespace sandbox
