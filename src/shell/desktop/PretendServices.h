#pragma once

/// Stand-ins for the outside services that a phone has. They ask the player nothing, and answer on the next frame.

#include <string>

#include "platform/Preferences.h"
#include "platform/shell/AnalyticsShell.h"
#include "platform/shell/PublisherShell.h"
#include "platform/shell/SocialShell.h"
#include "platform/shell/StoreShell.h"

/// A purchase costs nothing; only the sandbox honours the receipt.
class PretendStore : public StoreShell {
public:
    /// What the store makes of the next purchases: it pays, the player cancels (the store reports nothing), or it
    /// hands over a receipt that the server refuses.
    enum class Outcome { Succeed, Cancel, Refuse };
    Outcome outcome = Outcome::Succeed;

    void setNeedLoadProductKeys(const std::string& keys) override;
    void startPurchase(const std::string& productKey) override;
    std::string getExtraValue(const std::string& text) override;
};

class PretendPublisher : public PublisherShell {
public:
    PretendPublisher(Preferences& preferences, PretendStore& store) : preferences_(preferences), store_(store) {}

    /// Tests turn it off to stay in the logon scene.
    bool answersLogin = true;

    void login() override;
    void loginByPage() override { login(); }
    void logOut() override;
    /// No publisher tells the server of the payment, so it takes the store's way.
    void startPurchase(const PublisherOrder& order) override { store_.startPurchase(order.productKey); }

private:
    Preferences& preferences_;
    PretendStore& store_;
};

class PretendSocial : public SocialShell {
public:
    explicit PretendSocial(Preferences& preferences) : preferences_(preferences) {}

    /// Tests turn it off to have every sign-in fail.
    bool signsIn = true;

    void connectFacebook(FacebookConnectKind kind) override;
    void shareOnFacebook(const FacebookPost& post) override;
    void inviteByFacebook(const std::string& title, const std::string& message) override;
    /// Signs in only when the player asks for it.
    void connectGoogle(bool automatic) override;
    void loadQuest() override;

private:
    Preferences& preferences_;
};

class LoggedAnalytics : public AnalyticsShell {
public:
    void recordEvent(const AnalyticsEvent& event) override;
    void sendAppFlyerEvent(const std::string& name) override;
};
