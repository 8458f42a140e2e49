/*
 * Carries a purchase from the tap in a shop to the server's answer, and keeps the store's signed
 * results on the device in between. A result enters through `verifyPurchase`, is written to the
 * settings, waits in `held_`, and leaves through `checkWaitedVerify` and `forward` once the login
 * is complete and the game is online. `verifySuccess` and `verifyFailed` end that path by dropping
 * the stored copy and having the shell consume the purchase. Apart from that, `purchase_` lets one
 * purchase run at a time, and telling the watchers of a result releases it.
 */
#include "platform/PurchasePlatform.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/settings/Settings.h"
#include "data/records/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "platform/CountlyPlatform.h"
#include "platform/Shell.h"
#include "protocol/User.h"
#include "util/LocalizationManager.h"
#include "util/json/JsonPlainWriter.h"
#include "util/json/Parse.h"
#include "util/json/TryRead.h"

namespace {

constexpr int kCentsPerUnit = 100;

// One element of the store's `priceList`; the field names are its keys.
struct StorePrice {
    std::string productKey;
    std::string price;
    VT_FIELDS(productKey, price);
};

}  // namespace

void PurchasePlatform::loadStore(const std::vector<std::string>& keys) {
    std::vector<std::string> unpriced = keys;
    // With keys a, b and c, of which b has a price, the shell is given "a;c".
    std::erase_if(unpriced, [this](const std::string& key) { return productPriceInfoFromStore_.contains(key); });
    currentShell().store().setNeedLoadProductKeys(fmt::to_string(fmt::join(unpriced, ";")));
}

void PurchasePlatform::setProductPriceInfo(const std::string& text) {
    const Json::Value list = json::parse(text).value_or(Json::Value());
    for (const Json::Value& element : json::elements(json::member(list, "priceList"))) {
        const auto entry = json::tryRead<StorePrice>(element, "a price of the store");
        // `emplace` leaves an earlier price alone. An empty price is not kept, so `loadStore` asks
        // for that key again.
        if (entry && !entry->price.empty()) productPriceInfoFromStore_.emplace(entry->productKey, entry->price);
    }
}

std::string PurchasePlatform::getProductPriceByProductKey(const std::string& key) const {
    const auto found = productPriceInfoFromStore_.find(key);
    return found == productPriceInfoFromStore_.end() ? std::string() : found->second;
}

std::string PurchasePlatform::getProductPriceByProductKeyAndUSDPrice(const std::string& key, int cents) const {
    const std::string price = getProductPriceByProductKey(key);
    // The division drops the cents: 499 gives "4" and the unit, 99 gives "0".
    return price.empty() ? std::to_string(cents / kCentsPerUnit) + tr("rmb_unit") : price;
}

void PurchasePlatform::startPurchase(const std::string& productKey) {
    // Taken before anything else, so that a refused tap does not touch the resume setting either.
    // The publisher's purchases share this hold.
    if (!purchase_.take()) return;
    leaveGameForShell();
    currentShell().store().startPurchase(productKey);
}

void PurchasePlatform::startPurchaseByShopInfo(const CfgMoneyShop& offer) {
    if (!purchase_.take()) return;
    leaveGameForShell();
    const MemUser& user = playerStore().user;
    currentShell().publisher().startPurchase({.userId = user.uid,
                                              .nobility = user.nobility,
                                              .price = offer.price,
                                              .playerName = user.name,
                                              .serverId = AccountManager::getInstance().getLoginInfo().serverId,
                                              .productKey = offer.googleKey,
                                              .packName = offer.rewardsPackname,
                                              .description = offer.description});
}

void PurchasePlatform::watchPayments(const engine::Lifetime& lifetime, PaymentWatcher watcher) {
    // Watchers whose dialog has gone are dropped only here. Until the next call they stay in the
    // list, which is why `isWatched` and `tellWatchers` check `alive` themselves.
    std::erase_if(watchers_, [](const Watcher& old) { return !old.watch.alive(); });
    watchers_.push_back({lifetime.watch(), std::move(watcher)});
}

bool PurchasePlatform::isWatched() const {
    return std::ranges::any_of(watchers_, [](const Watcher& watcher) { return watcher.watch.alive(); });
}

void PurchasePlatform::tellWatchers(const VTProtocol::PurchaseResult* result) {
    // Released before the callbacks run, so that a watcher can start the next purchase from inside
    // its own.
    purchase_.release();
    // A copy, since a watcher may open a dialog that watches too.
    for (const Watcher& watcher : std::vector(watchers_)) {
        // Asked right before each call, since an earlier callback may have closed the dialog of a
        // later one. A watcher added meanwhile is not in the copy and does not hear of this
        // result.
        if (watcher.watch.alive()) watcher.callback(result);
    }
}

// Read from the settings at each call. An entry without both strings is skipped, and is gone for
// good once `setPending` writes the list back.
std::vector<PurchasePlatform::SignedPurchase> PurchasePlatform::pending() {
    std::vector<SignedPurchase> purchases;
    const Json::Value stored = json::parse(Settings::kPendingPurchases.get()).value_or(Json::Value());
    for (const Json::Value& element : json::elements(stored)) {
        const Json::Value& signedData = json::member(element, "signedData");
        const Json::Value& signature = json::member(element, "signature");
        if (signedData.isString() && signature.isString())
            purchases.push_back({signedData.asString(), signature.asString()});
    }
    return purchases;
}

// Replaces the whole stored list, so callers read it with `pending`, change it and pass all of it.
void PurchasePlatform::setPending(const std::vector<SignedPurchase>& purchases) {
    Json::Value list(Json::arrayValue);
    for (const SignedPurchase& purchase : purchases) {
        Json::Value element(Json::objectValue);
        element["signedData"] = purchase.signedData;
        element["signature"] = purchase.signature;
        list.append(element);
    }
    Settings::kPendingPurchases.set(purchases.empty() ? std::string() : JsonPlainWriter::write(list));
}

void PurchasePlatform::forgetPending(const std::string& signedData) {
    std::vector<SignedPurchase> purchases = pending();
    // `signedData` alone identifies a purchase. The settings are written only if something was
    // removed.
    if (std::erase_if(purchases, [&](const SignedPurchase& kept) { return kept.signedData == signedData; }) > 0)
        setPending(purchases);
}

void PurchasePlatform::verifyPurchase(std::string signedData, std::string signature) {
    // Stored before anything is sent, so that a purchase outlives a server that never answers and the game itself.
    std::vector<SignedPurchase> stored = pending();
    // A result that the store reports twice is stored once, but held and forwarded both times.
    if (std::ranges::find(stored, signedData, &SignedPurchase::signedData) == stored.end()) {
        stored.push_back({signedData, signature});
        setPending(stored);
    }
    // The strings may be moved only now, as the stored list needed its own copies.
    held_.push_back({std::move(signedData), std::move(signature)});
    checkWaitedVerify();
}

void PurchasePlatform::setGameLoadComplete() {
    // Has to be set before `checkWaitedVerify`, which returns early without it. It is never
    // cleared, so after the first login only `isOnline` still holds results back.
    isGameLoadComplete_ = true;
    // What is stored goes again, once each, and with it whatever waited for this login.
    std::vector<SignedPurchase> purchases = pending();
    for (SignedPurchase& held : held_) {
        // With A and B stored and B and C held, `held_` becomes A, B, C: the stored ones come
        // first and B is not sent twice.
        if (std::ranges::find(purchases, held.signedData, &SignedPurchase::signedData) == purchases.end())
            purchases.push_back(std::move(held));
    }
    held_ = std::move(purchases);
    checkWaitedVerify();
}

void PurchasePlatform::checkWaitedVerify() {
    if (!isGameLoadComplete_ || !GameController::getInstance().isOnline()) return;
    // `held_` is emptied before the first request goes out, so a result that arrives during the
    // loop lands in a fresh list and does not disturb this one.
    for (const SignedPurchase& purchase : std::exchange(held_, {})) forward(purchase);
}

void PurchasePlatform::forward(const SignedPurchase& purchase) {
    // The stored copy stays until `verifySuccess` or `verifyFailed`, so a request that fails loses
    // nothing. The city is the one current at sending, which may differ from that of the purchase.
    sendPayment(VTProtocol::User::UserPaymoneyVerifyByMeRequest{
        .signedData = purchase.signedData,
        .signature = purchase.signature,
        .timeCheck = getExtraValue(checkPrefix_ + AccountManager::getInstance().getLoginInfo().serverId),
        .cityId = cityStore().getCurrentCityId(),
        .fromWhere = "google"});
}

void PurchasePlatform::verifySuccess(const std::string& signedData, float price) {
    const Json::Value purchase = json::parse(signedData).value_or(Json::Value());
    // Without a `productId` only the statistics event is left out; the purchase is still forgotten
    // and consumed.
    if (const Json::Value& productId = json::member(purchase, "productId"); productId.isString()) {
        CountlyPlatform::sendEventIAP(json::toString(productId), price);
    }
    forgetPending(signedData);
    currentShell().store().consumePurchase(signedData);
    currentShell().store().verifyPurchaseSuccess(price);
}

// A refusal is final too: forgetting the purchase keeps it from being forwarded after the next
// login.
void PurchasePlatform::verifyFailed(const std::string& signedData) {
    forgetPending(signedData);
    currentShell().store().consumePurchase(signedData);
}

std::string PurchasePlatform::getExtraValue(const std::string& text) {
    return currentShell().store().getExtraValue(text);
}
