/*
 * Pairs requests about equipment, materials and horses with the replies that answer them. A
 * request names its reply class through `RequestFor`, and the reply class carries the type and
 * action by which `AppMessageFactory` finds it among the classes listed in `Replies`. The factory
 * checks `ret` first and makes an `ErrorResponse` of any nonzero value, so it fills the structs
 * here from successful answers only. Receivers get them as const messages and tell them apart with
 * `AppMessage::as`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "protocol/Message.h"

/// Heroes' equipment, its forging, and the horses, which count as equipment.
namespace VTProtocol::Armor {

// This reply and the two horse lists below have the same layout and differ only in class and
// action. They must stay separate structs, because the cast in `AppMessage::as` is what tells a
// receiver which list has arrived.
struct GetUserArmorListRespons : Response<"Armor", "getUserArmorList"> {
    std::vector<MemUserArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetUserArmorListRequest : RequestFor<GetUserArmorListRespons> {};

struct GetUserHorseListRespons : Response<"Armor", "getUserHorseList"> {
    std::vector<MemUserArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetUserHorseListRequest : RequestFor<GetUserHorseListRespons> {};

struct GetUserFreeHorseListRespons : Response<"Armor", "getUserFreeHorseList"> {
    std::vector<MemUserArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetUserFreeHorseListRequest : RequestFor<GetUserFreeHorseListRespons> {};

// The action is "putOn", not the struct's name. The factory matches the string, so the struct can
// be renamed freely but the string can't.
struct putOnArmorResponse : Response<"Armor", "putOn"> {
    int aid = 0;
    // 64 bits wide, unlike `aid`: passing it through an int would spoil values above 2147483647.
    std::int64_t hid = 0;
    VT_FIELDS(aid, hid);
};
struct putOnArmorRequest : RequestFor<putOnArmorResponse> {
    int aid = 0;
    std::int64_t hid = 0;
    VT_FIELDS(aid, hid);
};

// Names both the piece and its `hid`, so a receiver can apply the change without keeping the
// request.
struct takeOffArmorResponse : Response<"Armor", "takeOff"> {
    int aid = 0;
    std::int64_t hid = 0;
    VT_FIELDS(aid, hid);
};
struct takeOffArmorRequest : RequestFor<takeOffArmorResponse> {
    int aid = 0;
    std::int64_t hid = 0;
    VT_FIELDS(aid, hid);
};

// One `hid` covers both pieces, so a swap is a single exchange and not a `takeOff` followed by a
// `putOn`.
struct swapArmorResponse : Response<"Armor", "swap"> {
    int puton_aid = 0;
    int takeoff_aid = 0;
    std::int64_t hid = 0;
    VT_FIELDS(puton_aid, takeoff_aid, hid);
};
struct swapArmorRequest : RequestFor<swapArmorResponse> {
    // Both ids are plain ints, so the compiler will not notice if this one and `takeoff_aid` are
    // exchanged.
    int puton_aid = 0;
    int takeoff_aid = 0;
    std::int64_t hid = 0;
    VT_FIELDS(puton_aid, takeoff_aid, hid);
};

// Returns one kind of material in `backStuff`, whereas `BrokenDownHorseRespons` returns a list of
// armor records.
struct BrokenDownRespons : Response<"Armor", "brokenDown"> {
    MemStuff backStuff;
    int aid = 0;
    VT_FIELDS(backStuff, aid);
};
struct BrokenDownRequest : RequestFor<BrokenDownRespons> {
    int aid = 0;
    VT_FIELDS(aid);
};

/// `stuffIds` is "material,count,material,count...".
struct SynthArmorRespons : Response<"Armor", "synthArmor"> {
    MemArmorInfo armor;
    std::string stuffIds;
    VT_FIELDS(armor, stuffIds);
};
struct SynthArmorRequest : RequestFor<SynthArmorRespons> {
    int armorId = 0;
    // For example, "12,3,40,1" stands for three of material 12 and one of material 40. The
    // material comes before its count in each pair.
    std::string stuffIds;
    VT_FIELDS(armorId, stuffIds);
};

// A `couldSynth` of false is still a successful answer; a request that failed arrives as an
// `ErrorResponse` instead.
struct CheckArmorSynthAvailableRespons : Response<"Armor", "checkArmorSynthAvailable"> {
    bool couldSynth = false;
    VT_FIELDS(couldSynth);
};
struct CheckArmorSynthAvailableRequest : RequestFor<CheckArmorSynthAvailableRespons> {};

struct GetArmorSynthProbabilityRespons : Response<"Armor", "getArmorSynthProbability"> {
    // A single record despite its name, not a vector.
    MemArmorSynthPropParam probList;
    VT_FIELDS(probList);
};
struct GetArmorSynthProbabilityRequest : RequestFor<GetArmorSynthProbabilityRespons> {};

struct GetArmorStuffListResponse : Response<"Armor", "getArmorStuffList"> {
    std::vector<MemStuff> stuffList;
    VT_FIELDS(stuffList);
};
struct GetArmorStuffListRequest : RequestFor<GetArmorStuffListResponse> {};

struct GetUserSpecialStuffRespons : Response<"Armor", "getUserSpecialStuff"> {
    int count = 0;
    // The count lies inside another object, hence the path: {"stuff":{"count":7}} gives 7.
    VT_FIELDS(json::key("stuff/count", count));
};
struct GetUserSpecialStuffRequest : RequestFor<GetUserSpecialStuffRespons> {};

// Has no fields of its own. Its arrival is the news that the request succeeded, since a failure
// comes as an `ErrorResponse`.
struct synthStuffResponse : Response<"Armor", "synthStuff"> {};
struct synthStuffRequest : RequestFor<synthStuffResponse> {
    int stuffId = 0;
    VT_FIELDS(stuffId);
};

struct getStuffUpgradeInfoResponse : Response<"Armor", "getStuffUpgradeInfo"> {
    std::vector<int> groupList;
    VT_FIELDS(groupList);
};
struct getStuffUpgradeInfoRequest : RequestFor<getStuffUpgradeInfoResponse> {
    int stuffId = 0;
    VT_FIELDS(stuffId);
};

struct GetArmorListByPartRespons : Response<"Armor", "getArmorListByPart"> {
    std::vector<MemArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetArmorListByPartRequest : RequestFor<GetArmorListByPartRespons> {
    int part = 0;
    VT_FIELDS(part);
};

// Shares its layout with `GetArmorListByPartRespons`, and the requests both send just `part`; the
// action alone decides which list comes back.
struct GetWhiteArmorListInCfgByPartRespons : Response<"Armor", "getWhiteArmorListInCfgByPart"> {
    std::vector<MemArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetWhiteArmorListInCfgByPartRequest : RequestFor<GetWhiteArmorListInCfgByPartRespons> {
    int part = 0;
    VT_FIELDS(part);
};

struct GetSuitInfoListRespons : Response<"Armor", "getSuitInfoList"> {
    std::vector<MemEquipmentSuitItemInfo> suitInfoList;
    VT_FIELDS(suitInfoList);
};
struct GetSuitInfoListRequest : RequestFor<GetSuitInfoListRespons> {};

struct GetSuitArmorsByGroupRespons : Response<"Armor", "getSuitArmorsByGroup"> {
    std::vector<MemArmorInfo> suitArmors;
    VT_FIELDS(suitArmors);
};
struct GetSuitArmorsByGroupRequest : RequestFor<GetSuitArmorsByGroupRespons> {
    int group = 0;
    VT_FIELDS(group);
};

struct GetAllColorArmorListBySuitIdRespons : Response<"Armor", "getAllColorArmorListBySuitId"> {
    std::vector<MemArmorInfo> armorList;
    VT_FIELDS(armorList);
};
struct GetAllColorArmorListBySuitIdRequest : RequestFor<GetAllColorArmorListBySuitIdRespons> {
    // The action speaks of a suit id, but the field sent is `group`, as in
    // `GetSuitArmorsByGroupRequest`.
    int group = 0;
    VT_FIELDS(group);
};

struct GetHorseTrainInfoRespons : Response<"Armor", "getHorseTrainInfo"> {
    int trainTimes = 0;
    int maxTrainTimes = 0;
    std::vector<MemHorseQueue> queueList;
    VT_FIELDS(trainTimes, maxTrainTimes, queueList);
};
struct GetHorseTrainInfoRequest : RequestFor<GetHorseTrainInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Brings just the one queue, while `GetHorseTrainInfoRespons` brings the whole list together with
// the training counts.
struct StartTrainHorseQueueRespons : Response<"Armor", "startTrainHorseQueue"> {
    MemHorseQueue horseQueue;
    VT_FIELDS(horseQueue);
};
struct StartTrainHorseQueueRequest : RequestFor<StartTrainHorseQueueRespons> {
    int cityId = 0;
    std::vector<int> aids;
    // `aids` goes through `json::text`, unlike the vectors in the replies.
    // `TrainHorseImmediatelyRequest` wraps its list in the same way.
    VT_FIELDS(cityId, json::text(aids));
};

// Says nothing about which queue was cancelled, so a receiver that needs the city has to know it
// from the request.
struct CancelTrainHorseQueueRespons : Response<"Armor", "cancelTrainHorseQueue"> {};
struct CancelTrainHorseQueueRequest : RequestFor<CancelTrainHorseQueueRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Carries armor records and `money` instead of a `MemHorseQueue`, as no queue is reported for
// immediate training.
struct TrainHorseImmediatelyRespons : Response<"Armor", "trainHorseImmediately"> {
    int money = 0;
    std::vector<MemUserArmorInfo> armorList;
    VT_FIELDS(money, armorList);
};
struct TrainHorseImmediatelyRequest : RequestFor<TrainHorseImmediatelyRespons> {
    int cityId = 0;
    std::vector<int> aids;
    VT_FIELDS(cityId, json::text(aids));
};

// The two horses come back differently: `targetArmor` as a full record and the other only by its
// `feedAid`.
struct EvolveHorseRespons : Response<"Armor", "evolveHorse"> {
    MemUserArmorInfo targetArmor;
    int feedAid = 0;
    VT_FIELDS(targetArmor, feedAid);
};
struct EvolveHorseRequest : RequestFor<EvolveHorseRespons> {
    int aid = 0;
    // The second horse, told apart from `aid` only by the field's name; exchanging the two would
    // reverse their roles.
    int feedAid = 0;
    VT_FIELDS(aid, feedAid);
};

struct ReleaseHorseRespons : Response<"Armor", "releaseHorse"> {
    int aid = 0;
    VT_FIELDS(aid);
};
// Needs a `cityId` as well as the horse, although the reply repeats only `aid`.
struct ReleaseHorseRequest : RequestFor<ReleaseHorseRespons> {
    int aid = 0;
    int cityId = 0;
    VT_FIELDS(aid, cityId);
};

struct BrokenDownHorseRespons : Response<"Armor", "brokenDownHorse"> {
    int aid = 0;
    std::vector<MemUserArmorInfo> armorList;
    VT_FIELDS(aid, armorList);
};
struct BrokenDownHorseRequest : RequestFor<BrokenDownHorseRespons> {
    int aid = 0;
    VT_FIELDS(aid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<GetUserArmorListRespons, GetUserHorseListRespons, GetUserFreeHorseListRespons, putOnArmorResponse,
              takeOffArmorResponse, swapArmorResponse, BrokenDownRespons, SynthArmorRespons,
              CheckArmorSynthAvailableRespons, GetArmorSynthProbabilityRespons, GetArmorStuffListResponse,
              GetUserSpecialStuffRespons, synthStuffResponse, getStuffUpgradeInfoResponse, GetArmorListByPartRespons,
              GetWhiteArmorListInCfgByPartRespons, GetSuitInfoListRespons, GetSuitArmorsByGroupRespons,
              GetAllColorArmorListBySuitIdRespons, GetHorseTrainInfoRespons, StartTrainHorseQueueRespons,
              CancelTrainHorseQueueRespons, TrainHorseImmediatelyRespons, EvolveHorseRespons, ReleaseHorseRespons,
              BrokenDownHorseRespons>;
// Covers just the classes named in `Replies`. A reply struct that is declared but not listed there
// has no entry, and the factory returns null for its text. Each pair of type and action must also
// be unique, because the factory's index keeps the first entry and ignores a second.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Armor
