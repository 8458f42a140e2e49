/*
 * Defines the messages for events, rankings, sign-in, exchanges, packets and push settings. A
 * reply carries its type and action, and its request usually derives from RequestFor of it; the
 * few requests without a reply struct name both strings themselves. VT_FIELDS copies members under
 * their own names, and two replies add an onDecode for values that must be reshaped or read under
 * a condition. Replies that share a layout inherit it from a small struct together with its field
 * list. Every reply type also has to stand in Replies to be known to the factory.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/kinds/Events.h"
#include "data/kinds/Hud.h"
#include "data/records/Chat.h"
#include "data/records/Equipment.h"
#include "data/records/Event.h"
#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Mail.h"
#include "data/records/NationalWar.h"
#include "data/records/Rank.h"
#include "data/records/Sign.h"
#include "data/records/User.h"
#include "protocol/Message.h"

/// Timed events with their rankings and exchanges, the daily features, and rewards of every other kind.
namespace VTProtocol::Event {

// Lists and details

struct GetEventListRespons : Response<"Event", "getEventList"> {
    std::vector<MemEventItem> eventList;
    VT_FIELDS(eventList);
};
struct GetEventListRequest : RequestFor<GetEventListRespons> {};

struct GetOneYearEventListRespons : Response<"Event", "getOneYearEventList"> {
    std::vector<MemEventItem> eventList;
    int beerExchangeCount = 0;
    int ticketCount = 0;
    int beerExchangeTicketCount = 0;
    /// Sent as "101,2,102,5" and kept as "101*2 102*5 ".
    std::string oneValue;
    std::string yearValue;
    // oneValue and yearValue are not listed because onDecode reads them under those names and
    // reshapes them. Listing them here too would put the raw comma form into the same members.
    VT_FIELDS(eventList, beerExchangeCount, ticketCount, beerExchangeTicketCount);

    // Turns both lists into pairs for display. Each pair is followed by a space, the last one
    // included, and a piece without a partner is dropped: "101,2,102" becomes "101*2 ".
    void onDecode(const Json::Value& object);
};
struct GetOneYearEventListRequest : RequestFor<GetOneYearEventListRespons> {};

struct GetLoopEventsRespons : Response<"Event", "getLoopEvents"> {
    std::vector<MemEventLog> eventsLoopList;
    VT_FIELDS(eventsLoopList);
};
struct GetLoopEventsRequest : RequestFor<GetLoopEventsRespons> {};

struct GameNewsResponse : Response<"Event", "getGameNews"> {
    std::vector<MemGameNews> newsList;
    int totalCount = 0;
    // The reply says which kind of news it holds, so a handler can file newsList correctly when
    // more than one kind has been requested.
    NewsType newsType{};
    std::int64_t serverTime = 0;
    VT_FIELDS(newsList, totalCount, newsType, serverTime);
};
struct GameNewsRequest : RequestFor<GameNewsResponse> {
    NewsType newsType{};
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(newsType, startIndex, endIndex);
};

struct GetArtifactEventInfoRespons : Response<"Event", "getArtifactEventInfo"> {
    std::vector<MemGood> goodsList;
    std::vector<MemArtifactMerge> artifactMergeList;
    VT_FIELDS(goodsList, artifactMergeList);
};
struct GetArtifactEventInfoRequest : RequestFor<GetArtifactEventInfoRespons> {};

struct GetPayConsumeInfoRespons : Response<"Event", "getPayConsumeInfo"> {
    std::vector<MemEventExchangeScoreItem> rewardList;
    // The member's spelling is also the key that is looked up, so renaming it would leave the
    // total at 0 or make decoding fail.
    int totalComsumeMoney = 0;
    VT_FIELDS(rewardList, totalComsumeMoney);
};
struct GetPayConsumeInfoRequest : RequestFor<GetPayConsumeInfoRespons> {};

// Brings no data, so a handler that shows the list of rewards has to send getPayConsumeInfo to see
// the new state.
struct ReceivePayConsumeRewardRespons : Response<"Event", "receivePayConsumeReward"> {};
struct ReceivePayConsumeRewardRequest : RequestFor<ReceivePayConsumeRewardRespons> {
    int consumeMoney = 0;
    VT_FIELDS(consumeMoney);
};

struct GetKingdomRoadInfoRespons : Response<"Event", "getKingdomRoadInfo"> {
    int myScore = 0;
    std::vector<MemKingdomRoalEvent> eventList;
    std::vector<MemEventExchangeScoreItem> rewardList;
    VT_FIELDS(myScore, eventList, rewardList);
};
// The reply does not repeat the group, so the caller has to remember which one it asked for.
struct GetKingdomRoadInfoRequest : RequestFor<GetKingdomRoadInfoRespons> {
    int group = 0;
    VT_FIELDS(group);
};

// Rankings

/// The rewards of a ranking, and the player's place in it.
struct RankRewards {
    std::vector<MemRankRewardItem> rewardList;
    int rank = 0;
    // A reply that derives from this struct inherits the field list as well. rewardList and rank
    // still lie directly in the reply object, not under a key of their own.
    VT_FIELDS(rewardList, rank);
};

// Takes its fields from RankRewards and adds only the type and action. Code that needs just the
// rewards and the rank can accept a RankRewards reference and serve the soldier force ranking too.
struct GetNewComerRewardListRespons : Response<"Event", "getNewComerRewardList">, RankRewards {};
struct GetNewComerRewardListRequest : RequestFor<GetNewComerRewardListRespons> {};

struct GetSoldierForceRewardListRespons : Response<"Event", "getSoldierForceRewardList">, RankRewards {};
struct GetSoldierForceRewardListRequest : RequestFor<GetSoldierForceRewardListRespons> {};

// Does not use RankRewards, although it has rewardList and rank as well. With two more fields, its
// own VT_FIELDS has to name all four.
struct GetUserWarPrestigeRewardListRespons : Response<"Event", "getUserWarPrestigeRewardList"> {
    std::vector<MemRankRewardItem> rewardList;
    std::vector<MemUserWarPrestigeRank> rankList;
    int rank = 0;
    std::int64_t warprestige = 0;
    VT_FIELDS(rewardList, rankList, rank, warprestige);
};
struct GetUserWarPrestigeRewardListRequest : RequestFor<GetUserWarPrestigeRewardListRespons> {};

struct GetSoldierKillInfoRespons : Response<"Event", "getSoldierKillInfo"> {
    std::vector<MemRankRewardItem> personalRewardList;
    std::vector<MemSoliderKillRankItemInfo> rankList;
    std::vector<MemSoliderKillSoldierItemInfo> soldierKillList;
    std::vector<MemKingdomRoalEvent> ruleList;
    // Scores are held in 64 bits here, while ranks are ints. Copying a score into an int could cut
    // it off.
    std::int64_t myBattleScore = 0;
    int myRank = 0;
    VT_FIELDS(personalRewardList, rankList, soldierKillList, ruleList, myBattleScore, myRank);
};
struct GetSoldierKillInfoRequest : RequestFor<GetSoldierKillInfoRespons> {};

struct GetUnionKillRankRespons : Response<"Event", "getUnionKillRank"> {
    std::vector<MemSoldierKillUnionMemberItem> memberList;
    // The element type differs from unionRewardList in GetPvpUnionRankRespons, which holds
    // MemRankRewardItem, so the two lists cannot share one display function unless it is a
    // template.
    std::vector<MemEventExchangeScoreItem> unionRewardList;
    std::vector<MemKingdomRoalEvent> ruleList;
    std::int64_t myUnionBattleScore = 0;
    VT_FIELDS(memberList, unionRewardList, ruleList, myUnionBattleScore);
};
struct GetUnionKillRankRequest : RequestFor<GetUnionKillRankRespons> {};

struct GetPvpUnionRankRespons : Response<"Event", "getPvpUnionRank"> {
    std::vector<MemSoldierKillUnionMemberItem> memberList;
    std::vector<MemRankRewardItem> unionRewardList;
    std::vector<MemPvpUnionRankItemInfo> rankList;
    std::vector<MemKingdomRoalEvent> ruleList;
    std::int64_t myUnionBattleScore = 0;
    // The player's place comes as a field of its own, so it need not be searched for in rankList.
    // GetUnionKillRankRespons has neither of the two.
    int myRank = 0;
    VT_FIELDS(memberList, unionRewardList, rankList, ruleList, myUnionBattleScore, myRank);
};
struct GetPvpUnionRankRequest : RequestFor<GetPvpUnionRankRespons> {};

struct GetSharePacketRankRespons : Response<"Event", "getSharePacketRank"> {
    std::vector<MemSharePacketRank> rankList;
    std::int64_t myScore = 0;
    int myRank = 0;
    int lastEndRank = 0;
    VT_FIELDS(rankList, myScore, myRank, lastEndRank);
};
struct GetSharePacketRankRequest : RequestFor<GetSharePacketRankRespons> {
    // Chooses which of the two rankings is wanted. The reply does not repeat the choice, so the
    // caller must remember it when both may be on their way.
    RankType shareOrReceive{};
    int startRank = 0;
    int endRank = 0;
    VT_FIELDS(shareOrReceive, startRank, endRank);
};

// Captures, achievements and quests

/// The heroes that an event asks to capture, and what capturing them brings.
struct CaptureHeroes {
    std::vector<MemCaptureEventHeroInfo> heroList;
    std::vector<MemCaptureEventRewardDetail> rewardList;
    // Inherited by both capture replies, which lets them be decoded and displayed alike through a
    // CaptureHeroes reference.
    VT_FIELDS(heroList, rewardList);
};

struct GetCapture34HeroInfoRespons : Response<"Event", "getCapture34HeroInfo">, CaptureHeroes {};
struct GetCapture34HeroInfoRequest : RequestFor<GetCapture34HeroInfoRespons> {};

// Differs from the reply above only in its action. Without a type of its own, the factory could
// not tell the two answers apart.
struct GetCapture5HeroInfoRespons : Response<"Event", "getCapture5HeroInfo">, CaptureHeroes {};
struct GetCapture5HeroInfoRequest : RequestFor<GetCapture5HeroInfoRespons> {};

struct GetTargetListRespons : Response<"Event", "getTargetList"> {
    std::vector<MemAchieveMent> targetList;
    VT_FIELDS(targetList);
};
// The reply holds only targetList, so the eventType it belongs to is known only from the request.
struct GetTargetListRequest : RequestFor<GetTargetListRespons> {
    int eventType = 0;
    VT_FIELDS(eventType);
};

// Names the target but not what was won. A handler that shows the reward has to take it from data
// fetched earlier, found by tid.
struct GetTargetRewardRespons : Response<"Event", "getTargetReward"> {
    int tid = 0;
    VT_FIELDS(tid);
};
struct GetTargetRewardRequest : RequestFor<GetTargetRewardRespons> {
    int tid = 0;
    VT_FIELDS(tid);
};

struct GetQuestEventRespons : Response<"Event", "getQuestEvent"> {
    std::vector<MemServerQuestItem> questInfo;
    VT_FIELDS(questInfo);
};
struct GetQuestEventRequest : RequestFor<GetQuestEventRespons> {};

// Daily features

struct GetLoginShowInfoResponse : Response<"Event", "getLoginShowInfo"> {
    struct HeroSale {
        int endtime = 0;
        int id = 0;
        int versionReq = 0;
        int iconShow = 0;
        bool haveBuy = false;
        // Two keys are written with an underscore and so need json::key; the members keep the
        // naming used elsewhere. haveBuy is a bool here but travels as a number, hence
        // json::as<int>: 1 is read as true and 0 as false.
        VT_FIELDS(endtime, id, json::key("version_req", versionReq), json::key("icon_show", iconShow),
                  json::as<int>(haveBuy));
    };
    // Used for both the boss event and the artifact event. Until it is decoded, both ends are 0.
    struct Period {
        int starttime = 0;
        int endtime = 0;
        VT_FIELDS(starttime, endtime);
    };

    int donationTaskCount = 0;
    bool isSignToday = false;
    bool turnPlayFree = false;
    bool isWar = false;
    bool isAllTargetFinish = false;
    int onlineStep = 0;
    int nextOnlineRewardTime = 0;
    bool couldGetNobilityReward = false;
    bool isBuyMonthCard = false;
    bool isGetMonthReward = false;
    bool monthCardOnSale = false;
    bool shopDiscount = false;
    int applyMemberCount = 0;
    int applyRelationCount = 0;
    int unionInvitedCount = 0;
    int totalUnionTroopCount = 0;
    int helpQueueCount = 0;
    int giftCount = 0;
    int maxGiftTime = 0;
    int goldShopExpireTime = 0;
    int goldShopIcon = 0;
    // Held as an int, unlike the bool flags around it, so it is decoded as a number and should be
    // compared as one.
    int hasOldHeroSale = 0;
    int oldHeroSaleEndTime = 0;
    // Decides whether onDecode asks for oneYearEventType, so it has to stay in VT_FIELDS, and the
    // listed fields have to be decoded before onDecode runs.
    bool oneYearEventIsShow = false;
    int giftCodeSwitch = 0;
    bool hasPay = false;
    /// 0 unless the anniversary event is shown.
    int oneYearEventType = 0;
    MemNationalWarShowInfo nationalWarShowInfo;
    HeroSale heroSaleInfo;
    std::vector<MemMainEventStartEndInfo> eventTimeList;
    std::vector<int> discountGidList;
    Period bossEventTime;
    Period artifactEventTime;
    /// A player without the newcomer's sign-in counts as having signed today.
    NewComerSignInfo newComerSignInfo{.todayIsSign = true};
    // A member missing from this list silently keeps its default, so a new one has to be added
    // both above and here. oneYearEventType is the exception, as onDecode fills it.
    // newComerSignInfo is wrapped in json::optional, which keeps the todayIsSign = true set above
    // when the reply has no such object; with a plain entry that default would not serve its
    // purpose.
    VT_FIELDS(donationTaskCount, isSignToday, turnPlayFree, isWar, isAllTargetFinish, onlineStep, nextOnlineRewardTime,
              couldGetNobilityReward, isBuyMonthCard, isGetMonthReward, monthCardOnSale, shopDiscount, applyMemberCount,
              applyRelationCount, unionInvitedCount, totalUnionTroopCount, helpQueueCount, giftCount, maxGiftTime,
              goldShopExpireTime, goldShopIcon, hasOldHeroSale, oldHeroSaleEndTime, oneYearEventIsShow, giftCodeSwitch,
              hasPay, nationalWarShowInfo, heroSaleInfo, eventTimeList, discountGidList, bossEventTime,
              artifactEventTime, json::optional(newComerSignInfo));

    // Reads oneYearEventType only when oneYearEventIsShow is true. Otherwise the key is not looked
    // up, and the member stays 0 even if the reply contains a value.
    void onDecode(const Json::Value& object);
};
struct GetLoginShowInfoRequest : RequestFor<GetLoginShowInfoResponse> {};

struct GetSignInfoResponse : Response<"Event", "getSignInfo"> {
    std::string gameTime;
    std::vector<MemSignGood> countRewardList;
    MemSignTime userSignInfo;
    std::vector<MemUserSignReward> userRewardList;
    VT_FIELDS(gameTime, countRewardList, userSignInfo, userRewardList);
};
struct GetSignInfoRequest : RequestFor<GetSignInfoResponse> {};

struct SignTodayResponse : Response<"Event", "signToday"> {
    // An ordinary field of a successful reply, read from the key retCode. It is not the code of
    // ErrorResponse, which comes from the key "ret".
    int retCode = 0;
    VT_FIELDS(retCode);
};
struct SignTodayRequest : RequestFor<SignTodayResponse> {
    int diff = 0;
    VT_FIELDS(diff);
};

// Brings the flag that GetLoginShowInfoResponse also has, so it can be renewed without requesting
// the whole login summary.
struct GetSignTodayInfoResponse : Response<"Event", "getSignTodayInfo"> {
    bool isSignToday = false;
    VT_FIELDS(isSignToday);
};
struct GetSignTodayInfoRequest : RequestFor<GetSignTodayInfoResponse> {};

struct GetSignCountRewardResponse : Response<"Event", "getSignCountReward"> {
    // A single record, while getSignInfo brings a list of the same type under userRewardList, so a
    // handler has to merge it into that list itself.
    MemUserSignReward userReward;
    std::vector<MemGood> goodsList;
    VT_FIELDS(userReward, goodsList);
};
struct GetSignCountRewardRequest : RequestFor<GetSignCountRewardResponse> {
    int signCount = 0;
    VT_FIELDS(signCount);
};

struct GetOnlineTimeResponse : Response<"Event", "getOnlineTimeInfo"> {
    // Arrives in four replies: this one, the login summary and the two about online rewards. Code
    // that keeps the value has to take it from each of them, or a stale time remains.
    int nextOnlineRewardTime = 0;
    VT_FIELDS(nextOnlineRewardTime);
};
struct GetOnlineTimeRequest : RequestFor<GetOnlineTimeResponse> {};

struct GetOnlineRewardInfoResponse : Response<"Event", "getOnlineRewardInfo"> {
    int step = 0;
    int nextOnlineRewardTime = 0;
    std::vector<MemOnlineReward> onlineRewardInfoList;
    // step is read as a 64-bit number and then stored in an int. GetOnlineRewardResponse reads its
    // step directly as an int, so the wrapper belongs to this message alone.
    VT_FIELDS(json::as<std::int64_t>(step), nextOnlineRewardTime, onlineRewardInfoList);
};
struct GetOnlineRewardInfoResquest : RequestFor<GetOnlineRewardInfoResponse> {};

struct GetOnlineRewardResponse : Response<"Event", "getOnlineReward"> {
    int step = 0;
    int nextOnlineRewardTime = 0;
    // One item, not a list as in most reward replies here.
    MemGood goods;
    VT_FIELDS(step, nextOnlineRewardTime, goods);
};
struct GetOnlineRewardRequest : RequestFor<GetOnlineRewardResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetTurnTableResponse : Response<"Event", "getTurntable"> {
    int mySpinCount = 0;
    int playCost = 0;
    int playCount = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(mySpinCount, playCost, playCount, goodsList);
};
struct GetTurnTableRequest : RequestFor<GetTurnTableResponse> {};

// Contains all the fields of GetTurnTableResponse and adds winGoodsId, so the table can be redrawn
// after a spin without another getTurntable.
struct PlayTurnTableResponse : Response<"Event", "playTurntable"> {
    int playCost = 0;
    int mySpinCount = 0;
    int winGoodsId = 0;
    int playCount = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(playCost, mySpinCount, winGoodsId, playCount, goodsList);
};
struct PlayTurnTableRequest : RequestFor<PlayTurnTableResponse> {};

// Exchanges

struct GetCollectEventsResponse : Response<"Event", "getCollectEvents"> {
    /// Empty while no collection is running.
    std::optional<MemCollectEventsInfo> event;
    // std::optional keeps "no collection" apart from a collection whose values are all zero, so a
    // caller must test it before reading. json::optional, used in the login summary, leaves a
    // default record instead.
    VT_FIELDS(event);
};
struct GetCollectEventsRequest : RequestFor<GetCollectEventsResponse> {};

struct GetExchangeListResponse : Response<"Event", "getExchangeList"> {
    std::vector<MemExchangeInfoItem> exchangeList;
    std::vector<MemUserThingCount> userThingsList;
    std::vector<MemUserGoodsCount> userGoodsList;
    VT_FIELDS(exchangeList, userThingsList, userGoodsList);
};
struct GetExchangeListRequest : RequestFor<GetExchangeListResponse> {};

// Renews the player's two stock lists but not exchangeList, which has to be kept from
// getExchangeList.
struct DoExchangeResponse : Response<"Event", "doExchange"> {
    std::vector<MemUserThingCount> userThingsList;
    std::vector<MemUserGoodsCount> userGoodsList;
    std::string rewardName;
    int rewardCount = 0;
    VT_FIELDS(userThingsList, userGoodsList, rewardName, rewardCount);
};
struct DoExchangeRequest : RequestFor<DoExchangeResponse> {
    int targetType = 0;
    int targetId = 0;
    VT_FIELDS(targetType, targetId);
};

struct ExchangeLetterRespons : Response<"Event", "exchangeLetter"> {
    int target = 0;
    VT_FIELDS(target);
};
struct ExchangeLetterRequest : RequestFor<ExchangeLetterRespons> {
    int target = 0;
    VT_FIELDS(target);
};

struct GetEventTreasureRespons : Response<"Event", "getEventTreasure"> {
    std::vector<MemGood> rewardGoodsList;
    std::vector<MemArmorInfo> rewardArmorList;
    std::vector<MemStuff> rewardArmorStuffList;
    // Has the same type as rewardGoodsList, so swapping the two would compile. Armor and stuff
    // rewards have lists of their own because their records differ.
    std::vector<MemGood> goodsList;
    int needTicket = 0;
    VT_FIELDS(rewardGoodsList, rewardArmorList, rewardArmorStuffList, goodsList, needTicket);
};
struct GetEventTreasureRequest : RequestFor<GetEventTreasureRespons> {};

// The action is "getBlackExchangeList" and the list's key is blackMarketList; neither follows the
// struct's name.
struct GetEventBlackExchangeRespons : Response<"Event", "getBlackExchangeList"> {
    std::vector<MemBlackExchange> blackMarketList;
    VT_FIELDS(blackMarketList);
};
struct GetEventBlackExchangeRequest : RequestFor<GetEventBlackExchangeRespons> {};

// Answers with the orderId alone, so the offer it concerns has to be found in the list fetched
// before.
struct DoBlackExchangeRespons : Response<"Event", "doBlackExchange"> {
    int orderId = 0;
    VT_FIELDS(orderId);
};
struct DoBlackExchangeRequest : RequestFor<DoBlackExchangeRespons> {
    int orderId = 0;
    VT_FIELDS(orderId);
};

struct GetMidAutumnAucumulateRespons : Response<"Event", "getEventAccumulate"> {
    std::vector<MemMidAutumnExchange> exchangeList;
    std::vector<MemAccumulateReward> accumulateRewardList;
    int accumulateCount = 0;
    // Kept as the text that arrived. No onDecode reshapes it, unlike oneValue and yearValue, so
    // splitting it is left to the reader of the field.
    std::string getRewardsStr;
    VT_FIELDS(exchangeList, accumulateRewardList, accumulateCount, getRewardsStr);
};
struct GetMidAutumnAucumulateRequest : RequestFor<GetMidAutumnAucumulateRespons> {};

// Repeats counts, which lets a handler find the matching entry without the request, but brings no
// goods.
struct GetAccumulateRewardRespons : Response<"Event", "getAccumulateReward"> {
    int counts = 0;
    VT_FIELDS(counts);
};
struct GetAccumulateRewardRequest : RequestFor<GetAccumulateRewardRespons> {
    int counts = 0;
    VT_FIELDS(counts);
};

// Invitations, gifts and offers

struct GetFriendInviteInfoResponse : Response<"Event", "getFriendInviteInfo"> {
    std::vector<MemInviteReward> rewardList;
    MemInviteInfo userInvitation;
    int maxFriendPayGold = 0;
    int maxGovernmentLevel = 0;
    VT_FIELDS(rewardList, userInvitation, maxFriendPayGold, maxGovernmentLevel);
};
struct GetFriendInviteInfoRequest : RequestFor<GetFriendInviteInfoResponse> {
    int uid = 0;
    VT_FIELDS(uid);
};

// Renews only userInvitation. The reward list and the two limits stay as getFriendInviteInfo
// brought them.
struct UseInviteCodeResponse : Response<"Event", "useInviteCode"> {
    MemInviteInfo userInvitation;
    VT_FIELDS(userInvitation);
};
struct UseInviteCodeRequest : RequestFor<UseInviteCodeResponse> {
    int uid = 0;
    std::string code;
    VT_FIELDS(uid, code);
};

// Carries no description of the gift: a valid code is known only by this type arriving instead of
// an ErrorResponse.
struct SendExchangeGiftCodeRespons : Response<"Event", "exchangeGiftCode"> {};
struct SendExchangeGiftCodeRequest : RequestFor<SendExchangeGiftCodeRespons> {
    std::string code;
    VT_FIELDS(code);
};

struct ReceivePacketRespons : Response<"Event", "receivePacket"> {
    int packetType = 0;
    int count = 0;
    std::string chatId;
    VT_FIELDS(packetType, count, chatId);
};
struct ReceivePacketRequest : RequestFor<ReceivePacketRespons> {
    std::string chatId;
    // A plain int here, whereas CrossServerShareEthRequest in CrossBattle.h holds its channel as a
    // ChatChannelType.
    int channel = 0;
    VT_FIELDS(chatId, channel);
};

struct GetPacketInfoRespons : Response<"Event", "getPacketInfo"> {
    MemPacketInfo packetInfo;
    // The record is read from the reply object itself. A plain entry would look for a nested
    // object under the key packetInfo.
    VT_FIELDS(json::whole(packetInfo));
};
struct GetPacketInfoRequest : RequestFor<GetPacketInfoRespons> {
    std::string chatId;
    VT_FIELDS(chatId);
};

// Carries gid and count besides the mail, so a handler can adjust the goods it shows from the
// reply alone.
struct SendFlowerResponse : Response<"Event", "sendFlower"> {
    MemMail mail;
    int gid = 0;
    int count = 0;
    VT_FIELDS(mail, gid, count);
};
struct SendFlowerRequest : RequestFor<SendFlowerResponse> {
    std::string toname;
    std::string content;
    int gid = 0;
    int count = 0;
    VT_FIELDS(toname, content, gid, count);
};

struct GetOldLegendHeroRespons : Response<"Event", "getOldLegendHero"> {
    std::vector<MemOneYearHero> heroList;
    bool firstBuyInTime = false;
    VT_FIELDS(heroList, firstBuyInTime);
};
struct GetOldLegendHeroRequest : RequestFor<GetOldLegendHeroRespons> {};

struct BuyOldLegendHeroRespons : Response<"Event", "buyOldLegendHero"> {
    // Hero ids are 64 bits wide in both directions, so code between the hero list and the purchase
    // must not narrow them to int.
    std::int64_t heroId = 0;
    int money = 0;
    VT_FIELDS(heroId, money);
};
struct BuyOldLegendHeroRequest : RequestFor<BuyOldLegendHeroRespons> {
    std::int64_t heroId = 0;
    int cityId = 0;
    VT_FIELDS(heroId, cityId);
};

struct SetTaskIconResponse : Response<"Event", "setTaskIcon"> {
    int taskIcon = 0;
    VT_FIELDS(taskIcon);
};
struct SetTaskIconRequest : RequestFor<SetTaskIconResponse> {
    int taskIcon = 0;
    VT_FIELDS(taskIcon);
};

// Push registration and rewards for the app itself

struct SaveGcmRegRequest : Request<"Event", "saveGcmReg"> {
    std::string regId;
    std::string gcmPackageName;
    VT_FIELDS(regId, gcmPackageName);
};

/// Only a body: it has no action, so it cannot be sent.
struct SaveIosDeviceTokenRequest {
    std::string regId;
    VT_FIELDS(regId);
};

// Here the value travels under gcmValue, while getGcmRegSetting returns its text under setting, so
// the two replies cannot share one field list.
struct SettingGcmRegResponse : Response<"Event", "settingGcmReg"> {
    std::string gcmValue;
    VT_FIELDS(gcmValue);
};
struct SettingGcmRegRequest : RequestFor<SettingGcmRegResponse> {
    std::string gcmValue;
    VT_FIELDS(gcmValue);
};

struct GetGcmRegSettingResponse : Response<"Event", "getGcmRegSetting"> {
    std::string setting;
    VT_FIELDS(setting);
};
struct GetGcmRegSettingRequest : RequestFor<GetGcmRegSettingResponse> {};

struct GetApkOld2OnlineRewardRequest : Request<"Event", "getApkOld2OnlineReward"> {};

// Has no reply struct either, so the code that sends it gets no typed answer from this header.
struct GetApkUpgradeRewardRequest : Request<"Event", "getApkUpgradeReward"> {
    int version = 0;
    std::string deviceType;
    std::string packageChannel;
    VT_FIELDS(version, deviceType, packageChannel);
};

struct AddGoldByGooglePlayScoreRequest : Request<"Event", "addGoldByGooglePlayScore"> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<GetEventListRespons, GetOneYearEventListRespons, GetLoopEventsRespons, GameNewsResponse,
              GetArtifactEventInfoRespons, GetPayConsumeInfoRespons, ReceivePayConsumeRewardRespons,
              GetKingdomRoadInfoRespons, GetNewComerRewardListRespons, GetSoldierForceRewardListRespons,
              GetUserWarPrestigeRewardListRespons, GetSoldierKillInfoRespons, GetUnionKillRankRespons,
              GetPvpUnionRankRespons, GetSharePacketRankRespons, GetCapture34HeroInfoRespons,
              GetCapture5HeroInfoRespons, GetTargetListRespons, GetTargetRewardRespons, GetQuestEventRespons,
              GetLoginShowInfoResponse, GetSignInfoResponse, SignTodayResponse, GetSignTodayInfoResponse,
              GetSignCountRewardResponse, GetOnlineTimeResponse, GetOnlineRewardInfoResponse, GetOnlineRewardResponse,
              GetTurnTableResponse, PlayTurnTableResponse, GetCollectEventsResponse, GetExchangeListResponse,
              DoExchangeResponse, ExchangeLetterRespons, GetEventTreasureRespons, GetEventBlackExchangeRespons,
              DoBlackExchangeRespons, GetMidAutumnAucumulateRespons, GetAccumulateRewardRespons,
              GetFriendInviteInfoResponse, UseInviteCodeResponse, SendExchangeGiftCodeRespons, ReceivePacketRespons,
              GetPacketInfoRespons, SendFlowerResponse, GetOldLegendHeroRespons, BuyOldLegendHeroRespons,
              SetTaskIconResponse, SettingGcmRegResponse, GetGcmRegSettingResponse>;
// Only types in Replies are covered. The requests that derive from Request directly add nothing to
// it.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Event
