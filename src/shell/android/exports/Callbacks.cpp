// What the Java shell tells the game and asks of it. Any thread may call these.

#include <functional>

#include "app/events/Login.h"
#include "platform/AppsFlyerPlatform.h"
#include "platform/HelpShiftUtil.h"
#include "platform/ShellCallbacks.h"
#include "shell/android/AndroidHost.h"
#include "shell/android/Jni.h"
#include "shell/android/exports/Export.h"

using namespace shellCallbacks;

namespace {

/// Copies Java's values now, and calls back with them on the main thread.
template <class Callback, class... JavaValues>
void post([[maybe_unused]] JNIEnv* env, Callback callback, JavaValues... values) {
    // Each value is converted here, on Java's thread, before the task is queued. `env` belongs to
    // this thread and the `jstring` references end with this native call, so a task that held them
    // would read dead handles on the main thread. The bound task holds C++ copies instead.
    AndroidHost::get().post(std::bind_front(callback, jni::fromJava(*env, values)...));
}

// Fills the account by position, so the order of `values` must be the order of the struct's
// fields. Six of the seven are texts, and swapping two of them would still compile.
template <class... JavaValues>
MidasAccount midasAccount(JNIEnv* env, JavaValues... values) {
    return {jni::fromJava(*env, values)...};
}

jstring answer(JNIEnv* env, std::string (*read)()) {
    // Only the question goes through the host; the `jstring` is made afterwards on the calling
    // thread. Its local reference then belongs to the Java call that is waiting, which is what JNI
    // needs of a returned object.
    return jni::toJava(*env, AndroidHost::get().query(read));
}

}  // namespace

// With no values the pack in `post` is empty and `env` goes unused, but the callback still waits
// its turn on the main thread.
VT_NATIVE(void, gcm_GcmManager_notifyGameRegister) {
    post(env, notifyGameRegister);
}

// A null `account` arrives as an empty text, because `fromJava` turns null into one. The same
// holds for each `jstring` that goes through `post`.
VT_NATIVE(void, ZKSDKManager_onLoginSuccess, jstring account) {
    post(env, onPublisherLogin, account);
}

VT_NATIVE(void, ZKSDKManager_onGetNickName, jstring nickName) {
    post(env, onGetNickName, nickName);
}

VT_NATIVE(void, ZKSDKManager_onSwitchAccount) {
    post(env, onSwitchAccount);
}

// Java finds this function by its symbol, so the spelling must match the Java method letter for
// letter. A change on one side alone ends in an `UnsatisfiedLinkError` at the first call.
VT_NATIVE(void, PurchaseUtil_nativeSetLoadedPruductInfo, jstring json) {
    post(env, setLoadedProductInfo, json);
}

// Both values are texts, so their order here is all that tells the callback which is the
// signature.
VT_NATIVE(void, PurchaseUtil_verifyPurchase, jstring signedData, jstring signature) {
    post(env, verifyPurchase, signedData, signature);
}

VT_NATIVE(void, gpservice_GPServiceManager_nativeConnectGPServiceSuccessCallback, jstring account) {
    post(env, onGoogleConnected, account);
}

VT_NATIVE(void, gpservice_GPServiceManager_nativeConnectGPServiceFailCallback) {
    post(env, onGoogleConnectFailed);
}

VT_NATIVE(void, gpservice_GPQuestsManager_nativeLoadQuestComplete, jstring json) {
    post(env, onQuestsLoaded, json);
}

VT_NATIVE(void, EditTextManagerUtil_nativeReturnString, jstring text, jint height) {
    post(env, onEditTextChanged, text, height);
}

VT_NATIVE(void, EditTextManagerUtil_nativeForceHideEditTextFromJava) {
    post(env, onEditBoxClosed);
}

VT_NATIVE(void, engine_Helper_nativeEditTextDialogDidHide) {
    post(env, onEditTextDialogHidden);
}

VT_NATIVE(void, Valtorre_showExplainationDialog) {
    post(env, showExplainationDialog);
}

// The whole array is copied into a vector of strings before this returns; a null array becomes an
// empty list.
VT_NATIVE(void, FileUtil_onScanCompleteCallback, jobjectArray paths) {
    post(env, onScanComplete, paths);
}

VT_NATIVE(void, ZKSDKManager_realGetMidasBalance, jstring openId, jstring openKey, jstring pf, jstring pfKey,
          jstring appId, jstring zoneId, jint type) {
    // The account is converted first and bound as the leading argument, so `post` has no Java
    // value left to convert. The bound callable owns its copy, which outlives this function.
    const MidasAccount account = midasAccount(env, openId, openKey, pf, pfKey, appId, zoneId, type);
    post(env, std::bind_front(getMidasBalance, account));
}

VT_NATIVE(void, ZKSDKManager_realBuyProductWithMidasBalance, jstring openId, jstring openKey, jstring pf, jstring pfKey,
          jstring appId, jstring zoneId, jint type, jstring productId) {
    const MidasAccount account = midasAccount(env, openId, openKey, pf, pfKey, appId, zoneId, type);
    // `productId` is still a Java value, so `post` converts it and puts it behind what is bound:
    // the main thread runs `buyProductWithMidasBalance(account, productId)`.
    post(env, std::bind_front(buyProductWithMidasBalance, account), productId);
}

VT_NATIVE(void, facebook_FacebookManager_nativeConnectFacebookSuccessCallback, jint kind, jstring account,
          jstring token) {
    // The number is taken as the enum's value, so Java's constants and `FacebookConnectKind` must
    // be renumbered together. Being bound first, it comes before the texts:
    // `onFacebookConnected(kind, account, token)`.
    post(env, std::bind_front(onFacebookConnected, static_cast<FacebookConnectKind>(kind)), account, token);
}

VT_NATIVE(void, facebook_FacebookManager_nativeConnectFacebookFailCallback, jint kind) {
    post(env, std::bind_front(onFacebookConnectFailed, static_cast<FacebookConnectKind>(kind)));
}

// Questions about the player, which are answered at once

VT_NATIVE(jstring, AppsFlyerUtil_getUUID) {
    return answer(env, AppsFlyerPlatform::getUUID);
}

VT_NATIVE(jstring, HelpShiftUtil_getUUID) {
    return answer(env, HelpShiftUtil::getUUID);
}

VT_NATIVE(jstring, HelpShiftUtil_getServerID) {
    return answer(env, HelpShiftUtil::getServerID);
}

VT_NATIVE(jstring, HelpShiftUtil_getUserName) {
    return answer(env, HelpShiftUtil::getUserName);
}

VT_NATIVE(jstring, HelpShiftUtil_getNobility) {
    return answer(env, HelpShiftUtil::getNobility);
}

VT_NATIVE(jstring, HelpShiftUtil_getBindEmail) {
    return answer(env, HelpShiftUtil::getBindEmail);
}

// A number crosses JNI by value, so this needs neither `answer` nor `env`.
VT_NATIVE(jint, HelpShiftUtil_getPayGold) {
    return AndroidHost::get().query(HelpShiftUtil::getPayGold);
}

VT_NATIVE(jboolean, HelpShiftUtil_isBindEmail) {
    return AndroidHost::get().query(HelpShiftUtil::isBindEmail);
}

VT_NATIVE(jboolean, HelpShiftUtil_isBindFacebook) {
    return AndroidHost::get().query(HelpShiftUtil::isBindFacebook);
}
