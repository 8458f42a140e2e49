#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Troop.h"
#include "protocol/Message.h"

/// Stratagems.
namespace VTProtocol::Trick {

struct GetTrickListRespons : Response<"Trick", "getTrickList"> {
    std::vector<MemTrickInfo> trickList;
    MemTrickPointInfo trickPoint;
    VT_FIELDS(trickList, trickPoint);
};
struct GetTrickListRequest : RequestFor<GetTrickListRespons> {};

struct UseTrickRespons : Response<"Trick", "useTrick"> {
    std::optional<MemReportTroop> troop;
    VT_FIELDS(troop);
};
struct UseTrickRequest : RequestFor<UseTrickRespons> {
    std::int64_t hid = 0;
    int trickId = 0;
    int trickTarget = 0;
    VT_FIELDS(hid, trickId, trickTarget);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetTrickListRespons, UseTrickRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Trick
