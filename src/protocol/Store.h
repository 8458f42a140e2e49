#pragma once

#include "data/records/City.h"
#include "protocol/Message.h"

/// The warehouse's protection rates.
namespace VTProtocol::Store {

struct ModifyStoreRateResponse : Response<"Store", "modifyStoreRate"> {
    MemStoreInfo storeInfo;
    VT_FIELDS(storeInfo);
};
struct ModifyStoreRateRequest : RequestFor<ModifyStoreRateResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int foodRate = 0;
    int woodRate = 0;
    int rockRate = 0;
    int ironRate = 0;
    VT_FIELDS(cityId, x, y, foodRate, woodRate, rockRate, ironRate);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<ModifyStoreRateResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Store
