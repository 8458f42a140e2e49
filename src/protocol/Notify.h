/*
 * Declares the pushes, the messages that arrive without a request. Each derives from Push with a
 * code of its own, and as type and action are the same for all of them, that code alone can select
 * the class to build; no two may share one. Constructing a push sets `notifyType` at once, before
 * any field is decoded. Some pushes carry records or values to take over, others are empty and
 * serve as a bare signal. The codes belong to the protocol, so a changed code would no longer
 * match what the server sends.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/kinds/Alliance.h"
#include "data/kinds/UserState.h"
#include "data/records/Battle.h"
#include "data/records/Building.h"
#include "data/records/Chat.h"
#include "data/records/City.h"
#include "data/records/Event.h"
#include "data/records/Goods.h"
#include "data/records/NationalWar.h"
#include "data/records/Nobility.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "data/records/User.h"
#include "data/records/World.h"
#include "protocol/Message.h"
#include "protocol/PurchaseResult.h"

/// What the server tells the client unasked, in order of push code.
namespace VTProtocol::Notify {

// Both sides are given as text and not as user ids, so they can be shown but not used where an id
// is needed.
struct WarResponse : Push<1001> {
    std::string user;
    std::string targetUser;
    VT_FIELDS(user, targetUser);
};

struct UseGoodResponse : Push<1002> {
    std::string userName;
    MemGood useGoods;
    // A list beside the single `useGoods`, because using one good may yield several others or
    // none.
    std::vector<MemGood> getGoodsList;
    VT_FIELDS(userName, useGoods, getGoodsList);
};

struct InvadeResponse : Push<1003> {
    std::string user;
    std::string targetCity;
    VT_FIELDS(user, targetCity);
};

struct UnionWarResponse : Push<1004> {
    std::string fromUnion;
    std::string targetUnion;
    VT_FIELDS(fromUnion, targetUnion);
};

struct SysAnnounceResponse : Push<1008> {
    std::vector<MemAnnounceContent> announceList;
    VT_FIELDS(announceList);
};

struct ShopDiscountChangeResponse : Push<1009> {
    bool shopDiscount = false;
    // Listed as a plain array, unlike `troopIds` in FieldTroopDieResponse, which goes through
    // json::text.
    std::vector<int> discountGidList;
    VT_FIELDS(shopDiscount, discountGidList);
};

struct NewShopIconResponse : Push<1010> {
    int goldShopExpireTime = 0;
    int goldShopIcon = 0;
    VT_FIELDS(goldShopExpireTime, goldShopIcon);
};

struct MonsterKilledRespons : Push<1011> {
    int wid = 0;
    VT_FIELDS(wid);
};

// No monsters come with it; a receiver that shows them has to get the new ones by other means.
struct MonsterRefreshRespons : Push<1012> {};

struct NewTroopOccurInMapRespons : Push<1013> {
    MemTroopInWorld troop;
    VT_FIELDS(troop);
};

struct TrickAccTroopSpeedRespons : Push<1015> {
    MemTroopInWorld troop;
    VT_FIELDS(troop);
};

struct BossListRefreshRespons : Push<1016> {
    std::vector<MemBoss> bossList;
    VT_FIELDS(bossList);
};

// Carries only `wid` and `hp`, so it can update a boss that is already known but not describe a
// new one.
struct BossHpChangedRespons : Push<1017> {
    int wid = 0;
    // 64 bits wide: 3000000000 hit points would overflow a 32-bit int.
    std::int64_t hp = 0;
    VT_FIELDS(wid, hp);
};

// Holds the killed boss as a full record and not as a bare `wid`, so it can be handled without a
// copy stored earlier.
struct BossKilledRespons : Push<1018> {
    MemBoss boss;
    std::int64_t nextBossFreshTime = 0;
    VT_FIELDS(boss, nextBossFreshTime);
};

struct EventTimeUpdateRespons : Push<1100> {
    std::vector<MemMainEventStartEndInfo> eventList;
    VT_FIELDS(eventList);
};

struct ChangeTurnTableUIRespons : Push<1101> {
    int turnTableType = 0;
    VT_FIELDS(turnTableType);
};

// The room is told outside the message, so `roomId` has to be passed on together with `msgObject`.
struct GroupChatResponse : Push<1800> {
    int roomId = 0;
    MemChatMessageItem msgObject;
    VT_FIELDS(roomId, msgObject);
};

// The body is the same as that of GroupKickedOutResponse; only the code, 1802 against 2102,
// separates a deleted room from an expulsion.
struct GroupDeleteRoomResponse : Push<1802> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct CityAttackedResponse : Push<1901> {};

struct TroopUseJiXingJunResponse : Push<1902> {};

struct TaskResponse : Push<2001> {
    int taskComplete = 0;
    VT_FIELDS(taskComplete);
};

struct GoodsExpireResponse : Push<2002> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};

// `title` is an int and so cannot be displayed as it stands.
struct ReportResponse : Push<2003> {
    int title = 0;
    VT_FIELDS(title);
};

struct EmailResponse : Push<2004> {};

struct QueueResponse : Push<2005> {
    int queueType = 0;
    // Kept as raw JSON, so decoding checks nothing inside it; the receiver has to interpret it
    // with the help of `queueType`.
    Json::Value queue;
    VT_FIELDS(queueType, queue);
};

struct EnemyTroopResponse : Push<2006> {
    int enemyTroopCount = 0;
    int cityId = 0;
    int troopId = 0;
    int endtime = 0;
    int soldierCount = 0;
    // The braces value-initialise it; a plain enum member without them would hold an indeterminate
    // value until decoding.
    StartTroopOrder task{};
    VT_FIELDS(enemyTroopCount, cityId, troopId, endtime, soldierCount, task);
};

struct HeroLevelUpResponse : Push<2007> {
    std::string heroName;
    int heroLevel = 0;
    int heroCityId = 0;
    std::int64_t heroId = 0;
    VT_FIELDS(heroName, heroLevel, heroCityId, heroId);
};

struct TrickUsedResponse : Push<2008> {
    MemTrickInfo trick;
    int cityId = 0;
    int targetUid = 0;
    // Optional, so that a trick without a troop differs from one with a default record; check that
    // it holds a value before reading it.
    std::optional<MemReportTroop> troop;
    VT_FIELDS(trick, cityId, targetUid, troop);
};

// Tells of a city lost and how many remain; InvadeCitySuccessResponse tells of a city won and has
// no such count.
struct DefenceCityInvadedResponse : Push<2009> {
    MemCity invadeCity;
    int remainCityCount = 0;
    VT_FIELDS(invadeCity, remainCityCount);
};

struct InvadeCitySuccessResponse : Push<2010> {
    MemCity invadeCity;
    VT_FIELDS(invadeCity);
};

struct TradeCompleteResponse : Push<2011> {};

struct War2UserResponse : Push<2022> {
    MemDeclareWar war;
    VT_FIELDS(war);
};

struct TroopKickBackResponse : Push<2023> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};

// Two changes that belong together: store `combineTroop` and remove `delTroopId`. Doing only the
// first would leave a troop in the list that has been merged away.
struct TroopCombineResponse : Push<2024> {
    MemReportTroop combineTroop;
    int delTroopId = 0;
    VT_FIELDS(combineTroop, delTroopId);
};

// Names the applicant, while UnionMemberApplyCountRespons brings the count alone, under the same
// key.
struct UnionApplyResponse : Push<2025> {
    int applyMemberCount = 0;
    std::string applyUserName;
    VT_FIELDS(applyMemberCount, applyUserName);
};

struct UnionInviteResponse : Push<2027> {
    int unionInvitedCount = 0;
    std::string unionName;
    VT_FIELDS(unionInvitedCount, unionName);
};

struct BattleStartResponse : Push<2028> {
    int targetCid = 0;
    MemBattleStartInfo battle;
    VT_FIELDS(targetCid, battle);
};

struct BattleNewRoundResponse : Push<2029> {
    int battleId = 0;
    MemBattleNewRoundInfo roundInfo;
    // The fields of the round lie beside `battleId` in the body, and json::whole reads them from
    // there; a bare `roundInfo` would look for a nested object of that name.
    VT_FIELDS(battleId, json::whole(roundInfo));
};

// Match a running battle by `battleId`, the key that BattleNewRoundResponse uses too; `reportId`
// is a separate int that would compile just as well in its place.
struct BattleEndResponse : Push<2030> {
    int reportId = 0;
    int battleId = 0;
    MemBattleResult result;
    VT_FIELDS(reportId, battleId, result);
};

struct BattleObserverChangeResponse : Push<2031> {
    int totalObserver = 0;
    VT_FIELDS(totalObserver);
};

struct UserStateChangeResponse : Push<2040> {
    // Counts as Normal until a state has been decoded.
    UserState state = UserState::Normal;
    VT_FIELDS(state);
};

struct FieldTroopDieResponse : Push<2041> {
    std::vector<int> troopIds;
    // The ids come as one text, which json::text turns into ints.
    VT_FIELDS(json::text(troopIds));
};

struct RankChangeResponse : Push<2042> {
    int rank = 0;
    VT_FIELDS(rank);
};

struct HeroCountChangeResponse : Push<2043> {
    int currentCityHeroCount = 0;
    int currentCityCaptiveHeroCount = 0;
    int totalHeroCount = 0;
    // Says which city the first two counts are about; `totalHeroCount` is not tied to it.
    int currentCid = 0;
    VT_FIELDS(currentCityHeroCount, currentCityCaptiveHeroCount, totalHeroCount, currentCid);
};

struct ResistBattleTroopsResponse : Push<2044> {
    std::vector<MemReportTroop> troops;
    VT_FIELDS(troops);
};

struct MaxBuildingQueueResponse : Push<2045> {
    int cityId = 0;
    int maxBuildingQueue = 0;
    // Wider than the int `endtime` of EnemyTroopResponse, so it should not be passed through an
    // int.
    std::int64_t buildingQueueEndtime = 0;
    VT_FIELDS(cityId, maxBuildingQueue, buildingQueueEndtime);
};

struct TroopBackInMutinyResponse : Push<2046> {
    std::vector<MemReportTroop> troopList;
    VT_FIELDS(troopList);
};

struct HeroExpChangeResponse : Push<2048> {
    int expAdd = 0;
    std::string fromName;
    int fromType = 0;
    std::string cityName;
    std::string heroName;
    VT_FIELDS(expAdd, fromName, fromType, cityName, heroName);
};

// Carries no new values, so a receiver has to know by itself what a new day resets.
struct NewDayClearResponse : Push<2049> {};

struct PrestigeChangedResponse : Push<2050> {
    int prestige = 0;
    VT_FIELDS(prestige);
};

struct MoneyChangedResponse : Push<2051> {
    int money = 0;
    VT_FIELDS(money);
};

struct UnionRelationApplyCountRespons : Push<2052> {
    int applyRelationCount = 0;
    VT_FIELDS(applyRelationCount);
};

struct UnionMemberApplyCountRespons : Push<2053> {
    int applyMemberCount = 0;
    VT_FIELDS(applyMemberCount);
};

struct UnionEnterResponse : Push<2054> {};

struct UnionKickedResponse : Push<2055> {};

struct BuildingLevelUpResponse : Push<2056> {
    MemBuildingLevelUpInfo levelUpInfo;
    // Read from the whole body, so there is no nested "levelUpInfo" object to look for.
    VT_FIELDS(json::whole(levelUpInfo));
};

struct TroopAfterWaitBattleResponse : Push<2058> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};

struct UnionHelpRespons : Push<2059> {
    UnionHelpType helpType{};
    std::string whoHelp;
    // Buildings and technics share one push, and either list can be empty; test before taking a
    // first element.
    std::vector<MemBuilding> buildingList;
    std::vector<MemTechnicQueue> technicList;
    VT_FIELDS(helpType, whoHelp, buildingList, technicList);
};

// Named for a count but carries none, as does UnionHelpCountDelRespons: a receiver gets the signal
// and no number.
struct UnionHelpCountAddRespons : Push<2060> {};

struct UnionHelpCountDelRespons : Push<2061> {};

struct TargetFinishRespons : Push<2062> {};

struct ReceiveNewUnionGiftRespons : Push<2063> {};

struct UnionPositionChangeRespons : Push<2064> {
    // Starts at Member, so an instance that was never decoded does not claim a higher position.
    UnionPosition unionPos = UnionPosition::Member;
    VT_FIELDS(unionPos);
};

struct VipLevelChangeRespons : Push<2070> {
    int vipLevel = 0;
    int endTime = 0;
    VT_FIELDS(vipLevel, endTime);
};

struct NationalWarStartNofityRespons : Push<2073> {
    int starttime = 0;
    int endtime = 0;
    int nextStartTime = 0;
    VT_FIELDS(starttime, endtime, nextStartTime);
};

// Adds the state and the battle to the times but lacks `nextStartTime`, which has to be kept from
// NationalWarStartNofityRespons.
struct NationalWarStateChangedNofityRespons : Push<2074> {
    int starttime = 0;
    int endtime = 0;
    NationalWarState state{};
    int battleId = 0;
    VT_FIELDS(starttime, endtime, state, battleId);
};

struct GroupInviteToNewRoomResponse : Push<2101> {
    MemGroupChatRoomInfo room;
    VT_FIELDS(room);
};

struct GroupKickedOutResponse : Push<2102> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct NobilityChangedRespons : Push<2103> {
    MemNobilityInfo nobility;
    VT_FIELDS(nobility);
};

// Gives neither a reason nor a duration, so none can be shown from this push alone.
struct ForbidChatResponse : Push<3001> {};

struct WoundedChangedResponse : Push<4001> {};

struct UnionTroopChangedResponse : Push<4002> {};

struct EscapeChangedResponse : Push<4003> {};

// Push supplies the code and PurchaseResult the shared body. A VT_FIELDS of its own takes the
// place of the inherited one, so the base has to be listed with json::base, or its fields would be
// left out.
struct ZKPurchaseSuccessRespons : Push<4004>, PurchaseResult {
    std::string googleKey;
    VT_FIELDS(json::base<PurchaseResult>(*this), googleKey);
};

// Same body as ReportResponse but a class of its own, so receivers can tell the two kinds of
// report apart by type.
struct CrossServerReportResponse : Push<20031> {
    int title = 0;
    VT_FIELDS(title);
};

// Can be matched to an earlier EnemyTroopResponse by `troopId`; it brings no new
// `enemyTroopCount`.
struct EnemyTroopBackResponse : Push<20061> {
    int troopId = 0;
    int endtime = 0;
    VT_FIELDS(troopId, endtime);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<WarResponse, UseGoodResponse, InvadeResponse, UnionWarResponse, SysAnnounceResponse,
              ShopDiscountChangeResponse, NewShopIconResponse, MonsterKilledRespons, MonsterRefreshRespons,
              NewTroopOccurInMapRespons, TrickAccTroopSpeedRespons, BossListRefreshRespons, BossHpChangedRespons,
              BossKilledRespons, EventTimeUpdateRespons, ChangeTurnTableUIRespons, GroupChatResponse,
              GroupDeleteRoomResponse, CityAttackedResponse, TroopUseJiXingJunResponse, TaskResponse,
              GoodsExpireResponse, ReportResponse, EmailResponse, QueueResponse, EnemyTroopResponse,
              HeroLevelUpResponse, TrickUsedResponse, DefenceCityInvadedResponse, InvadeCitySuccessResponse,
              TradeCompleteResponse, War2UserResponse, TroopKickBackResponse, TroopCombineResponse, UnionApplyResponse,
              UnionInviteResponse, BattleStartResponse, BattleNewRoundResponse, BattleEndResponse,
              BattleObserverChangeResponse, UserStateChangeResponse, FieldTroopDieResponse, RankChangeResponse,
              HeroCountChangeResponse, ResistBattleTroopsResponse, MaxBuildingQueueResponse, TroopBackInMutinyResponse,
              HeroExpChangeResponse, NewDayClearResponse, PrestigeChangedResponse, MoneyChangedResponse,
              UnionRelationApplyCountRespons, UnionMemberApplyCountRespons, UnionEnterResponse, UnionKickedResponse,
              BuildingLevelUpResponse, TroopAfterWaitBattleResponse, UnionHelpRespons, UnionHelpCountAddRespons,
              UnionHelpCountDelRespons, TargetFinishRespons, ReceiveNewUnionGiftRespons, UnionPositionChangeRespons,
              VipLevelChangeRespons, NationalWarStartNofityRespons, NationalWarStateChangedNofityRespons,
              GroupInviteToNewRoomResponse, GroupKickedOutResponse, NobilityChangedRespons, ForbidChatResponse,
              WoundedChangedResponse, UnionTroopChangedResponse, EscapeChangedResponse, ZKPurchaseSuccessRespons,
              CrossServerReportResponse, EnemyTroopBackResponse>;
// All entries here are pushes, to be told apart by `kNotifyType`, since `kType` and `kAction` are
// the same for each.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Notify
