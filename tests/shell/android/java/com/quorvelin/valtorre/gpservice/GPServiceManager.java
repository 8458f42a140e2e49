package com.quorvelin.valtorre.gpservice;

public class GPServiceManager {
    public static native void nativeConnectGPServiceSuccessCallback(String account);
    public static native void nativeConnectGPServiceFailCallback();
}
