package com.quorvelin.valtorre;

import harness.Calls;

public class AppsFlyerUtil {
    public static void sendAppFlyerEvent(String name) { Calls.record(name); }
    public static void onSaveNativeUUID(String passport) { Calls.record(passport); }

    public static native String getUUID();
}
