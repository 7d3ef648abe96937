package com.crestvale.maternity;

import com.crestvale.host.CallRecord;

/** An analytics class of an older app: it lacks sendScreen. */
public final class Analytics {
    private Analytics() {}

    public static void setTrackerWithTrackingId(String id) {
        CallRecord.JAVA.add("com/crestvale/maternity/Analytics", "setTrackerWithTrackingId", "(Ljava/lang/String;)V", id);
    }
}
