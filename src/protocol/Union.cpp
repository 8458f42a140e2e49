#include "protocol/Union.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Union {

void AllowTroopsResponse::onDecode(const Json::Value& object) {
    // Only the integer counts: true and 1.0 do not.
    constexpr int kAllowed = 1;
    allowTroops = json::member(object, "allowTroops") == Json::Value(kAllowed);
}

void GetUnionRelationRespons::onDecode(const Json::Value&) {
    for (MemUnionRelationItem& item : relationList) item.relationType = relationType;
}

ReplyClasses replyClasses() {
    return listReplies<
        LoadUnionInfoRespons, LoadUnionDetailRespons, GetUnionIntroRespons, CreateUnionRespons, LeaveUnionRespons,
        SearchUnionRespons, GetRecommendUnionListRespons, GetUnionApplyInviteRespons, ApplyJionRespons,
        CancelApplyRespons, AcceptInviteRespons, RejectInviteRespons, GetApplyListRespons, AcceptApplyRespons,
        RejectApplyRespons, GetInviteListRespons, InviteUserRespons, CancelInviteRespons, SearchUserRespons,
        LoadUnionMemberListRespons, KickMemberRespons, ChangeLeaderRespons, SetUnionProvicyRespons,
        DemissionUnionRespons, ModifyIntroRespons, ModifyFlagRespons, SetLeastPrestigeRespons,
        ChangePrestigeSettingRespons, ChangeFreeAddSettingRespons, AllowTroopsResponse, KickUnionTroopRespons,
        GetUnionRelationRespons, AddUnionRelationRespons, RemoveUnionRelationRespons, GetUnionRelationQueueListRespons,
        AllowUnionRelationRespons, RejectUnionRelationRespons, CancelUnionRelationQueueRespons,
        GetMyUnionFriendRelationRespons, GetUnionHelpListRespons, AskUnionHelpRespons, DoUnionHelpRespons,
        DoUnionAllHelpRespons, GetUnionShopRespons, ReserveUnionShopGoodsRespons, StockUnionShopGoodsRespons,
        BuyUnionShopGoodsRespons, GetUnionShopLogListRespons, ClearAllUnionShopReserveRespons,
        ClearOneUnionShopReserveRespons, GetUnionGiftListRespons, DeleteUnionGiftRespons, OpenUnionGiftRespons,
        DeleteAllExpireGiftRespons, OpenAllUnionGiftRespons, GetUnionEventRespons, GetUnionReportRespons,
        GetUnionReportDetailRespons>();
}

}  // namespace VTProtocol::Union
