#include "protocol/Report.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Report {

ReplyClasses replyClasses() {
    return listReplies<GetReportResponse, GetReportDetailResponse, GetGuideBattleReportResponse, DelReportResponse,
                       ReadReportResponse, ReadReportInBatchResponse, AddFavouriteReportResponse, GetEnemyTroopResponse,
                       GetUnionTroopsResponse, GetTroopDetailResponse, GetUserInWarResponse,
                       GetReportHtmlContentResponse, GetReportContentByBattleIdResponse>();
}

}  // namespace VTProtocol::Report
