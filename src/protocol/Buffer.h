/*
 * Pairs the queries for active buffs with their replies, by owner and, for the player and a city,
 * also by a single type. The list replies and the city's single-type reply carry a nowTime beside
 * the buffs. A request knows its message names only through the reply given to RequestFor, and
 * replyClasses() covers the replies named in Replies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "protocol/Message.h"

/// The buffs that are active on the player, a city or a hero.
namespace VTProtocol::Buffer {

struct GetUserBufferResponse : Response<"Buffer", "getUserBuffer"> {
    std::vector<MemBuffer> bufferList;
    std::int64_t nowTime = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(bufferList, nowTime, goodsList);
};
struct GetUserBufferRequest : RequestFor<GetUserBufferResponse> {};

struct GetCityBufferRespons : Response<"Buffer", "getCityBuffer"> {
    std::vector<MemBuffer> bufferList;
    std::int64_t nowTime = 0;
    VT_FIELDS(bufferList, nowTime);
};
struct GetCityBufferRequest : RequestFor<GetCityBufferRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// The buffer is a plain member, so the struct itself cannot say that none came. The peace shield's
// reply uses optionals for that.
struct GetCityBufferByTypeResponse : Response<"Buffer", "getCityBufferByType"> {
    MemBuffer cityBuffer;
    std::int64_t nowTime = 0;
    VT_FIELDS(cityBuffer, nowTime);
};
struct GetCityBufferByTypeRequest : RequestFor<GetCityBufferByTypeResponse> {
    int cityId = 0;
    int bufferType = 0;
    VT_FIELDS(cityId, bufferType);
};

struct GetHeroBufferResponse : Response<"Buffer", "getHeroBuffer"> {
    std::vector<MemBuffer> bufferList;
    std::int64_t nowTime = 0;
    MemHeroOtherInfo heroOtherInfo;
    VT_FIELDS(bufferList, nowTime, heroOtherInfo);
};
// hid is 64-bit, unlike cityId, so it must not pass through an int on the way here.
struct GetHeroBufferRequest : RequestFor<GetHeroBufferResponse> {
    std::int64_t hid = 0;
    VT_FIELDS(hid);
};

/// The peace shield and its cool-down.
struct GetMianzhanpaiBufferResponse : Response<"Buffer", "getMianzhanpaiBuffer"> {
    // The two are independent optionals, so four states are possible, from neither to both. Test
    // each before reading it.
    std::optional<MemBuffer> mianzhanBuffer;
    std::optional<MemBuffer> cdBuffer;
    VT_FIELDS(mianzhanBuffer, cdBuffer);
};
struct GetMianzhanpaiBufferRequest : RequestFor<GetMianzhanpaiBufferResponse> {};

// Differs from the city's single-type reply in more than the owner: the member is called buffer
// and not cityBuffer, and there is no nowTime to compare with.
struct GetUserBufferByTypeResponse : Response<"Buffer", "getUserBufferByType"> {
    MemBuffer buffer;
    VT_FIELDS(buffer);
};
// The type is called bufType here and bufferType in the city's request, so code cannot be moved
// between the two unchanged.
struct GetUserBufferByTypeRequest : RequestFor<GetUserBufferByTypeResponse> {
    int bufType = 0;
    VT_FIELDS(bufType);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetUserBufferResponse, GetCityBufferRespons, GetCityBufferByTypeResponse,
                          GetHeroBufferResponse, GetMianzhanpaiBufferResponse, GetUserBufferByTypeResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Buffer
