#pragma once

#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "platform/shell/MidasAccount.h"
#include "platform/shell/PublisherShell.h"
#include "util/Singleton.h"

/// The game's side of the ZK publisher's accounts, and of payments from an account's Midas balance.
class ZKSDKManager : public Singleton<ZKSDKManager> {
public:
    using LoginWatcher = std::function<void(const std::string& account)>;

    std::string platformNickName;
    /// Negative until the server has told it.
    int midasBalance = -1;

    void loginZK();
    void loginZKByPage();
    void logoutZK();
    /// For the welcome dialog, with its `stageLifetime()`. Without a watcher, a login to another account than the
    /// one being played logs the player out.
    void watchLogin(const engine::Lifetime& lifetime, LoginWatcher watcher);
    void onLoginSuccess(const std::string& account);
    void onSwitchAccount() { needLogout_ = true; }
    /// True once after the account has changed.
    bool isNeedLogout() { return std::exchange(needLogout_, false); }

    void summitUserData(PlayerReportKind kind);

    void realGetMidasBalance(const MidasAccount& account);
    void realBuyProductWithMidasBalance(const MidasAccount& account, const std::string& productId);
    // Only the shell can start a Midas payment or top-up.
    void tryToBuyProductWithMidasBalance(const std::string& /*productId*/) {}
    void tryToBuyTopupMidasBalance(const std::string& /*serverId*/, int /*amount*/, const std::string& /*productId*/) {}

private:
    engine::Lifetime::Watch loginWatch_;
    LoginWatcher loginWatcher_;
    bool needLogout_ = false;
};
