#include "protocol/NationalWar.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::NationalWar {

ReplyClasses replyClasses() {
    return listReplies<getNationalWarInfoResponse, getNationalWarScoreRuleResponse, joinTheWarResponse,
                       setSupportCityResponse, StartConveneRespons, GetConveneInfoRespons, SetCommandHeroRespons,
                       StopConveneRespons, CallBackConveneTroopRespons, StartConveneDispatchRespons,
                       StartMarchingRespons, ReinforceRespons, getUnionReinforceResponse, SendInReinforceRespons,
                       getNationalWarRankResponse, getNationalWarLogResponse, GetRomaInfoRespons, AppointKingRespons,
                       GetOfficeListRespons, SearchUserByUUIDRespons, AppointOfficeRespons, CancelAppointOfficeRespons,
                       GetHallOfFameRespons, GetPrivilegeInfoRespons, GetEventLogRespons, GetNobilityRangeCountRespons,
                       SendGiftsRespons, ReceiveGiftsRespons>();
}

}  // namespace VTProtocol::NationalWar
