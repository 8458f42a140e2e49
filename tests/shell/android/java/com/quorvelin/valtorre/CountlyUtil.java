package com.quorvelin.valtorre;

import harness.Calls;

public class CountlyUtil {
    public static void recordEvent(String name, int count) { Calls.record(name, count); }
    public static void recordEvent(String name, int count, float sum) { Calls.record(name, count, sum); }
    public static void recordEvent(String name, String key, String value, int count) {
        Calls.record(name, key, value, count);
    }
    public static void recordEvent(String name, String key, String value, int count, float sum) {
        Calls.record(name, key, value, count, sum);
    }
}
