/*
 * Pairs request structs with the replies that answer them, for the message type "Office". The two
 * strings on a reply class are the type and action under which the factory lists it; the request
 * takes the same two through `RequestFor`, and `OutgoingMessage` writes them beside the request's
 * fields. `VT_FIELDS` names the members that are encoded or decoded, so a member left out of it
 * does not travel. A new reply must also be added to `Replies` at the end, or the factory has no
 * entry from which to build it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "protocol/Message.h"

/// Appointing, rewarding, recalling and dismissing the heroes of a city.
namespace VTProtocol::Office {

struct SetCityChiefResponse : Response<"Office", "setCityChief"> {
    // Can be empty, unlike the plain `MemHero` in the other single-hero replies here, so test it
    // before use.
    std::optional<MemHero> hero;
    VT_FIELDS(hero);
};
struct SetCityChiefRequest : RequestFor<SetCityChiefResponse> {
    int cityId = 0;
    // Hero ids are 64-bit while city ids are int; keeping one in an int could cut it short.
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

struct DismissHeroResponse : Response<"Office", "dismissHero"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct DismissHeroRequest : RequestFor<DismissHeroResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

// Yields a condition and a time but no hero. The `MemHero` comes with `SureSummonHeroResponse`,
// whose request also names a city.
struct TrySummonHeroResponse : Response<"Office", "trySummonHero"> {
    MemSummonHeroCondition condition;
    int escapeCdTime = 0;
    VT_FIELDS(condition, escapeCdTime);
};
struct TrySummonHeroRequest : RequestFor<TrySummonHeroResponse> {
    std::int64_t hid = 0;
    VT_FIELDS(hid);
};

struct SureSummonHeroResponse : Response<"Office", "sureSummonHero"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct SureSummonHeroRequest : RequestFor<SureSummonHeroResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

// Has the same fields as `TrySummonHeroResponse`. It is a class of its own because the action is
// part of the class, and the factory tells the two replies apart by it.
struct TryCallbackHeroResponse : Response<"Office", "tryCallbackHero"> {
    MemSummonHeroCondition condition;
    int escapeCdTime = 0;
    VT_FIELDS(condition, escapeCdTime);
};
struct TryCallbackHeroRequest : RequestFor<TryCallbackHeroResponse> {
    std::int64_t hid = 0;
    VT_FIELDS(hid);
};

struct SureCallbackHeroResponse : Response<"Office", "sureCallbackHero"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct SureCallbackHeroRequest : RequestFor<SureCallbackHeroResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

/// The request carries the new totals, not the points added.
struct AddHeroPointResponse : Response<"Office", "addHeroPoint"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct AddHeroPointRequest : RequestFor<AddHeroPointResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    // These three are totals: to add 3 points to a bravery of 10, send 13. Fill in the unchanged
    // ones with their present totals too, because a 0 left here means a total of 0 and not "no
    // change".
    int affairs = 0;
    int bravery = 0;
    int wisdom = 0;
    VT_FIELDS(cityId, hid, affairs, bravery, wisdom);
};

struct ClearHeroPointResponse : Response<"Office", "clearHeroPoint"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct ClearHeroPointRequest : RequestFor<ClearHeroPointResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

struct ChangeHeroNameResponse : Response<"Office", "changeHeroName"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct ChangeHeroNameRequest : RequestFor<ChangeHeroNameResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    std::string heroName;
    VT_FIELDS(cityId, hid, heroName);
};

struct GetHeroDetailResponse : Response<"Office", "getHeroDetail"> {
    MemHero hero;
    VT_FIELDS(hero);
};
// Names the hero by `hid` alone, as the two try requests do; the requests here that change a hero
// carry a `cityId` as well.
struct GetHeroDetailRequest : RequestFor<GetHeroDetailResponse> {
    std::int64_t hid = 0;
    VT_FIELDS(hid);
};

// The action ends in "Time" although the class name does not. The string is what is matched
// against the message, so renaming the class is harmless but editing the string is not.
struct GetHeroListWithLargessRespons : Response<"Office", "getHeroListWithLargessTime"> {
    std::vector<MemHero> heroList;
    // A list separate from `heroList`. Nothing in this struct ties their lengths together, so code
    // that pairs them by index has to check both sizes.
    std::vector<int> largessTimeList;
    VT_FIELDS(heroList, largessTimeList);
};
struct GetHeroListWithLargessResquest : RequestFor<GetHeroListWithLargessRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetCallbackHeroListResponse : Response<"Office", "getCallbackHeroList"> {
    std::vector<MemHero> callbackHeroList;
    VT_FIELDS(callbackHeroList);
};
// Adds no fields; the type and action alone say what is asked.
struct GetCallbackHeroListRequest : RequestFor<GetCallbackHeroListResponse> {};

/// Rewards a hero with goods.
struct LargessHeroResponse : Response<"Office", "largessHero"> {
    MemHero hero;
    // 64-bit, like `lastLargessTime` below, whereas `largessTimeList` above holds plain ints. Mind
    // the width when moving a value between them.
    std::int64_t largessTime = 0;
    VT_FIELDS(hero, largessTime);
};
struct LargessHeroRequest : RequestFor<LargessHeroResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    int typeIndex = 0;
    VT_FIELDS(cityId, hid, typeIndex);
};

// Has the same fields as the reply to dismissing a hero, and the requests match as well. Only the
// action separates them, so picking the wrong struct compiles and sends a different command.
struct ReleaseHeroResponse : Response<"Office", "releaseHero"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct ReleaseHeroRequest : RequestFor<ReleaseHeroResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

struct GetLargessInfoResponse : Response<"Office", "getLargessInfo"> {
    std::int64_t lastLargessTime = 0;
    std::vector<MemLargessInfo> infoList;
    VT_FIELDS(lastLargessTime, infoList);
};
struct GetLargessInfoRequest : RequestFor<GetLargessInfoResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

// Uses the same row type as `GetLargessInfoResponse` but brings no `lastLargessTime`.
struct GetHeroBufferGoodsResponse : Response<"Office", "getHeroBufferGoods"> {
    std::vector<MemLargessInfo> infoList;
    VT_FIELDS(infoList);
};
struct GetHeroBufferGoodsRequest : RequestFor<GetHeroBufferGoodsResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    VT_FIELDS(cityId, hid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<SetCityChiefResponse, DismissHeroResponse, TrySummonHeroResponse, SureSummonHeroResponse,
              TryCallbackHeroResponse, SureCallbackHeroResponse, AddHeroPointResponse, ClearHeroPointResponse,
              ChangeHeroNameResponse, GetHeroDetailResponse, GetHeroListWithLargessRespons, GetCallbackHeroListResponse,
              LargessHeroResponse, ReleaseHeroResponse, GetLargessInfoResponse, GetHeroBufferGoodsResponse>;
// Defined in the .cpp file, so that including this header does not pull in ReplyClass.h and its
// builder templates.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Office
