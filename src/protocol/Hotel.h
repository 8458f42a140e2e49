/*
 * Declares the calls for recruiting ordinary and star heroes, for rumours, and for a legend hero.
 * Requests mostly name a city, and the replies bring the new offer together with its refresh time.
 * GetRumorRespons is the one reply that reworks its content after decoding, through onDecode. An
 * `askTimeList` taken from anywhere else therefore has no promised order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/User.h"
#include "protocol/Message.h"

/// Recruiting heroes, and rumours about them.
namespace VTProtocol::Hotel {

struct RecruitHeroResponse : Response<"Hotel", "recruitHero"> {
    // The two refresh values are 64-bit here and in ResetRecruitHeroResponse, while the star hero
    // calls use a single int `freshTime`.
    std::int64_t freshLastTime = 0;
    std::int64_t freshUnitTime = 0;
    MemHero newHero;
    // The offer comes back with the recruited hero, so the list on show can be replaced from this
    // reply without another call.
    std::vector<MemHotelHero> recruitHeros;
    VT_FIELDS(freshLastTime, freshUnitTime, newHero, recruitHeros);
};
struct RecruitHeroRequest : RequestFor<RecruitHeroResponse> {
    int cityId = 0;
    int heroId = 0;
    VT_FIELDS(cityId, heroId);
};

struct ResetRecruitHeroResponse : Response<"Hotel", "resetRecruitHero"> {
    std::int64_t freshLastTime = 0;
    std::int64_t freshUnitTime = 0;
    std::vector<MemHotelHero> recruitHeros;
    VT_FIELDS(freshLastTime, freshUnitTime, recruitHeros);
};
struct ResetRecruitHeroRequest : RequestFor<ResetRecruitHeroResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetStarHeroRespons : Response<"Hotel", "getStarHero"> {
    int freshTime = 0;
    MemHotelStarHero hero;
    VT_FIELDS(freshTime, hero);
};
struct GetStarHeroRequest : RequestFor<GetStarHeroRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct ResetStarHeroRespons : Response<"Hotel", "resetStarHero"> {
    int freshTime = 0;
    MemHotelStarHero hero;
    VT_FIELDS(freshTime, hero);
};
struct ResetStarHeroRequest : RequestFor<ResetStarHeroRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct RecruitStarHeroRespons : Response<"Hotel", "recruitStarHero"> {
    MemHero newHero;
    MemUser user;
    // `hero` is the star hero on offer, with the same type and key as in GetStarHeroRespons, while
    // `newHero` is the recruited one as an ordinary MemHero. Do not swap them.
    MemHotelStarHero hero;
    int freshTime = 0;
    VT_FIELDS(newHero, user, hero, freshTime);
};
struct RecruitStarHeroRequest : RequestFor<RecruitStarHeroRespons> {
    int cityId = 0;
    int heroId = 0;
    VT_FIELDS(cityId, heroId);
};

struct GetRumorListRespons : Response<"Hotel", "getRumorList"> {
    int freshTime = 0;
    std::vector<MemRumorHeroInfo> rumors;
    VT_FIELDS(freshTime, rumors);
};
struct GetRumorListRequest : RequestFor<GetRumorListRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetRumorRespons : Response<"Hotel", "getRumor"> {
    int hasDetailInfo = 0;
    float info = 0;
    std::vector<std::string> paramList;
    MemRumorHeroInfo rumor;
    MemRumorTargetInfo rumorTarget;
    /// Latest first.
    std::vector<MemAskTimeInfo> askTimeList;
    VT_FIELDS(hasDetailInfo, info, paramList, rumor, rumorTarget, askTimeList);

    // Has to run after the fields are filled, since it sorts `askTimeList` in place; run earlier,
    // it would sort an empty list. An empty or one-entry list stays as it is.
    void onDecode(const Json::Value& object);
};
struct GetRumorRequest : RequestFor<GetRumorRespons> {
    int rumorId = 0;
    VT_FIELDS(rumorId);
};

struct AskDetailRespons : Response<"Hotel", "askDetail"> {
    // A single new entry, not the list of GetRumorRespons. Code that adds it to a list kept latest
    // first must put it in the right place itself, as no sorting happens here.
    MemAskTimeInfo askTime;
    int hasDetailInfo = 0;
    int heroInCid = 0;
    std::string heroUserName;
    std::string report;
    MemRumorHeroInfo rumor;
    MemRumorTargetInfo rumorTarget;
    // The asking player's record comes along, as in RecruitStarHeroRespons, so a handler can
    // refresh the stored user from it.
    MemUser user;
    VT_FIELDS(askTime, hasDetailInfo, heroInCid, heroUserName, report, rumor, rumorTarget, user);
};
struct AskDetailRequest : RequestFor<AskDetailRespons> {
    int cityId = 0;
    int rumorId = 0;
    VT_FIELDS(cityId, rumorId);
};

struct GetLegendHeroInfoRespons : Response<"Hotel", "getLegendHeroInfo"> {
    MemLegendHeroInfo heroInfo;
    int leftFreshTime = 0;
    std::vector<MemHeroTalent> talentList;
    VT_FIELDS(heroInfo, leftFreshTime, talentList);
};
struct GetLegendHeroInfoRequest : RequestFor<GetLegendHeroInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<RecruitHeroResponse, ResetRecruitHeroResponse, GetStarHeroRespons, ResetStarHeroRespons,
              RecruitStarHeroRespons, GetRumorListRespons, GetRumorRespons, AskDetailRespons, GetLegendHeroInfoRespons>;
// A reply struct added to this header must also enter Replies, from which this list is built.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Hotel
