/*
 * Pairs fixed event numbers with function signatures, so that an event and the values it carries
 * are one type that senders and handlers share. The numbers run from 0 to 225 with gaps and do not
 * follow the order of the groups. A new event needs an unused number, because two aliases with the
 * same number and signature would be the same type. Parameter names are not part of a signature,
 * so swapping two values of the same type still compiles. Records are passed by reference or
 * pointer, so declaring them is enough here; code that reads their fields needs their definitions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/events/BusEvent.h"
#include "routes/City.h"

// Carried by `TranslationChanged` and `TranslationHidden`, which have the same signature, so one
// handler function fits both.
struct ChatTranslateItem;
// `EmailBound`, `FacebookBound` and `GoogleBound` share this record and so one signature; their
// numbers, 57 to 59, keep them apart.
struct MemAccountBinding;
// Goes out whole when a queue is added, changed or sped up. `BarrackQueueRemoved` gives just the
// queue's id and `BarrackQueueCompleted` gives nothing, so their handlers must find the rest
// elsewhere.
struct MemBarrackQueue;
// Follows the battle's id in `BattleRoundBegan`.
struct MemBattleNewRoundInfo;
// Comes last in `BattleEnded`, after the report's id and then the battle's id. `BattleRoundBegan`
// puts the battle's id first, so matching the two by position would compare a report with a
// battle.
struct MemBattleResult;
// `BattleStarted` sends this behind the target city's id, not a battle's id, so its first value
// cannot be matched with that of `BattleRoundBegan`.
struct MemBattleStartInfo;
// Shared by the building queue events and by the work events 1 to 4. `BuildingQueueRemoved` gives
// the building's id instead, so a listener that keeps its own list must be able to look entries up
// by that id.
struct MemBuilding;
// The one value of `BuildingLevelGranted`, which therefore cannot share a handler signature with
// the events that carry a `MemBuilding`.
struct MemBuildingLevelUpInfo;
// Five channel events, 106 to 110, and `OwnChatEchoed` carry this alone. `GroupChatArrived` puts
// the room's id before it, so a handler for the others does not fit.
struct MemChatMessageItem;
// Sent by `CityDiscarded` as the whole record rather than an id. It is lent, so copy what is
// needed after the call.
struct MemCity;
// The counterpart of `MemCity` for `FieldDiscarded`.
struct MemCityField;
// Follows an int choice in `AssignCityChosen`.
struct MemCityShortInfo;
// Carried when a queue is added, changed or sped up; removal gives an id and completion gives
// nothing.
struct MemDefenceQueue;
// Carried when a queue is added or changed. Unlike the barrack, defence and technic queues, this
// kind has no event for being sped up.
struct MemEscapeQueue;
// `GatherStarted` carries the record but `GatherEnded` just a grid id, so a listener that pairs
// them has to match on that id.
struct MemGatherInfo;
// `GoodsUsed` passes a pointer, which must be tested before use; `GoodsBought` and
// `MultiGoodsUsed` pass a reference.
struct MemGood;
// `GroupChatRoomAdded` carries the record, while `GroupChatLeft` names the room by its id alone.
struct MemGroupChatRoomInfo;
// Passed by reference except in `CityChiefAppointed`, whose pointer has to be tested for null.
// `HeroReleased` and `HeroDismissed` carry a 64-bit id instead; keeping that in an int could cut
// it short.
struct MemHero;
// `TroopQueueCompleted` passes two pointers to this, the state before and then after. Either may
// be null, so test both, and keep their order, since a swap compiles.
struct MemReportTroop;
// Follows the rumour's id in `RumorChosen`.
struct MemRumorHeroInfo;
// Carried when a queue is added, changed or sped up. `TechnicQueueRemoved` gives a queue id but
// `TechnicFinishedAtOnce` a technic id; both are plain ints, so the compiler does not catch a
// mix-up.
struct MemTechnicQueue;
// Carried by `WorldTroopChanged`, number 204. `WorldTroopsChanged`, number 34, differs by one
// letter and carries nothing.
struct MemTroopInWorld;
// `HorseEvolved` carries one after the horse's id and level; `HorseListLoaded` lends a whole
// vector of them, which a listener must copy to keep.
struct MemUserArmorInfo;
// `SkillBookUpgraded` carries two of these, the book and then the skill, and the compiler cannot
// tell them apart. `HeroSkillPutOn` has one, after the slot.
struct MemUserSkillBook;
// Carried by `CityFounded`, whose number is 0, so 0 cannot serve as a mark for "no event".
struct MemWorldCityInfo;
// Carried when a queue is added or changed; there is no event for speeding it up.
struct MemWoundedQueue;
// Declared without its values, which is enough for `LanguageChosen` to pass it by value because a
// scoped enum is an int underneath unless stated otherwise. The definition must keep that
// underlying type.
enum class LanguageZoneType;

// Tells the listeners of `NetClosed` why the connection ended. `Error` is 0, so a
// value-initialised reason reads as an error.
enum class NetCloseReason { Error, DuplicateLogin, Normal };
// The work events 1 to 3 serve both operations, so a handler has to look at this first:
// `BuildingWorkFinished` with `Demolish` does not mean a building that gained a level. The values
// are explicit and start at 1, so a zeroed value matches neither.
enum class BuildingOperation { Upgrade = 1, Demolish = 2 };
// Tells whether a Facebook connection was for binding an account or for logging in, as both end in
// the same two events. `FacebookConnectFailed` carries this alone, without account or token.
enum class FacebookConnectKind { Bind, Login };

/// Asks the city scene to make another of the player's cities the current one.
struct CitySwitch {
    // Stays 0 unless the sender sets it. Being first, it is what a short initialiser fills:
    // `CitySwitch{7}` means city 7, ground `InCity` and an empty `throughLoading`. Reordering the
    // members would change what such initialisers mean.
    int cityId = 0;
    // A sender that wants other ground must say so, even when the city stays the same, because the
    // default is a definite value and not "as before".
    CitySceneType ground = CitySceneType::InCity;
    /// Whether to go through the loading scene. When empty, as the last switch did.
    std::optional<bool> throughLoading;
};

/// The vocabulary of the event bus: each event's fixed number and the values that it carries. Values are lent for the
/// call only, and a pointer may be null.
namespace LogicTriggerEvent {

// Connection and application
using NetConnecting = BusEvent<43>;
using NetConnected = BusEvent<44>;
using NetClosed = BusEvent<45, void(NetCloseReason)>;
using EnteredBackground = BusEvent<46>;
using EnteredForeground = BusEvent<47>;
using RequestTimedOut = BusEvent<48, void(const std::string& type, const std::string& action)>;
using DefaultServerTimedOut = BusEvent<49, void(const std::string& type, const std::string& action)>;
using ServerListTimedOut = BusEvent<50, void(const std::string& type, const std::string& action)>;
using SeasonListTimedOut = BusEvent<51, void(const std::string& type, const std::string& action)>;
using GroupListTimedOut = BusEvent<52, void(const std::string& type, const std::string& action)>;
using LanguageChosen = BusEvent<42, void(LanguageZoneType)>;
using TextInputClosed = BusEvent<147>;
using DisplaySettingSwitched = BusEvent<177, void(int setting, bool on)>;
using NewDayBegan = BusEvent<167>;
using AnnouncementArrived = BusEvent<61>;

// Login and accounts
using LoginRetried = BusEvent<87>;
using LoginAsNewAccount = BusEvent<88>;
using LoginByEmail = BusEvent<89, void(const std::string& email, const std::string& password)>;
using LoginAsDeveloper = BusEvent<90, void(const std::string& host, int port, const std::string& passport)>;
using LoginByFacebook = BusEvent<91, void(const std::string& account, const std::string& token)>;
using LoginByGoogle = BusEvent<92, void(const std::string& accountId)>;
using LoginByZKAccount = BusEvent<94, void(const std::string& account)>;
using FacebookConnected = BusEvent<96, void(FacebookConnectKind, const std::string& account, const std::string& token)>;
using FacebookConnectFailed = BusEvent<97, void(FacebookConnectKind)>;
using GoogleSignInStarted = BusEvent<98>;
using GoogleSignedIn = BusEvent<99, void(const std::string& accountId)>;
using GoogleSignInFailed = BusEvent<100>;
using ZKLoggedIn = BusEvent<101, void(const std::string& account)>;
using ZKLoginFailed = BusEvent<102>;
using EmailBound = BusEvent<57, void(const MemAccountBinding&)>;
using FacebookBound = BusEvent<58, void(const MemAccountBinding&)>;
using GoogleBound = BusEvent<59, void(const MemAccountBinding&)>;

// Queues
using BuildingQueueAdded = BusEvent<8, void(const MemBuilding&)>;
using TroopQueueAdded = BusEvent<9, void(const MemReportTroop&)>;
using BarrackQueueAdded = BusEvent<10, void(const MemBarrackQueue&)>;
using EscapeQueueAdded = BusEvent<11, void(const MemEscapeQueue&)>;
using WoundedQueueAdded = BusEvent<12, void(const MemWoundedQueue&)>;
using DefenceQueueAdded = BusEvent<13, void(const MemDefenceQueue&)>;
using TechnicQueueAdded = BusEvent<14, void(const MemTechnicQueue&)>;
using BuildingQueueRemoved = BusEvent<15, void(int buildingId)>;
using TroopQueueRemoved = BusEvent<16, void(int troopId)>;
using BarrackQueueRemoved = BusEvent<17, void(int queueId)>;
using EscapeQueueRemoved = BusEvent<18, void(int queueId)>;
using WoundedQueueRemoved = BusEvent<19, void(int queueId)>;
using DefenceQueueRemoved = BusEvent<20, void(int queueId)>;
using TechnicQueueRemoved = BusEvent<21, void(int queueId)>;
using BuildingQueueChanged = BusEvent<22, void(const MemBuilding&)>;
using TroopQueueChanged = BusEvent<23, void(const MemReportTroop&)>;
using BarrackQueueChanged = BusEvent<24, void(const MemBarrackQueue&)>;
using EscapeQueueChanged = BusEvent<25, void(const MemEscapeQueue&)>;
using WoundedQueueChanged = BusEvent<26, void(const MemWoundedQueue&)>;
using DefenceQueueChanged = BusEvent<27, void(const MemDefenceQueue&)>;
using TechnicQueueChanged = BusEvent<28, void(const MemTechnicQueue&)>;
using QueuesReloaded = BusEvent<29>;
using TroopQueuesReloaded = BusEvent<30>;
using TroopQueueCompleted = BusEvent<35, void(const MemReportTroop* before, const MemReportTroop* after)>;
using BarrackQueueCompleted = BusEvent<115>;
using EscapeQueueCompleted = BusEvent<116>;
using WoundedQueueCompleted = BusEvent<117>;
using DefenceQueueCompleted = BusEvent<118>;
using TechnicQueueCompleted = BusEvent<119>;
using TechnicQueueSpedUp = BusEvent<132, void(const MemTechnicQueue&)>;
using BarrackQueueSpedUp = BusEvent<133, void(const MemBarrackQueue&)>;
using DefenceQueueSpedUp = BusEvent<134, void(const MemDefenceQueue&)>;
using MaxBuildingQueueChanged = BusEvent<95, void(int maxQueues, int64_t endTime)>;
using UnionHelpAsked = BusEvent<184, void(int helpType, int queueId, int helpId)>;

// City and buildings
using BuildingWorkStarted = BusEvent<1, void(BuildingOperation, const MemBuilding&)>;
using BuildingWorkFinished = BusEvent<2, void(BuildingOperation, const MemBuilding&)>;
using BuildingWorkCancelled = BusEvent<3, void(BuildingOperation, const MemBuilding&)>;
using BuildingKindChanged = BusEvent<4, void(const MemBuilding&)>;
using BuildingLevelGranted = BusEvent<175, void(const MemBuildingLevelUpInfo&)>;
using CitySwitched = BusEvent<53, void(const CitySwitch&)>;
using AssignCityChosen = BusEvent<62, void(int choice, const MemCityShortInfo&)>;
using LeavingOutCity = BusEvent<129>;
using CityDiscarded = BusEvent<131, void(const MemCity&)>;
using CityRenamed = BusEvent<138, void(bool spentGoods)>;
using InCityLoaded = BusEvent<139>;
using OutCityLoaded = BusEvent<140>;
using WorldLoaded = BusEvent<141>;
using TechnicFinishedAtOnce = BusEvent<148, void(int technicId)>;
using BuildSlotsReset = BusEvent<153>;
using CityTouchEnded = BusEvent<154>;
using GroundTapped = BusEvent<156>;
using PanelsRefreshed = BusEvent<159>;
using BufferDialogOpened = BusEvent<170>;
using TopBarRefreshed = BusEvent<176>;
using NeedsChanged = BusEvent<200>;
using FirstRatingDue = BusEvent<181>;
using SecondRatingDue = BusEvent<182>;
using ThirdRatingDue = BusEvent<183>;

// Market
using TradeBought = BusEvent<142, void(int tradeId)>;
using TradeOffered = BusEvent<143>;
using TradeSpedUp = BusEvent<144>;
using TradeCancelled = BusEvent<145>;
using TradeOfferChosen = BusEvent<155, void(int index, int tradeId)>;

// World map
using CityFounded = BusEvent<0, void(const MemWorldCityInfo&)>;
using FavoriteDeleted = BusEvent<5>;
using FavoriteAdded = BusEvent<6>;
using FavoriteRenamed = BusEvent<7>;
using WorldMovedToTile = BusEvent<31, void(int tileId)>;
using WorldInfoToggled = BusEvent<32>;
using WorldLocationsToggled = BusEvent<33>;
using WorldTroopsChanged = BusEvent<34>;
using WorldBlocksRequested = BusEvent<63>;
using WorldBlocksReceived = BusEvent<64>;
using GovernedRegionShown = BusEvent<103, void(int cityId, int cityType)>;
using GovernedRegionHidden = BusEvent<104>;
using FavoriteTargetChosen = BusEvent<128, void(int tileId)>;
using FieldDiscarded = BusEvent<130, void(const MemCityField&)>;
using GatherStarted = BusEvent<157, void(const MemGatherInfo&)>;
using GatherEnded = BusEvent<158, void(int gridId)>;
using OverviewMapTapped = BusEvent<164>;
using MonsterKilled = BusEvent<202, void(int position)>;
using MonstersRefreshed = BusEvent<203>;
using WorldTroopChanged = BusEvent<204, void(const MemTroopInWorld&)>;
using BossesRefreshed = BusEvent<218>;
using BossHitPointsChanged = BusEvent<219, void(int position)>;
using BossKilled = BusEvent<220, void(int position)>;

// Troops, stratagems and battles
using TroopKickedBack = BusEvent<36, void(const MemReportTroop&)>;
using WarDeclared = BusEvent<37, void(int userId, int targetUserId, int state)>;
using EnemyWarExpired = BusEvent<38>;
using EnemyTroopsChanged = BusEvent<39>;
using TroopChoiceRefreshed = BusEvent<120>;
using TrickApplied = BusEvent<160>;
using EnemyInfoRead = BusEvent<163>;
using EnemyTroopTricked = BusEvent<168, void(const MemReportTroop&)>;
using TrickUsed = BusEvent<169, void(int trickId, int cityId, int targetUserId)>;
using EnemyTroopRefreshed = BusEvent<172>;
using UnionTroopCountChanged = BusEvent<178>;
using BattleStarted = BusEvent<78, void(int targetCityId, const MemBattleStartInfo&)>;
using BattleRoundBegan = BusEvent<79, void(int battleId, const MemBattleNewRoundInfo&)>;
using BattleEnded = BusEvent<80, void(int reportId, int battleId, const MemBattleResult&)>;
using BattleObserversChanged = BusEvent<105, void(int count)>;

// Heroes, equipment and horses
using CityChiefAppointed = BusEvent<69, void(const MemHero* hero)>;
using HeroExpAdded = BusEvent<70, void(const MemHero&)>;
using HeroRenamed = BusEvent<71, void(const MemHero&)>;
using HeroReleased = BusEvent<73, void(int64_t heroId)>;
using HeroDismissed = BusEvent<74, void(int64_t heroId)>;
using HeroPointsChanged = BusEvent<75, void(const MemHero&)>;
using HeroSummoned = BusEvent<76, void(const MemHero&)>;
using HeroRecalled = BusEvent<77, void(const MemHero&)>;
using HeroBuffed = BusEvent<126, void(const MemHero&, int64_t largessTime)>;
using HeroEquipmentChanged = BusEvent<127, void(const MemHero&)>;
using RumorChosen = BusEvent<135, void(int rumorId, const MemRumorHeroInfo&)>;
using HeroLevelledUp = BusEvent<171, void(int cityId)>;
using HeroFleeTimeChanged = BusEvent<179, void(const MemHero&)>;
using HeroSkillPutOn = BusEvent<197, void(const MemHero&, int slot, const MemUserSkillBook&)>;
using SkillBookAnswered = BusEvent<198, void(int bookId)>;
using SkillBookUpgraded = BusEvent<199, void(const MemUserSkillBook& book, const MemUserSkillBook& skill)>;
using StuffSynthesisClosed = BusEvent<211>;
using CraftStuffChosen = BusEvent<212, void(int index, int stuffId, int level)>;
using StuffGoodsChanged = BusEvent<213>;
using EquipmentCrafted = BusEvent<214>;
using EquipmentBrokenDown = BusEvent<215, void(int armorId)>;
using HorseEvolved = BusEvent<221, void(int horseId, int level, const MemUserArmorInfo&)>;
using HorseDetailsLoaded = BusEvent<223>;
using HorseListLoaded = BusEvent<224, void(const std::vector<MemUserArmorInfo>&)>;

// Player
using VipPointsGained = BusEvent<41, void(int value)>;
using NobilityChanged = BusEvent<65>;
using NobilityInfoChanged = BusEvent<66>;
using RankChanged = BusEvent<67, void(int rank)>;
using UserStateChanged = BusEvent<68, void(int state)>;
using UserFaceChanged = BusEvent<136, void(int faceId)>;
using UserRenamed = BusEvent<137, void(bool spentGoods)>;
using NobilityRewardCollected = BusEvent<174>;

// Goods and shop
using GoodsUsed = BusEvent<54, void(const MemGood* goods)>;
using GoodsBought = BusEvent<55, void(const MemGood&, int count)>;
using GoodsBoughtAndUsed = BusEvent<56, void(int spinCount)>;
using PaymentConfirmed = BusEvent<188>;
using MonthCardChanged = BusEvent<192>;
using ShopItemsArrived = BusEvent<195>;
using ShopDiscountChanged = BusEvent<196, void(bool marked)>;
using MultiGoodsUsed = BusEvent<201, void(const MemGood&)>;
using ZKPurchaseSucceeded = BusEvent<216>;

// Events, tasks and rewards
using TaskCountsChanged = BusEvent<125>;
using OnlineRewardCollected = BusEvent<161>;
using SignedIn = BusEvent<162>;
using LotteryPlayed = BusEvent<166>;
using TargetReached = BusEvent<185>;
using TargetRewardCollected = BusEvent<186>;
using DonationTasksRefreshed = BusEvent<193>;
using ExchangeItemsRefreshed = BusEvent<194>;
using MidAutumnExchangeRefreshed = BusEvent<217>;
using NewcomerSignedIn = BusEvent<225>;

// Alliance
using UnionFlagChanged = BusEvent<81, void(int unionId, int flagId)>;
using UnionApplicationWithdrawn = BusEvent<121, void(int unionId)>;
using UnionApplicationSent = BusEvent<122, void(int unionId)>;
using UnionLeaderChosen = BusEvent<123>;
using UnionLeaderChanged = BusEvent<124>;
using UnionApplicationsChanged = BusEvent<173>;
using UnionInfoLoaded = BusEvent<187, void(int giftCount, int64_t minGiftTime)>;

// Chat and mail
using UnreadMailsChanged = BusEvent<82, void(int count)>;
using UnreadReportsChanged = BusEvent<83, void(int count)>;
using UnreadCrossReportsChanged = BusEvent<84, void(int count)>;
using MailsRead = BusEvent<85, void(int count)>;
using RecipientsChosen = BusEvent<86, void(const std::vector<std::string>& names)>;
using PrivateChatEchoed = BusEvent<106, void(const MemChatMessageItem&)>;
using PrivateChatArrived = BusEvent<107, void(const MemChatMessageItem&)>;
using UnionChatArrived = BusEvent<108, void(const MemChatMessageItem&)>;
using WorldChatArrived = BusEvent<109, void(const MemChatMessageItem&)>;
using CrossServerChatArrived = BusEvent<110, void(const MemChatMessageItem&)>;
using PrivateChatTabShown = BusEvent<111>;
using UnionChatTabShown = BusEvent<112>;
using WorldChatTabShown = BusEvent<113>;
using CrossServerChatTabShown = BusEvent<114>;
using TranslationChanged = BusEvent<149, void(const ChatTranslateItem&)>;
using TranslationHidden = BusEvent<150, void(const ChatTranslateItem&)>;
using ChatPanelRefreshed = BusEvent<151>;
using OwnChatEchoed = BusEvent<152, void(const MemChatMessageItem&)>;
using GroupChatArrived = BusEvent<189, void(int roomId, const MemChatMessageItem&)>;
using GroupChatLeft = BusEvent<190, void(int roomId)>;
using GroupChatRoomAdded = BusEvent<191, void(const MemGroupChatRoomInfo&)>;

// Cross-server battle
using CrossTroopCommandAnswered = BusEvent<205>;
using CrossTroopsRefreshed = BusEvent<206>;
using CrossTroopChanged = BusEvent<207, void(int fromTileId, int targetTileId)>;
using CrossTroopSoldiersAdded = BusEvent<208, void(const std::string& soldiers)>;
using CrossMapMovedToTile = BusEvent<209, void(int tileId)>;
using CrossTopBarPressed = BusEvent<210>;

}  // namespace LogicTriggerEvent
