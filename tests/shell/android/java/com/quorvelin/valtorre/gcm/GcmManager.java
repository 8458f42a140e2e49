package com.quorvelin.valtorre.gcm;

public class GcmManager {
    public static native void notifyGameRegister();
}
