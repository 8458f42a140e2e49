#include "protocol/Boss.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Boss {

ReplyClasses replyClasses() {
    return listReplies<GetBossListRespons, GetBossRewardsRespons, GetAllBossUnionRankRespons, GetABossUnionRankRespons,
                       GetUserRoundRankRespons, GetUserFinalBlowRankRespons>();
}

}  // namespace VTProtocol::Boss
