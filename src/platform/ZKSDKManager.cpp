/*
 * Links the game to the publisher's account: it starts logins, sorts out their results, reports
 * the player, and turns account data into requests to the server. A login's result comes back
 * through `onLoginSuccess`, which prefers a living watcher and otherwise looks for a change of
 * account.
 */
#include "platform/ZKSDKManager.h"

#include "app/AccountManager.h"
#include "data/stores/PlayerStore.h"
#include "platform/PurchasePlatform.h"
#include "platform/Shell.h"
#include "protocol/User.h"
#include "util/StringUtil.h"

namespace {

// Both Midas requests carry these same fields. What only one of them has, such as `productId`, is
// filled in by the caller.
template <class Request>
Request midasRequest(const MidasAccount& account) {
    return {.openId = account.openId,
            .openKey = account.openKey,
            .pf = account.pf,
            .pfKey = account.pfKey,
            .appID = account.appID,
            .zoneId = account.zoneId,
            .mType = account.mType};
}

}  // namespace

void ZKSDKManager::loginZK() {
    leaveGameForShell();
    currentShell().publisher().login();
}

void ZKSDKManager::loginZKByPage() {
    leaveGameForShell();
    currentShell().publisher().loginByPage();
}

void ZKSDKManager::logoutZK() {
    currentShell().publisher().logOut();
}

void ZKSDKManager::watchLogin(const engine::Lifetime& lifetime, LoginWatcher watcher) {
    // There is room for one watcher: a new one replaces the last, even if that is still alive.
    loginWatch_ = lifetime.watch();
    loginWatcher_ = std::move(watcher);
}

void ZKSDKManager::onLoginSuccess(const std::string& account) {
    // A living watcher gets any account. Without one, the account already in use changes nothing,
    // and a different one marks that a logout is needed.
    if (loginWatch_.alive()) {
        // A copy, since the call may bring a new watcher.
        const LoginWatcher watcher = loginWatcher_;
        watcher(account);
    } else if (account != AccountManager::getInstance().getLoginInfo().zkAccount) {
        needLogout_ = true;
    }
}

void ZKSDKManager::summitUserData(PlayerReportKind kind) {
    const PlayerStore& data = playerStore();
    const std::string& serverId = AccountManager::getInstance().getLoginInfo().serverId;
    // The server goes out twice, as its text and as a number.
    currentShell().publisher().summitUserData({.kind = kind,
                                               .gold = data.user.money,
                                               .userId = data.user.uid,
                                               .nobility = data.user.nobility,
                                               .playerName = data.user.name,
                                               .serverNumber = StringUtil::toInt(serverId),
                                               .serverId = serverId,
                                               .gameUUID = data.gameUUID});
}

void ZKSDKManager::realGetMidasBalance(const MidasAccount& account) {
    sendRequest(midasRequest<VTProtocol::User::MidasBalanceRequest>(account));
}

void ZKSDKManager::realBuyProductWithMidasBalance(const MidasAccount& account, const std::string& productId) {
    auto payment = midasRequest<VTProtocol::User::MidasPayRequest>(account);
    payment.productId = productId;
    // Sent through `PurchasePlatform`, so that the answer reaches the shop's watchers and ends the
    // purchase under way.
    PurchasePlatform::getInstance().sendPayment(payment);
}
