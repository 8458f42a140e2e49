#pragma once

#include <vector>

#include "data/records/Task.h"
#include "protocol/Message.h"
#include "protocol/RewardList.h"

/// The goals of the target dialog, rewarded group by group.
namespace VTProtocol::Target {

struct GetTargetListResponse : Response<"Target", "getTargetList"> {
    std::vector<MemTargetGoal> targetList;
    RewardList rewardList;
    int getReward = 0;
    VT_FIELDS(targetList, rewardList, getReward);
};
struct GetTargetListRequest : RequestFor<GetTargetListResponse> {};

struct GetTargetRewardResponse : Response<"Target", "getTargetReward"> {
    std::vector<MemTargetGoal> targetList;
    RewardList rewardList;
    int getReward = 0;
    int thisGroup = 0;
    VT_FIELDS(targetList, rewardList, getReward, thisGroup);
};
struct GetTargetRewardRequest : RequestFor<GetTargetRewardResponse> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetTargetListResponse, GetTargetRewardResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Target
