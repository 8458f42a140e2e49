/*
 * Describes the `Task` exchanges. The list, detail and reward replies keep their whole body
 * through WholeResponse, while the others read single fields. Only the recommended tasks need a
 * step after decoding, which sorts them.
 */
#pragma once

#include <set>
#include <vector>

#include "data/records/Task.h"
#include "protocol/Message.h"

/// The task lists and their rewards.
namespace VTProtocol::Task {

struct GetTaskInfoListRespons : WholeResponse<"Task", "getTaskInfoList"> {};
struct GetTaskInfoListRequest : RequestFor<GetTaskInfoListRespons> {};

struct GetTaskDetailRespons : WholeResponse<"Task", "getTaskDetail"> {};
struct GetTaskDetailRequest : RequestFor<GetTaskDetailRespons> {
    int tid = 0;
    VT_FIELDS(tid);
};

// Keeps the whole body in the inherited `data` and also reads the rewards into typed records, so
// both views come from one reply.
struct GetRewardRespons : WholeResponse<"Task", "getReward"> {
    std::vector<MemTaskDetailRewardInfo> rewardList;
    VT_FIELDS(json::whole(data), rewardList);
};
struct GetRewardRequest : RequestFor<GetRewardRespons> {
    int tid = 0;
    VT_FIELDS(tid);
};

struct GetTaskCompleteCountResponse : Response<"Task", "getTaskCompleteCount"> {
    int taskComplete = 0;
    VT_FIELDS(taskComplete);
};
struct GetTaskCompleteCountRequest : RequestFor<GetTaskCompleteCountResponse> {};

struct GetRecommendTaskRespons : Response<"Task", "getRecommendTask"> {
    /// The best first.
    std::vector<MemRecommendTask> taskList;
    VT_FIELDS(taskList);

    // Sorts `taskList` in place, so it has to run after the fields are read; on an empty list it
    // does nothing. Code that takes the first entry as the best relies on it.
    void onDecode(const Json::Value& object);
};
struct GetRecommendTaskRequest : RequestFor<GetRecommendTaskRespons> {};

struct GetGoogleAchievementRespons : Response<"Task", "getGoogleAchievement"> {
    // A set, so a task reported twice counts once and the order of the reply is lost.
    std::set<int> finishTaskList;
    VT_FIELDS(finishTaskList);
};
struct GetGoogleAchievementRequest : RequestFor<GetGoogleAchievementRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetTaskInfoListRespons, GetTaskDetailRespons, GetRewardRespons, GetTaskCompleteCountResponse,
                          GetRecommendTaskRespons, GetGoogleAchievementRespons>;
// Returns the types in Replies, so a new reply has to be entered there too.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Task
