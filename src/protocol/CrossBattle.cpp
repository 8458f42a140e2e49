#include "protocol/CrossBattle.h"

#include "protocol/ReplyClass.h"
#include "util/StringUtil.h"

namespace VTProtocol::CrossBattle {

void CrossServerShareEthRequest::onEncode(Json::Value& object) const {
    json::set(object, "inviteContent", StringUtil::xmlEscape(inviteContent));
}

ReplyClasses replyClasses() {
    return listReplies<EnterCrossBattleRespons, ExitBattleRespons, GetMapRawBlockDataResponse,
                       GetMapGridCampInfoResponse, GetMapStrongpointInfoRespons, GetTroopsInWorldResponse,
                       GetAllTroopQueueRespons, GetTroopQueueRespons, CheckTroopQueueRespons, StayNewTroopRespons,
                       AddSoldier2TroopRespons, MoveTroopRespons, PlunderCampRespons, InvadeStroingPointRespons,
                       GetStrongPointInfoRespons, CallBackTroopRespons, GetCrossBattleBackTroopInfoRespons,
                       CallBackCrossBattleTroopRespons, GetCrossBattleMyInfoRespons, GetUserInfoShowRespons,
                       CrossServerShareEthRespons, GetCrossBattleInfoRespons, GetRankRewardListRespons,
                       GetKillRankListRespons, GetUnionKillRankListRespons, GetServerKillRankListRespons,
                       GetReportResponse, ReadReportResponse, ReadReportInBatchResponse, GetReportHtmlContentResponse,
                       GetUnreadCountRespons, DelReportResponse, GetReportDetailResponse, GetBattleOperationRespons,
                       SetBattleOperationRespons, GetAttackTacticsRespons, SetAttackTacticsRespons>();
}

}  // namespace VTProtocol::CrossBattle
