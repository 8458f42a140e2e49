#include "protocol/Goods.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Goods {

ReplyClasses replyClasses() {
    return listReplies<UseGoodsResponse, UseGoodsInBatchResponse, ThrowArtifactResponse, OpenListResponse,
                       ChangeCityPositionResponse, ChangeCityPositionPointingResponse,
                       ChangeCityPositionPointingNoLimitResponse, ChangeResourceBuildingResponse, UseFireBarrelResponse,
                       UseMojiaGoodsResponse, UseTrainerResponse, UseRapidMarchResponse, UseTuiEnLingGoodsResponse,
                       ChangeUserFlagCharResponse, UseAddHeroExpBookResponse, UseHeroBufferGoodsResponse,
                       GetGoodsCdTimeResponse, BeerExchangeRespons, GetSingleGoodsResponse, GetSingleThingsResponse,
                       GetGoodsByGidsRespons, GetMojiaGoodsResponse, GetRapidMarchResponse, GetTrainersResponse,
                       GetProductSpeedGoodsResponse, GetTuiEnLingGoodsResponse, getArmorStuffGoodsResponse,
                       GetArmorStuffGoodsByGroupRespons, GetHeroExpGoodsListResponse, GetVipGoodsListResponse,
                       GetResourcePackListResponse, GetRedPacketGoodsRespons>();
}

}  // namespace VTProtocol::Goods
