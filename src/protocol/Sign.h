#pragma once

#include <string>
#include <vector>

#include "data/records/Sign.h"
#include "protocol/Message.h"

/// The newcomer's seven-day sign-in. The daily one belongs to `Event`.
namespace VTProtocol::Sign {

struct GetSignInfoResponse : Response<"Sign", "getSignInfo"> {
    std::string gameTime;
    std::vector<MemSignCountReward> countRewardList;
    MemSignTime userSignInfo;
    VT_FIELDS(gameTime, countRewardList, userSignInfo);
};
struct GetSignInfoRequest : RequestFor<GetSignInfoResponse> {};

struct SignTodayResponse : Response<"Sign", "signToday"> {
    int signCount = 0;
    VT_FIELDS(signCount);
};
struct SignTodayRequest : RequestFor<SignTodayResponse> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetSignInfoResponse, SignTodayResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Sign
