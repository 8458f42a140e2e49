/*
 * Declares the requests that start, hurry or stop the training of soldiers or dissolve them, each
 * tied to its reply class by `RequestFor`. The replies build on `WholeResponse`, whose `data` is
 * read from the reply as a whole, and two of them add fields of their own. `AppMessageFactory`
 * picks the class by type and action once `ret` has proved to be 0.
 */
#pragma once

#include <string>

#include "data/records/City.h"
#include "protocol/Message.h"

/// Training soldiers in the barracks, and dissolving them.
namespace VTProtocol::Army {

struct StartDraftQueueRespons : WholeResponse<"Army", "startDraftQueue"> {};
struct StartDraftQueueRequest : RequestFor<StartDraftQueueRespons> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int sid = 0;
    int soldierCount = 0;
    VT_FIELDS(cityId, x, y, sid, soldierCount);
};

/// `xyAndCount` is "count,xy,soldiers,xy,soldiers...", in which one barracks may occur several times.
struct StartDraftQueueBatchRespons : WholeResponse<"Army", "startDraftQueueBatch"> {};
// Places are given here as single `xy` numbers, where the other requests send `x` and `y` apart.
struct StartDraftQueueBatchRequest : RequestFor<StartDraftQueueBatchRespons> {
    int cityId = 0;
    int curXy = 0;
    int sid = 0;
    // After the leading count, "305,50,305,30" asks for 50 and then 30 soldiers at the same place.
    // Collecting the pairs in a map keyed by `xy` would lose one of them.
    std::string xyAndCount;
    VT_FIELDS(cityId, curXy, sid, xyAndCount);
};

struct DraftQueueImmediatelyRespons : WholeResponse<"Army", "draftQueueImmediately"> {
    int money = 0;
    std::string soldierName;
    // `data` is inherited, yet it has to be named again because this list stands in place of the
    // base's own.
    VT_FIELDS(json::whole(data), money, soldierName);
};
struct DraftQueueImmediatelyRequest : RequestFor<DraftQueueImmediatelyRespons> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int sid = 0;
    int soldierCount = 0;
    VT_FIELDS(cityId, x, y, sid, soldierCount);
};

// Adds `memCityRes` to what `DraftQueueImmediatelyRespons` holds. The two are unrelated classes,
// so a cast to one never matches the other.
struct DraftQueueImmediatelyByGoldWhenLackResRespons : WholeResponse<"Army", "draftQueueImmediatelyByGoldWhenLackRes"> {
    int money = 0;
    std::string soldierName;
    MemCityResource memCityRes;
    VT_FIELDS(json::whole(data), money, soldierName, memCityRes);
};
struct DraftQueueImmediatelyByGoldWhenLackResRequest : RequestFor<DraftQueueImmediatelyByGoldWhenLackResRespons> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int sid = 0;
    int soldierCount = 0;
    // The one field that the plain immediate request does not have.
    int moneyCost = 0;
    VT_FIELDS(cityId, x, y, sid, soldierCount, moneyCost);
};

struct DissolveSoldierRespons : WholeResponse<"Army", "dissolveSoldier"> {};
struct DissolveSoldierRequest : RequestFor<DissolveSoldierRespons> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int sid = 0;
    int soldierCount = 0;
    VT_FIELDS(cityId, x, y, sid, soldierCount);
};

struct StopDraftQueueRespons : WholeResponse<"Army", "stopDraftQueue"> {};
struct StopDraftQueueRequest : RequestFor<StopDraftQueueRespons> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    // Picks the queue to stop, in place of the `sid` and `soldierCount` that the other requests at
    // a place send.
    int qid = 0;
    VT_FIELDS(cityId, x, y, qid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<StartDraftQueueRespons, StartDraftQueueBatchRespons, DraftQueueImmediatelyRespons,
                          DraftQueueImmediatelyByGoldWhenLackResRespons, DissolveSoldierRespons, StopDraftQueueRespons>;
// A new army reply has to be added to `Replies` too, or the factory cannot build it.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Army
