#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Subscriber.h"
#include "engine/base/Lifetime.h"
#include "net/transport/NetSettings.h"
#include "util/Singleton.h"

struct CfgMoneyShop;

namespace VTProtocol {
struct PurchaseResult;
}

/// Connects the shop to the platform's store and to the publisher: knows the store's prices, starts purchases and
/// forwards their signed results to the server, which alone decides whether they count.
class PurchasePlatform : public Singleton<PurchasePlatform>, private Subscriber {
public:
    /// Gets null for a payment that was refused or not answered.
    using PaymentWatcher = std::function<void(const VTProtocol::PurchaseResult*)>;

    void init(const NetSettings& settings) { checkPrefix_ = settings.purchaseCheckPrefix; }

    // Prices

    /// Asks the store for the prices that are not known yet.
    void loadStore(const std::vector<std::string>& keys);
    /// Takes the store's list. A key that has a price keeps it.
    void setProductPriceInfo(const std::string& text);
    /// As the store writes it; empty when unknown.
    std::string getProductPriceByProductKey(const std::string& key) const;
    /// The store's price, or else the whole units of `cents`.
    std::string getProductPriceByProductKeyAndUSDPrice(const std::string& key, int cents) const;

    // Buying

    /// One purchase at a time: a second tap on a pack does nothing until the first is paid, refused or given up.
    void startPurchase(const std::string& productKey);
    /// Through the publisher, which reports to the server by itself.
    void startPurchaseByShopInfo(const CfgMoneyShop& offer);
    /// The server has confirmed a payment: the shop may sell again.
    void endPurchase() { purchase_.release(); }
    /// For a shop dialog, with its `stageLifetime()`. While there is a watcher, the busy overlay covers a payment.
    void watchPayments(const engine::Lifetime& lifetime, PaymentWatcher watcher);

    /// Sends a payment to the server. There is one wait for it, however many watch.
    template <class Request>
    void sendPayment(const Request& payment) {
        request(payment, [this](const VTProtocol::PurchaseResult& result) { tellWatchers(&result); },
                {.busy = isWatched(), .onFailure = [this] { tellWatchers(nullptr); }});
    }

    // Verifying

    /// Forwards a result of the store, or holds it until the player is logged in. It stays stored on the device until
    /// the server has answered it, accepted or refused: one that the server leaves unanswered, as when it stops or the
    /// connection falls, is forwarded again after the next login, in this run or a later one.
    void verifyPurchase(std::string signedData, std::string signature);
    /// A login is complete: the results still unanswered are forwarded again, and new ones need no longer be held.
    void setGameLoadComplete();
    /// Forwards the held results in order, if the player is logged in.
    void checkWaitedVerify();
    /// `price` is in whole currency units.
    void verifySuccess(const std::string& signedData, float price);
    void verifyFailed(const std::string& signedData);

    /// The shell's check string for a text.
    static std::string getExtraValue(const std::string& text);

private:
    struct SignedPurchase {
        std::string signedData;
        std::string signature;
    };
    struct Watcher {
        engine::Lifetime::Watch watch;
        PaymentWatcher callback;
    };

    void forward(const SignedPurchase& purchase);
    /// Those stored on the device, oldest first.
    static std::vector<SignedPurchase> pending();
    static void setPending(const std::vector<SignedPurchase>& purchases);
    static void forgetPending(const std::string& signedData);
    bool isWatched() const;
    void tellWatchers(const VTProtocol::PurchaseResult* result);

    std::string checkPrefix_ = NetSettings().purchaseCheckPrefix;
    std::map<std::string, std::string> productPriceInfoFromStore_;
    std::vector<SignedPurchase> held_;
    std::vector<Watcher> watchers_;
    bool isGameLoadComplete_ = false;
    /// The purchase under way, which a result ends. The store says nothing of a purchase cancelled, so that one lapses.
    SpendHold purchase_;
};
