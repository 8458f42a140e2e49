#pragma once

#include <string>

/// The platform's store.
class StoreShell {
public:
    virtual ~StoreShell() = default;

    /// The keys are joined with ";". Answered by `shellCallbacks::setLoadedProductInfo`.
    virtual void setNeedLoadProductKeys(const std::string& /*keys*/) {}
    /// A completed purchase comes back through `shellCallbacks::verifyPurchase`.
    virtual void startPurchase(const std::string& /*productKey*/) {}
    /// The store must not deliver this purchase again.
    virtual void consumePurchase(const std::string& /*signedData*/) {}
    /// The server has accepted a purchase of this many whole currency units.
    virtual void verifyPurchaseSuccess(float /*price*/) {}
    /// The shell's check string for a text.
    virtual std::string getExtraValue(const std::string& /*text*/) { return {}; }
};
