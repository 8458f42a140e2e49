/*
 * Passes what the shell reports on to the part of the game that deals with it, and keeps no state
 * of its own. Store results go to `PurchasePlatform` and the publisher's answers to
 * `ZKSDKManager`, while Facebook results and the closing of the keyboard become events for whoever
 * listens. The functions return nothing, so the shell does not learn from them what became of its
 * report.
 */
#include "platform/ShellCallbacks.h"

#include "app/assets/UITexMemoryManager.h"
#include "app/events/App.h"
#include "app/events/LogicMessageController.h"
#include "app/events/Login.h"
#include "platform/EditTextManager.h"
#include "platform/GCMManager.h"
#include "platform/GPQuestManager.h"
#include "platform/GPServiceManager.h"
#include "platform/PurchasePlatform.h"
#include "platform/ZKSDKManager.h"
#include "routes/Login.h"

namespace shellCallbacks {

void notifyGameRegister() {
    GCMManager::getInstance().setNeedCheckRegister(true);
}

// Goes to the login watcher if one is alive; otherwise the account is compared with the one in
// use.
void onPublisherLogin(const std::string& account) {
    ZKSDKManager::getInstance().onLoginSuccess(account);
}

void onGetNickName(const std::string& nickName) {
    ZKSDKManager::getInstance().platformNickName = nickName;
}

void onSwitchAccount() {
    ZKSDKManager::getInstance().onSwitchAccount();
}

// What arrives is the account's data and not a balance: the manager sends it to the server in a
// balance request.
void getMidasBalance(const MidasAccount& account) {
    ZKSDKManager::getInstance().realGetMidasBalance(account);
}

// Ends in `PurchasePlatform::sendPayment`, so the shop's watchers hear the outcome.
void buyProductWithMidasBalance(const MidasAccount& account, const std::string& productId) {
    ZKSDKManager::getInstance().realBuyProductWithMidasBalance(account, productId);
}

void setLoadedProductInfo(const std::string& json) {
    PurchasePlatform::getInstance().setProductPriceInfo(json);
}

// May come before the login is complete; the result is then stored and held.
void verifyPurchase(const std::string& signedData, const std::string& signature) {
    PurchasePlatform::getInstance().verifyPurchase(signedData, signature);
}

void onGoogleConnected(const std::string& account) {
    GPServiceManager::getInstance().onConnectSuccess(account);
}

void onGoogleConnectFailed() {
    GPServiceManager::getInstance().onConnectFail();
}

void onQuestsLoaded(const std::string& json) {
    // An empty text leaves the quests as they are.
    if (!json.empty()) GPQuestManager::getInstance().setGPQuest(json);
}

void onFacebookConnected(FacebookConnectKind kind, const std::string& account, const std::string& token) {
    trigger<LogicTriggerEvent::FacebookConnected>(kind, account, token);
}

void onFacebookConnectFailed(FacebookConnectKind kind) {
    trigger<LogicTriggerEvent::FacebookConnectFailed>(kind);
}

void onEditTextChanged(const std::string& text, int heightInPixels) {
    EditTextManager::getInstance().setNativeString(text, heightInPixels);
}

void onEditBoxClosed() {
    EditTextManager::getInstance().onClosedByShell();
}

void onEditTextDialogHidden() {
    trigger<LogicTriggerEvent::TextInputClosed>();
}

void showExplainationDialog() {
    routes::showExplainAccountDialog();
}

void onScanComplete(const std::vector<std::string>& paths) {
    UITexMemoryManager::getInstance().onScanUIImageComplete(paths);
}

}  // namespace shellCallbacks
