package com.crestvale.maternity;

import com.crestvale.host.CallRecord;

/** Stand-in for the analytics class: tracker set-up and screen views, recorded. */
public final class Analytics {
    private static final String CLASS = "com/crestvale/maternity/Analytics";

    private Analytics() {}

    public static void setTrackerWithTrackingId(String id) {
        CallRecord.JAVA.add(CLASS, "setTrackerWithTrackingId", "(Ljava/lang/String;)V", id);
    }

    public static void sendScreen(String name) {
        CallRecord.JAVA.add(CLASS, "sendScreen", "(Ljava/lang/String;)V", name);
    }
}
