#include "handlers/ErrorHandler.h"

#include <spdlog/spdlog.h>

#include "app/settings/Settings.h"
#include "data/PacketGoodsManager.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "handlers/HandlerSupport.h"
#include "platform/PurchasePlatform.h"
#include "protocol/Building.h"
#include "protocol/City.h"
#include "protocol/RetCode.h"
#include "protocol/User.h"
#include "routes/City.h"
#include "routes/Shop.h"
#include "ui/guide/GuideManager.h"

using namespace handlers;
using namespace VTProtocol;

namespace {

template <class... Replies>
bool standsFor(const ErrorResponse& error) {
    return ((error.getType() == Replies::kType && error.getAction() == Replies::kAction) || ...);
}

bool refusesObserver(const ErrorResponse& error) {
    return (error.getType() == "Battle" || error.getType() == "CrossBattleOp") &&
           error.getAction() == "enterBattleByObserver";
}

/// Empty for anything but a text, so that a malformed refusal still reaches whoever waits for it.
std::string textOf(const ErrorResponse& error, std::string_view key) {
    const Json::Value& value = json::member(error.getData(), key);
    return value.isString() ? json::toString(value) : "";
}

void toastMessage(const ErrorResponse& error) {
    showToast(ToastType::Fail, textOf(error, "msg"));
}

void onLoginRefused(const ErrorResponse& error) {
    showToast(ToastType::Fail, fmt::format("{},{}", error.getRetCode(), textOf(error, "msg")));
}

void onPurchaseRefused(const ErrorResponse& error, std::string_view proofKey) {
    toastMessage(error);
    spdlog::warn("The server refused a purchase with code {}", error.getRetCode());
    PurchasePlatform::getInstance().verifyFailed(textOf(error, proofKey));
}

/// The main tutorial would wait for this building for ever, so it ends here.
void onUpgradeRefused(const ErrorResponse& error) {
    GuideManager::getInstance().endNewerGuide();
    toastMessage(error);
}

/// A new player's city cannot stay off the map: keeps asking until it has a place.
void onPlacementRefused() {
    if (TilePosition::fromTileId(cityStore().getCurrentCityId()).isInWorld()) return;
    sendRequest(City::DummyChangePositionRequest{.userId = playerStore().user.uid});
    routes::awaitCityPlacement();
}

/// The refusal names the packet's chat line "chatId", as the opening row reads it.
void closeRedPacket(const ErrorResponse& error) {
    const std::string chatId = textOf(error, "chatId");
    if (!chatId.empty()) PacketGoodsManager::getInstance().addReceivedChatId(chatId);
}

void showRefusal(const ErrorResponse& error) {
    switch (error.getRetCode()) {
        case RetCode::kGoogleAlreadyBound: Settings::kGoogleBound.set(true); return toastMessage(error);
        case RetCode::kRedPacketTaken: return closeRedPacket(error);
        case RetCode::kRedPacketGone: closeRedPacket(error); return toastMessage(error);
        default:
            if (!textOf(error, "msg").empty()) toastMessage(error);
    }
}

}  // namespace

void ErrorHandler::onError(const ErrorResponse& error) {
    if (standsFor<User::CompleteQueueResponse>(error)) queues().handleRefusal();

    // The first rule that applies decides. The scenes answer a vacation and the HTTP services themselves.
    if (error.getRetCode() == RetCode::kOnVacation || error.getType() == "Http") return;
    if (standsFor<User::DoLoginResponse, User::LoginByEmailResponse>(error)) return onLoginRefused(error);
    if (standsFor<User::UserPaymoneyVerifyByMeRespons>(error)) return onPurchaseRefused(error, "signedData");
    if (standsFor<User::UserPayMoneyVerifyAppleRespons>(error)) return onPurchaseRefused(error, "receipt");
    if (error.getRetCode() == RetCode::kNotEnoughGold) return routes::showNotEnoughGold();
    if (standsFor<Building::UpgradeResponse, Building::UpgradeImmediatelyResponse>(error))
        return onUpgradeRefused(error);
    if (refusesObserver(error)) return;
    if (standsFor<City::DummyChangePositionRespons>(error)) return onPlacementRefused();
    showRefusal(error);
}
