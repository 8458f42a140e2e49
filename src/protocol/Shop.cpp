#include "protocol/Shop.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Shop {

ReplyClasses replyClasses() {
    return listReplies<GetShopInfoByTypeResponse, BuyVipGoodsResponse, GetShopInfoByGidsResponse, BuyGoodsResponse,
                       BuyGoodsAndUseResponse, GetGoldShopExpireTimeResponse, GetMonthCardInfoResponse,
                       GetMonthCardRewardResponse, GetSaleHeroInfoResponse, GetProductKeyListRespons>();
}

}  // namespace VTProtocol::Shop
