package com.quorvelin.valtorre;

import harness.Calls;

public class PurchaseUtil {
    public static void setNeedLoadProductKeys(String keys) { Calls.record(keys); }
    public static boolean startPurchase(String key) {
        Calls.record(key);
        return true;
    }
    public static void consumePurchase(String signedData) { Calls.record(signedData); }
    public static void verifyPurchaseSuccess(float price) { Calls.record(price); }
    public static String getExtraValue(String text) {
        Calls.record(text);
        return "<" + text + ">";
    }

    public static native void nativeSetLoadedPruductInfo(String json);
    public static native void verifyPurchase(String signedData, String signature);
}
