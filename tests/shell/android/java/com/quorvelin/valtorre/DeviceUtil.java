package com.quorvelin.valtorre;

public class DeviceUtil {
    public static int getDpi() { return 420; }
    public static boolean isNetworkAvailable() { return true; }
    public static String getModel() { return "Slate"; }
    public static String getOS() { return "14"; }
    public static String getCountry() { return "NZ"; }
}
