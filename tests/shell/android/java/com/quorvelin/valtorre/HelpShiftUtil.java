package com.quorvelin.valtorre;

import harness.Calls;

public class HelpShiftUtil {
    public static void showConversation(String topic) { Calls.record(topic); }

    public static native String getUUID();
    public static native String getServerID();
    public static native String getUserName();
    public static native String getNobility();
    public static native String getBindEmail();
    public static native int getPayGold();
    public static native boolean isBindEmail();
    public static native boolean isBindFacebook();
}
