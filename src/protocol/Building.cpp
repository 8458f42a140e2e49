#include "protocol/Building.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Building {

ReplyClasses replyClasses() {
    return listReplies<AllValidResponse, UpgradeResponse, StopUpgradeResponse, DestroyResponse, StopDestroyResponse,
                       GetBuildingInfoResponse, FinishBuildingResponse, UpgradeImmediatelyResponse,
                       UpgradeImmediatelyLackResResponse, GetBuildingStateRespons, GetBuildingDetailInfoResponse>();
}

}  // namespace VTProtocol::Building
