#include "protocol/Notify.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Notify {

ReplyClasses replyClasses() {
    return listReplies<
        WarResponse, UseGoodResponse, InvadeResponse, UnionWarResponse, SysAnnounceResponse, ShopDiscountChangeResponse,
        NewShopIconResponse, MonsterKilledRespons, MonsterRefreshRespons, NewTroopOccurInMapRespons,
        TrickAccTroopSpeedRespons, BossListRefreshRespons, BossHpChangedRespons, BossKilledRespons,
        EventTimeUpdateRespons, ChangeTurnTableUIRespons, GroupChatResponse, GroupDeleteRoomResponse,
        CityAttackedResponse, TroopUseJiXingJunResponse, TaskResponse, GoodsExpireResponse, ReportResponse,
        EmailResponse, QueueResponse, EnemyTroopResponse, HeroLevelUpResponse, TrickUsedResponse,
        DefenceCityInvadedResponse, InvadeCitySuccessResponse, TradeCompleteResponse, War2UserResponse,
        TroopKickBackResponse, TroopCombineResponse, UnionApplyResponse, UnionInviteResponse, BattleStartResponse,
        BattleNewRoundResponse, BattleEndResponse, BattleObserverChangeResponse, UserStateChangeResponse,
        FieldTroopDieResponse, RankChangeResponse, HeroCountChangeResponse, ResistBattleTroopsResponse,
        MaxBuildingQueueResponse, TroopBackInMutinyResponse, HeroExpChangeResponse, NewDayClearResponse,
        PrestigeChangedResponse, MoneyChangedResponse, UnionRelationApplyCountRespons, UnionMemberApplyCountRespons,
        UnionEnterResponse, UnionKickedResponse, BuildingLevelUpResponse, TroopAfterWaitBattleResponse,
        UnionHelpRespons, UnionHelpCountAddRespons, UnionHelpCountDelRespons, TargetFinishRespons,
        ReceiveNewUnionGiftRespons, UnionPositionChangeRespons, VipLevelChangeRespons, NationalWarStartNofityRespons,
        NationalWarStateChangedNofityRespons, GroupInviteToNewRoomResponse, GroupKickedOutResponse,
        NobilityChangedRespons, ForbidChatResponse, WoundedChangedResponse, UnionTroopChangedResponse,
        EscapeChangedResponse, ZKPurchaseSuccessRespons, CrossServerReportResponse, EnemyTroopBackResponse>();
}

}  // namespace VTProtocol::Notify
