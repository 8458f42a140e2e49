package com.quorvelin.valtorre;

import harness.Calls;

public class ZKSDKManager {
    public static void login() { Calls.record(); }
    public static void loginByPage() { Calls.record(); }
    public static void logOut() { Calls.record(); }
    public static void summitUserData(int kind, int gold, int userId, int nobility, String name, int serverNumber,
            String serverId, String uuid, String extra) {
        Calls.record(kind, gold, userId, nobility, name, serverNumber, serverId, uuid, extra);
    }
    public static void startPurchase(int userId, int nobility, int price, String name, String serverId, String key,
            String pack, String description, String keyAgain) {
        Calls.record(userId, nobility, price, name, serverId, key, pack, description, keyAgain);
    }

    public static native void onLoginSuccess(String account);
    public static native void onGetNickName(String nickName);
    public static native void onSwitchAccount();
    public static native void realGetMidasBalance(String openId, String openKey, String pf, String pfKey, String appId,
            String zoneId, int type);
    public static native void realBuyProductWithMidasBalance(String openId, String openKey, String pf, String pfKey,
            String appId, String zoneId, int type, String productId);
}
