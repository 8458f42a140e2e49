package com.quorvelin.valtorre;

public class FileUtil {
    public static native void onScanCompleteCallback(String[] paths);
}
