#include "protocol/Task.h"

#include <algorithm>

#include "protocol/ReplyClass.h"

namespace VTProtocol::Task {

void GetRecommendTaskRespons::onDecode(const Json::Value&) {
    std::stable_sort(taskList.begin(), taskList.end(), MemRecommendTask::sort);
}

ReplyClasses replyClasses() {
    return listReplies<GetTaskInfoListRespons, GetTaskDetailRespons, GetRewardRespons, GetTaskCompleteCountResponse,
                       GetRecommendTaskRespons, GetGoogleAchievementRespons>();
}

}  // namespace VTProtocol::Task
