package com.quorvelin.valtorre.storage;

import harness.Calls;
import java.util.HashMap;
import java.util.Map;

/** Reading a value as another type throws, as it does on a device. */
public class SharedPrefUtil {
    private static final Map<String, Object> values = new HashMap<>();

    public static int getInt(String key, int fallback) { return (int) values.getOrDefault(key, fallback); }
    public static void setInt(String key, int value) { values.put(key, value); }
    public static float getFloat(String key, float fallback) { return (float) values.getOrDefault(key, fallback); }
    public static void setFloat(String key, float value) { values.put(key, value); }
    public static boolean getBoolean(String key, boolean fallback) { return (boolean) values.getOrDefault(key, fallback); }
    public static void setBoolean(String key, boolean value) { values.put(key, value); }
    public static String getString(String key, String fallback) { return (String) values.getOrDefault(key, fallback); }
    public static void setString(String key, String value) { values.put(key, value); }

    public static String getSecureString(String secret, String key, String fallback) {
        return getString(secret + "/" + key, fallback);
    }
    public static void setSecureString(String secret, String key, String value) {
        setString(secret + "/" + key, value);
    }

    public static void backupToSdCard() { Calls.record(); }
    public static void recoverFromSdCard() { Calls.record(); }
    public static boolean isBackupFileExists() { return true; }
}
