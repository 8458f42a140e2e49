/*
 * Describes the `Union` exchanges, in which a request takes its action from the reply named in
 * RequestFor. VT_FIELDS maps members to JSON keys of the same name, and json::key gives another
 * key or a path where they differ. Parts that several replies share, a page of applicants and the
 * gift level, are inherited from small structs. AllowTroopsResponse and GetUnionRelationRespons
 * need onDecode to finish their members once the body is there. Many replies to a change declare
 * no fields, so the new state has to be loaded by another request.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/kinds/Alliance.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "protocol/Message.h"

/// Alliances: belonging to one, running it, its relations, help, shop, gifts and logs.
namespace VTProtocol::Union {

// Belonging

struct LoadUnionInfoRespons : Response<"Union", "loadUnionInfo"> {
    // Starts as Member, so a reply built by default does not show that the player is without an
    // alliance.
    UnionPosition unionPos = UnionPosition::Member;
    MemLoadUnionInfo unionInfo;
    int minGiftTime = 0;
    int relationApplyListCount = 0;
    int relationQueueListCount = 0;
    int helpQueueCount = 0;
    int giftCount = 0;
    // `union` is a C++ keyword and cannot name a member, so the key is given by hand.
    VT_FIELDS(unionPos, json::key("union", unionInfo), minGiftTime, relationApplyListCount, relationQueueListCount,
              helpQueueCount, giftCount);
};
struct LoadUnionInfoRequest : RequestFor<LoadUnionInfoRespons> {};

struct LoadUnionDetailRespons : Response<"Union", "loadUnionDetail"> {
    MemUnionDetail unionInfo;
    // Here the record is read under the member's own name, unlike in LoadUnionInfoRespons and
    // GetUnionIntroRespons, which read theirs from "union".
    VT_FIELDS(unionInfo);
};
struct LoadUnionDetailResquest : RequestFor<LoadUnionDetailRespons> {
    int unionId = 0;
    VT_FIELDS(unionId);
};

struct GetUnionIntroRespons : Response<"Union", "getUnionIntro"> {
    MemUnionIntro unionInfo;
    VT_FIELDS(json::key("union", unionInfo));
};
struct GetUnionIntroRequest : RequestFor<GetUnionIntroRespons> {};

// Declares no fields, so the data of the new alliance has to come from another exchange, such as
// loadUnionInfo.
struct CreateUnionRespons : Response<"Union", "createUnion"> {};
struct CreateUnionRequest : RequestFor<CreateUnionRespons> {
    std::string unionName;
    std::string unionTag;
    int unionFlag = 0;
    std::string language;
    VT_FIELDS(unionName, unionTag, unionFlag, language);
};

struct LeaveUnionRespons : Response<"Union", "leaveUnion"> {};
struct LeaveUnionRequest : RequestFor<LeaveUnionRespons> {};

// Finding an alliance and joining it

struct SearchUnionRespons : Response<"Union", "searchUnion"> {
    std::vector<MemSearchUnionListItem> unionList;
    int page = 0;
    int pageCount = 0;
    VT_FIELDS(unionList, page, pageCount);
};
struct SearchUnionRequest : RequestFor<SearchUnionRespons> {
    // Turning the page takes the same `keyword` again, as the page number alone does not say which
    // search is meant.
    int page = 0;
    std::string keyword;
    VT_FIELDS(page, keyword);
};

// Holds the same records as a search, but without page numbers, so there is no further page to ask
// for.
struct GetRecommendUnionListRespons : Response<"Union", "getRecommendUnionList"> {
    std::vector<MemSearchUnionListItem> unionList;
    VT_FIELDS(unionList);
};
struct GetRecommendUnionListRequest : RequestFor<GetRecommendUnionListRespons> {};

struct GetUnionApplyInviteRespons : WholeResponse<"Union", "getUnionApplyInvite"> {
    std::vector<MemNoUnionApplyItem> applys;
    std::vector<MemNoUnionInviteItem> invites;
    // `data` is inherited and takes the whole body; the two lists then give typed access to their
    // parts of it.
    VT_FIELDS(json::whole(data), applys, invites);
};
struct GetUnionApplyInviteRequest : RequestFor<GetUnionApplyInviteRespons> {};

// The spelling of the type differs from the action string, and only the string identifies the
// exchange.
struct ApplyJionRespons : Response<"Union", "applyJoin"> {};
struct ApplyJionRequest : RequestFor<ApplyJionRespons> {
    int unionId = 0;
    VT_FIELDS(unionId);
};

struct CancelApplyRespons : Response<"Union", "cancelApply"> {};
struct CancelApplyRequest : RequestFor<CancelApplyRespons> {
    int unionId = 0;
    VT_FIELDS(unionId);
};

struct AcceptInviteRespons : Response<"Union", "acceptInvite"> {};
struct AcceptInviteRequest : RequestFor<AcceptInviteRespons> {
    int unionId = 0;
    VT_FIELDS(unionId);
};

struct RejectInviteRespons : Response<"Union", "rejectInvite"> {};
struct RejectInviteRequest : RequestFor<RejectInviteRespons> {
    int unionId = 0;
    VT_FIELDS(unionId);
};

// Applications and invitations

/// A page of the players who asked to join, as it stands after the request.
struct ApplyPage {
    int page = 0;
    int pageCount = 0;
    std::vector<MemUnionApplyListItem> applyList;
    // The three replies below declare no field list and use this one by inheritance. A reply that
    // adds fields of its own would have to list them and name this part with json::base, as the
    // gift replies do.
    VT_FIELDS(page, pageCount, applyList);
};

struct GetApplyListRespons : Response<"Union", "getApplyList">, ApplyPage {};
struct GetApplyListRequest : RequestFor<GetApplyListRespons> {
    int page = 0;
    VT_FIELDS(page);
};

// Returns a page just as GetApplyListRespons does, so the same code can show the list after a
// decision without asking for it again.
struct AcceptApplyRespons : Response<"Union", "acceptApply">, ApplyPage {};
struct AcceptApplyRequest : RequestFor<AcceptApplyRespons> {
    // Sent beside the applicant because the reply carries a page of the list. Take the page number
    // to show from the reply, since the number of pages can shrink.
    int page = 0;
    int applyUId = 0;
    VT_FIELDS(page, applyUId);
};

struct RejectApplyRespons : Response<"Union", "rejectApply">, ApplyPage {};
struct RejectApplyRequest : RequestFor<RejectApplyRespons> {
    int page = 0;
    int applyUId = 0;
    VT_FIELDS(page, applyUId);
};

struct GetInviteListRespons : Response<"Union", "getInviteList"> {
    std::vector<MemUnionInviteListItem> inviteList;
    VT_FIELDS(inviteList);
};
struct GetInviteListRequest : RequestFor<GetInviteListRespons> {};

// Has the same list under the same key as GetInviteListRespons, so inviting, cancelling and
// loading can share one way of showing it.
struct InviteUserRespons : Response<"Union", "inviteUser"> {
    std::vector<MemUnionInviteListItem> inviteList;
    VT_FIELDS(inviteList);
};
struct InviteUserRequest : RequestFor<InviteUserRespons> {
    // An invitation is made by name but cancelled by number: CancelInviteRequest needs the
    // `targetUid`.
    std::string username;
    VT_FIELDS(username);
};

struct CancelInviteRespons : Response<"Union", "cancelInvite"> {
    std::vector<MemUnionInviteListItem> inviteList;
    VT_FIELDS(inviteList);
};
struct CancelInviteRequest : RequestFor<CancelInviteRespons> {
    int targetUid = 0;
    VT_FIELDS(targetUid);
};

struct SearchUserRespons : Response<"Union", "searchUser"> {
    // These are search results, although the record type is that of the invitations; do not put
    // them in place of an `inviteList`.
    std::vector<MemUnionInviteListItem> searchList;
    VT_FIELDS(searchList);
};
struct SearchUserRequest : RequestFor<SearchUserRespons> {
    std::string searchName;
    VT_FIELDS(searchName);
};

// Members and settings

struct LoadUnionMemberListRespons : Response<"Union", "loadUnionMemberList"> {
    std::vector<MemUnionMemberInfo> memberList;
    VT_FIELDS(memberList);
};
struct LoadUnionMemberListRequest : RequestFor<LoadUnionMemberListRespons> {};

struct KickMemberRespons : Response<"Union", "kickMember"> {
    // The same list as in LoadUnionMemberListRespons, so it can replace the one on show.
    std::vector<MemUnionMemberInfo> memberList;
    VT_FIELDS(memberList);
};
struct KickMemberRequest : RequestFor<KickMemberRespons> {
    // Removing a member and changing the leader go by name, while setting a position goes by
    // `targetUid`.
    std::string username;
    VT_FIELDS(username);
};

struct ChangeLeaderRespons : Response<"Union", "changeLeader"> {};
struct ChangeLeaderRequest : RequestFor<ChangeLeaderRespons> {
    std::string username;
    VT_FIELDS(username);
};

struct SetUnionProvicyRespons : Response<"Union", "setUnionProvicy"> {};
struct SetUnionProvicyRequest : RequestFor<SetUnionProvicyRespons> {
    int targetUid = 0;
    // A plain int, though LoadUnionInfoRespons reads a position as UnionPosition. The compiler
    // will not notice a number that the enum does not have.
    int position = 0;
    VT_FIELDS(targetUid, position);
};

struct DemissionUnionRespons : Response<"Union", "demissionUnion"> {};
struct DemissionUnionRequest : RequestFor<DemissionUnionRespons> {};

struct ModifyIntroRespons : Response<"Union", "modifyIntro"> {};
struct ModifyIntroRequest : RequestFor<ModifyIntroRespons> {
    std::string name;
    std::string intro;
    std::string announce;
    // All three texts belong to the request, and nothing in it can mark one as unchanged: a member
    // left alone is just an empty string. To change one, fill in the other two with their current
    // texts.
    VT_FIELDS(name, intro, announce);
};

struct ModifyFlagRespons : Response<"Union", "modifyFlag"> {
    // Comes with the new flag, so the balance can be updated from the same reply.
    int userMoney = 0;
    int unionId = 0;
    int unionFlag = 0;
    VT_FIELDS(userMoney, unionId, unionFlag);
};
struct ModifyFlagRequest : RequestFor<ModifyFlagRespons> {
    int unionFlag = 0;
    VT_FIELDS(unionFlag);
};

// The type says Prestige, while the action and the field say Presitige. Those two go over the
// wire, so keep them as they are.
struct SetLeastPrestigeRespons : Response<"Union", "setLeastPresitige"> {};
struct SetLeastPrestigeRequest : RequestFor<SetLeastPrestigeRespons> {
    int leastPresitige = 0;
    VT_FIELDS(leastPresitige);
};

struct ChangePrestigeSettingRespons : Response<"Union", "changePresitigeSetting"> {
    int presitigeSetting = 0;
    VT_FIELDS(presitigeSetting);
};
// Carries no value, so the caller cannot choose the new setting and has to read it from
// `presitigeSetting` in the reply.
struct ChangePrestigeSettingRequest : RequestFor<ChangePrestigeSettingRespons> {};

struct ChangeFreeAddSettingRespons : Response<"Union", "changeFreeAddSetting"> {
    int freeAddSetting = 0;
    VT_FIELDS(freeAddSetting);
};
// Works like the prestige setting: the reply, not the request, tells which value holds.
struct ChangeFreeAddSettingRequest : RequestFor<ChangeFreeAddSettingRespons> {};

// Has no field list, so onDecode alone fills the flag. The two directions differ: the request
// lists its flag as a bool, while the reply accepts only the integer 1 as true.
struct AllowTroopsResponse : Response<"Union", "allowTroops"> {
    bool allowTroops = false;

    void onDecode(const Json::Value& object);
};
struct AllowTroopsRequest : RequestFor<AllowTroopsResponse> {
    bool allowTroops = false;
    VT_FIELDS(allowTroops);
};

struct KickUnionTroopRespons : Response<"Union", "kickUnionTroop"> {
    std::vector<MemReportTroop> unionTroops;
    // The path reaches into the "union" object for its "unionTroops" list, which saves a struct
    // for the level between.
    VT_FIELDS(json::key("union/unionTroops", unionTroops));
};
struct KickUnionTroopRequest : RequestFor<KickUnionTroopRespons> {
    int cityId = 0;
    int troopId = 0;
    VT_FIELDS(cityId, troopId);
};

// Relations between alliances

struct GetUnionRelationRespons : Response<"Union", "getUnionRelation"> {
    /// Each entry takes the relation type of the reply.
    std::vector<MemUnionRelationItem> relationList;
    // Stands once for the whole reply and comes after `relationList` in the field list, so the
    // entries cannot take it while they are being read.
    int relationType = 0;
    VT_FIELDS(relationList, relationType);

    // Copies the type into the entries, so it has to run once both members are filled; an empty
    // list needs nothing.
    void onDecode(const Json::Value& object);
};
struct GetUnionRelationRequest : RequestFor<GetUnionRelationRespons> {
    int relationType = 0;
    VT_FIELDS(relationType);
};

struct AddUnionRelationRespons : Response<"Union", "addUnionRelation"> {
    int relation = 0;
    int toRelation = 0;
    int targetUnionId = 0;
    bool needTargetUnionAllow = false;
    // Of the nested "targetUnion" object only the id is read, into a plain int.
    VT_FIELDS(relation, toRelation, json::key("targetUnion/id", targetUnionId), needTargetUnionAllow);
};
struct AddUnionRelationRequest : RequestFor<AddUnionRelationRespons> {
    int relationType = 0;
    int targetId = 0;
    std::string name;
    VT_FIELDS(relationType, targetId, name);
};

struct RemoveUnionRelationRespons : Response<"Union", "removeUnionRelation"> {};
// A standing relation is named by its type and the other alliance. The requests that allow, reject
// or cancel a pending one use a `relationId` instead.
struct RemoveUnionRelationRequest : RequestFor<RemoveUnionRelationRespons> {
    int relationType = 0;
    int targetId = 0;
    VT_FIELDS(relationType, targetId);
};

struct GetUnionRelationQueueListRespons : Response<"Union", "getUnionRelationQueueList"> {
    std::vector<MemUnionRelationApplyItem> relationApplyList;
    // Has the same record type as `relationApplyList`, so the compiler will not notice if the two
    // are mixed up.
    std::vector<MemUnionRelationApplyItem> relationQueueList;
    VT_FIELDS(relationApplyList, relationQueueList);
};
struct GetUnionRelationQueueListRequest : RequestFor<GetUnionRelationQueueListRespons> {};

struct AllowUnionRelationRespons : Response<"Union", "allowUnionRelation"> {
    // Returned so that the caller can find the entry it concerns; the lists themselves are not
    // sent again.
    int relationId = 0;
    VT_FIELDS(relationId);
};
struct AllowUnionRelationRequest : RequestFor<AllowUnionRelationRespons> {
    int relationId = 0;
    VT_FIELDS(relationId);
};

struct RejectUnionRelationRespons : Response<"Union", "rejectUnionRelation"> {
    int relationId = 0;
    VT_FIELDS(relationId);
};
struct RejectUnionRelationRequest : RequestFor<RejectUnionRelationRespons> {
    int relationId = 0;
    VT_FIELDS(relationId);
};

// Names the pending relation by id, as allowing and rejecting do, and likewise returns no list.
struct CancelUnionRelationQueueRespons : Response<"Union", "cancelUnionRelationQueue"> {
    int relationId = 0;
    VT_FIELDS(relationId);
};
struct CancelUnionRelationQueueRequest : RequestFor<CancelUnionRelationQueueRespons> {
    int relationId = 0;
    VT_FIELDS(relationId);
};

struct GetMyUnionFriendRelationRespons : Response<"Union", "getMyUnionFriendRelation"> {
    /// Alliance ids.
    std::set<int> friendList;
    // As a set it holds an alliance once and answers quickly whether an id is a friend, but it
    // does not keep the order of the reply.
    VT_FIELDS(friendList);
};
struct GetMyUnionFriendRelationRequest : RequestFor<GetMyUnionFriendRelationRespons> {};

// Help

struct GetUnionHelpListRespons : Response<"Union", "getUnionHelpList"> {
    int myTodayScore = 0;
    int maxScore = 0;
    int myTotalScore = 0;
    std::vector<MemUnionHelpListItem> helpList;
    VT_FIELDS(myTodayScore, maxScore, myTotalScore, helpList);
};
struct GetUnionHelpListRequest : RequestFor<GetUnionHelpListRespons> {};

struct AskUnionHelpRespons : Response<"Union", "askUnionHelp"> {
    // The id that DoUnionHelpRequest expects; it is known only from the reply, as the request
    // names a type and a queue.
    int helpId = 0;
    UnionHelpType helpType{};
    int queueId = 0;
    // The type and queue of the request come back beside the new id, so the caller can tell which
    // queue the help belongs to.
    VT_FIELDS(helpId, helpType, queueId);
};
struct AskUnionHelpRequest : RequestFor<AskUnionHelpRespons> {
    // The braces only give a defined start value; set the type that fits `queueId`, as the reply
    // returns the two together.
    UnionHelpType helpType{};
    int queueId = 0;
    int cityId = 0;
    VT_FIELDS(helpType, queueId, cityId);
};

// Declares no fields, whereas helping with everything at once returns the added score and a list.
struct DoUnionHelpRespons : Response<"Union", "doUnionHelp"> {};
struct DoUnionHelpRequest : RequestFor<DoUnionHelpRespons> {
    int helpId = 0;
    VT_FIELDS(helpId);
};

struct DoUnionAllHelpRespons : Response<"Union", "doUnionAllHelp"> {
    int addScore = 0;
    std::vector<MemUnionHelpListItem> helpList;
    VT_FIELDS(addScore, helpList);
};
struct DoUnionAllHelpRequest : RequestFor<DoUnionAllHelpRespons> {
    std::vector<int> helpIds;
    // Sent as text through json::text. A vector keeps order and repeats, so 4, 4 and 9 stay three
    // ids; remove repeats beforehand if they are not wanted.
    VT_FIELDS(json::text(helpIds));
};

// Shop

struct GetUnionShopRespons : Response<"Union", "getUnionShop"> {
    std::vector<MemUnionShopGoodsItem> goodsList;
    int myHelpScore = 0;
    int totalHelpScore = 0;
    int maxReserve = 0;
    VT_FIELDS(goodsList, myHelpScore, totalHelpScore, maxReserve);
};
struct GetUnionShopRequest : RequestFor<GetUnionShopRespons> {
    int goodsType = 0;
    VT_FIELDS(goodsType);
};

// Declares no fields, and neither do the replies to stocking and buying. Scores and goods have to
// be read again with getUnionShop.
struct ReserveUnionShopGoodsRespons : Response<"Union", "reserveUnionShopGoods"> {};
// Has no count, unlike stocking and buying: a reservation names only the goods.
struct ReserveUnionShopGoodsRequest : RequestFor<ReserveUnionShopGoodsRespons> {
    int gid = 0;
    VT_FIELDS(gid);
};

struct StockUnionShopGoodsRespons : Response<"Union", "stockUnionShopGoods"> {};
struct StockUnionShopGoodsRequest : RequestFor<StockUnionShopGoodsRespons> {
    int gid = 0;
    int count = 0;
    VT_FIELDS(gid, count);
};

struct BuyUnionShopGoodsRespons : Response<"Union", "buyUnionShopGoods"> {};
struct BuyUnionShopGoodsRequest : RequestFor<BuyUnionShopGoodsRespons> {
    int gid = 0;
    int count = 0;
    VT_FIELDS(gid, count);
};

struct GetUnionShopLogListRespons : Response<"Union", "getUnionShopLogList"> {
    int lastItemIndex = 0;
    std::vector<MemUnionShopLogItem> logList;
    VT_FIELDS(lastItemIndex, logList);
};
// Asks for a window between two positions, not for a page number as the event log does. Both
// bounds start at 0 and have to be set.
struct GetUnionShopLogListRequest : RequestFor<GetUnionShopLogListRespons> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

struct ClearAllUnionShopReserveRespons : Response<"Union", "clearAllUnionShopReserve"> {};
struct ClearAllUnionShopReserveRequest : RequestFor<ClearAllUnionShopReserveRespons> {};

// Clears the reservation of one `gid`; clearing all of them is an action of its own with an empty
// request.
struct ClearOneUnionShopReserveRespons : Response<"Union", "clearOneUnionShopReserve"> {};
struct ClearOneUnionShopReserveRequest : RequestFor<ClearOneUnionShopReserveRespons> {
    int gid = 0;
    VT_FIELDS(gid);
};

// Gifts

/// The level of the alliance's gifts, which opening them raises.
struct GiftLevel {
    int currentLevel = 0;
    int upgradeExp = 0;
    int currentLeftExp = 0;
    // Three replies inherit this part, and as they also have fields of their own, they name it in
    // their lists with json::base.
    VT_FIELDS(currentLevel, upgradeExp, currentLeftExp);
};

struct GetUnionGiftListRespons : Response<"Union", "getUnionGiftList">, GiftLevel {
    /// The next window starts behind this position.
    int lastItemIndex = 0;
    std::vector<MemUnionGift> giftList;
    // The reply's own list stands in for the inherited one. Without the json::base entry the three
    // level members would not be read and would stay at 0.
    VT_FIELDS(lastItemIndex, json::base<GiftLevel>(*this), giftList);
};
struct GetUnionGiftListRequest : RequestFor<GetUnionGiftListRespons> {
    // If the last reply ended at position 20, the next window has to start past 20; starting at 20
    // would fetch that gift twice.
    int startIndex = 0;
    int endIndex = 0;
    // An int used as a flag, so a number and not true or false is sent.
    int isNeedSort = 0;
    VT_FIELDS(startIndex, endIndex, isNeedSort);
};

// The action is named after expired gifts, which the type name does not show.
struct DeleteUnionGiftRespons : Response<"Union", "deleteUnionExpireGift"> {
    int giftId = 0;
    VT_FIELDS(giftId);
};
struct DeleteUnionGiftRequest : RequestFor<DeleteUnionGiftRespons> {
    int giftId = 0;
    VT_FIELDS(giftId);
};

// Brings the gift level along with the opened gift, so both can be updated without loading the
// list again.
struct OpenUnionGiftRespons : Response<"Union", "openUnionGift">, GiftLevel {
    MemUnionGift openedGift;
    VT_FIELDS(openedGift, json::base<GiftLevel>(*this));
};
struct OpenUnionGiftRequest : RequestFor<OpenUnionGiftRespons> {
    int giftId = 0;
    VT_FIELDS(giftId);
};

// Declares no ids, unlike DeleteUnionGiftRespons. The caller has to remember which `giftIds` it
// sent in order to drop them from its own list.
struct DeleteAllExpireGiftRespons : Response<"Union", "deleteAllUnionExpireGift"> {};
struct DeleteAllExpireGiftRequest : RequestFor<DeleteAllExpireGiftRespons> {
    std::vector<int> giftIds;
    VT_FIELDS(json::text(giftIds));
};

struct OpenAllUnionGiftRespons : Response<"Union", "openAllUnionGift">, GiftLevel {
    std::vector<MemUnionGift> openedGiftList;
    // The level is named through json::base here as well; it stands once for the whole batch, not
    // once per gift.
    VT_FIELDS(json::base<GiftLevel>(*this), openedGiftList);
};
struct OpenAllUnionGiftRequest : RequestFor<OpenAllUnionGiftRespons> {
    std::vector<int> giftIds;
    // Takes the ids as one text, as DoUnionAllHelpRequest does, and keeps their order.
    VT_FIELDS(json::text(giftIds));
};

// Log and reports

struct GetUnionEventRespons : Response<"Union", "getUnionEvent"> {
    std::vector<MemUnionEventListItem> eventList;
    // The log is read page by page, and `pageCount` bounds what can be asked for next.
    int page = 0;
    int pageCount = 0;
    VT_FIELDS(eventList, page, pageCount);
};
struct GetUnionEventRequest : RequestFor<GetUnionEventRespons> {
    int page = 0;
    VT_FIELDS(page);
};

struct GetUnionReportRespons : Response<"Union", "getUnionReport"> {
    std::vector<MemUnionReportListItem> reportList;
    int page = 0;
    int pageCount = 0;
    VT_FIELDS(reportList, page, pageCount);
};
struct GetUnionReportRequest : RequestFor<GetUnionReportRespons> {
    int page = 0;
    VT_FIELDS(page);
};

struct GetUnionReportDetailRespons : Response<"Union", "getUnionReportDetail"> {
    MemUnionReportItemDetail report;
    VT_FIELDS(report);
};
struct GetUnionReportDetailRequest : RequestFor<GetUnionReportDetailRespons> {
    // Selects a single report, whose detail record is a different type from the entries in
    // `reportList`.
    int id = 0;
    VT_FIELDS(id);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<LoadUnionInfoRespons, LoadUnionDetailRespons, GetUnionIntroRespons, CreateUnionRespons, LeaveUnionRespons,
              SearchUnionRespons, GetRecommendUnionListRespons, GetUnionApplyInviteRespons, ApplyJionRespons,
              CancelApplyRespons, AcceptInviteRespons, RejectInviteRespons, GetApplyListRespons, AcceptApplyRespons,
              RejectApplyRespons, GetInviteListRespons, InviteUserRespons, CancelInviteRespons, SearchUserRespons,
              LoadUnionMemberListRespons, KickMemberRespons, ChangeLeaderRespons, SetUnionProvicyRespons,
              DemissionUnionRespons, ModifyIntroRespons, ModifyFlagRespons, SetLeastPrestigeRespons,
              ChangePrestigeSettingRespons, ChangeFreeAddSettingRespons, AllowTroopsResponse, KickUnionTroopRespons,
              GetUnionRelationRespons, AddUnionRelationRespons, RemoveUnionRelationRespons,
              GetUnionRelationQueueListRespons, AllowUnionRelationRespons, RejectUnionRelationRespons,
              CancelUnionRelationQueueRespons, GetMyUnionFriendRelationRespons, GetUnionHelpListRespons,
              AskUnionHelpRespons, DoUnionHelpRespons, DoUnionAllHelpRespons, GetUnionShopRespons,
              ReserveUnionShopGoodsRespons, StockUnionShopGoodsRespons, BuyUnionShopGoodsRespons,
              GetUnionShopLogListRespons, ClearAllUnionShopReserveRespons, ClearOneUnionShopReserveRespons,
              GetUnionGiftListRespons, DeleteUnionGiftRespons, OpenUnionGiftRespons, DeleteAllExpireGiftRespons,
              OpenAllUnionGiftRespons, GetUnionEventRespons, GetUnionReportRespons, GetUnionReportDetailRespons>;
// Returns what Replies lists. A reply left out there would compile, yet the factory would not
// learn it.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Union
