package com.quorvelin.valtorre;

public class TimeUtil {
    public static long getTimeZoneRawOffset() { return -5_000_000_000L; }
}
