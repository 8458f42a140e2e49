/*
 * Handles trade with the merchant and between players. The merchant's replies bring the city's new
 * resources, which are stored directly; trades between players bring none that are used here, so
 * those functions send an event and then ask for the resources again.
 */
#include "app/events/CityAdmin.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Market.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Market;

namespace {

/// In premium currency. The server takes it without saying so.
constexpr int kMerchantFee = 100;

void tradeWithMerchant(const MemCityResource& resources, std::string_view toastKey) {
    refreshCityResource(resources);
    // Taken from the player even if the resources above belong to another city and were ignored,
    // since the money is not tied to a city.
    spendMoney(kMerchantFee);
    toastSuccess(toastKey);
}

void onBoughtFromMerchant(const BuyFromMerchantResponse& reply) {
    tradeWithMerchant(reply.cityResource, "market_merchant_txt_buy_success");
}

void onSoldToMerchant(const SellToMerchantResponse& reply) {
    tradeWithMerchant(reply.cityResource, "market_merchant_txt_sell_success");
}

void onOffered(const SellToUserRespons&) {
    trigger<TradeOffered>();
    requestBuildingState();
    syncResource();
}

void onBought(const BuyFromUserRespons& reply) {
    trigger<TradeBought>(reply.trade.id);
    requestBuildingState();
    syncResource();
}

void onSpedUp(const AccelerateSellRespons&) {
    trigger<TradeSpedUp>();
    // Unlike the other player trades, a speed-up does not ask for the building state.
    syncResource();
}

void onCancelled(const CancelSellRespons&) {
    trigger<TradeCancelled>();
    requestBuildingState();
    syncResource();
}

}  // namespace

MarketHandler::MarketHandler()
    : BaseNetHandler("Market", {onBoughtFromMerchant, onSoldToMerchant, onOffered, onBought, onSpedUp, onCancelled}) {}
