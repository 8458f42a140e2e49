package com.quorvelin.valtorre.engine;

public class Helper {
    public static String getCurrentLanguage() { return "en"; }
    public static String getCurrentCountry() { return "GB"; }

    public static native void nativeEditTextDialogDidHide();
}
