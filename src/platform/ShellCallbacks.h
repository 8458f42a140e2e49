#pragma once

#include <string>
#include <vector>

#include "platform/shell/MidasAccount.h"

enum class FacebookConnectKind;

/// All that a shell tells the game. It calls these on the main thread, and never from inside a call of the game.
/// What it may ask about the player is in `HelpShiftUtil` and `AppsFlyerPlatform`.
namespace shellCallbacks {

/// The shell has stored a new push registration id.
void notifyGameRegister();

// The publisher
void onPublisherLogin(const std::string& account);
void onGetNickName(const std::string& nickName);
void onSwitchAccount();
void getMidasBalance(const MidasAccount& account);
void buyProductWithMidasBalance(const MidasAccount& account, const std::string& productId);

// The store
/// `{"priceList": [{"productKey": ..., "price": ...}]}`
void setLoadedProductInfo(const std::string& json);
/// `signedData` is a JSON object with a "productId".
void verifyPurchase(const std::string& signedData, const std::string& signature);

// Google Play and Facebook
void onGoogleConnected(const std::string& account);
void onGoogleConnectFailed();
/// `{"questList": [...]}` of `MemGPQuestItem`
void onQuestsLoaded(const std::string& json);
void onFacebookConnected(FacebookConnectKind kind, const std::string& account, const std::string& token);
void onFacebookConnectFailed(FacebookConnectKind kind);

// The edit box
void onEditTextChanged(const std::string& text, int heightInPixels);
void onEditBoxClosed();
/// The keyboard of the engine's own text fields has gone.
void onEditTextDialogHidden();

void showExplainationDialog();
/// The pictures that a scan of the package has found.
void onScanComplete(const std::vector<std::string>& paths);

}  // namespace shellCallbacks
