#pragma once

#include <string>

#include "data/records/City.h"
#include "protocol/Message.h"

/// Building and dissolving the wall's defences.
namespace VTProtocol::Wall {

struct StartReinforceQueueRespons : WholeResponse<"Wall", "startReinforceQueue"> {};
struct StartReinforceQueueRequest : RequestFor<StartReinforceQueueRespons> {
    int cityId = 0;
    int did = 0;
    int defenceCount = 0;
    VT_FIELDS(cityId, did, defenceCount);
};

struct ReinforceQueueImmediatelyRespons : WholeResponse<"Wall", "reinforceQueueImmediately"> {
    int money = 0;
    std::string defenceName;
    VT_FIELDS(json::whole(data), money, defenceName);
};
struct ReinforceQueueImmediatelyRequest : RequestFor<ReinforceQueueImmediatelyRespons> {
    int cityId = 0;
    int did = 0;
    int defenceCount = 0;
    VT_FIELDS(cityId, did, defenceCount);
};

struct ReinforceQueueImmediatelyByGoldWhenLackResRespons
    : WholeResponse<"Wall", "reinforceQueueImmediatelyByGoldWhenLackRes"> {
    int money = 0;
    std::string defenceName;
    MemCityResource memCityRes;
    VT_FIELDS(json::whole(data), money, defenceName, memCityRes);
};
struct reinforceQueueImmediatelyByGoldWhenLackResRequest
    : RequestFor<ReinforceQueueImmediatelyByGoldWhenLackResRespons> {
    int cityId = 0;
    int did = 0;
    int defenceCount = 0;
    int moneyCost = 0;
    VT_FIELDS(cityId, did, defenceCount, moneyCost);
};

struct StopReinforceQueueRespons : WholeResponse<"Wall", "stopReinforceQueue"> {};
struct StopReinforceQueueRequest : RequestFor<StopReinforceQueueRespons> {
    int cityId = 0;
    int qid = 0;
    VT_FIELDS(cityId, qid);
};

struct DissolveDefenceRespons : WholeResponse<"Wall", "dissolveDefence"> {};
struct DissolveDefenceRequest : RequestFor<DissolveDefenceRespons> {
    int cityId = 0;
    int did = 0;
    int defenceCount = 0;
    VT_FIELDS(cityId, did, defenceCount);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<StartReinforceQueueRespons, ReinforceQueueImmediatelyRespons,
              ReinforceQueueImmediatelyByGoldWhenLackResRespons, StopReinforceQueueRespons, DissolveDefenceRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Wall
