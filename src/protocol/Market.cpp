#include "protocol/Market.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Market {

ReplyClasses replyClasses() {
    return listReplies<BuyFromMerchantResponse, SellToMerchantResponse, DoGetCityTradeRespons, GetUserSellDataRespons,
                       SellToUserRespons, GetUserBuyListRespons, BuyFromUserRespons, AccelerateSellRespons,
                       CancelSellRespons>();
}

}  // namespace VTProtocol::Market
