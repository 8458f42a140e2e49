package com.quorvelin.valtorre;

import harness.Calls;

public class SupportUtil {
    public static void openMarketLink() { Calls.record(); }
    public static void openForum() { Calls.record(); }
    public static void openLinkInBrowser(String link) { Calls.record(link); }
    public static String getPackageName() { return "com.quorvelin.valtorre"; }
    public static String getPackageChannel() { return "ZK"; }
    public static String getVersionName() { return "1.2.3"; }
    public static boolean isApplicationInstalled(String name) {
        Calls.record(name);
        return true;
    }
}
