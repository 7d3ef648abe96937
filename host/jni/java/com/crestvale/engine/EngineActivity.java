package com.crestvale.engine;

import com.crestvale.host.CallRecord;

/** Stand-in for the engine's activity base class: the static methods the native side calls, recorded. */
public class EngineActivity {
    /** The platform's two-letter language code, as the device reports it. */
    public static String deviceLanguage = "en";

    public static String getDeviceLanguage() {
        CallRecord.JAVA.add("com/crestvale/engine/EngineActivity", "getDeviceLanguage", "()Ljava/lang/String;");
        return deviceLanguage;
    }

    public static void showInterstitialAd() {
        CallRecord.JAVA.add("com/crestvale/engine/EngineActivity", "showInterstitialAd", "()V");
    }

    public static void showMessageBox(String title, String text) {
        CallRecord.JAVA.add("com/crestvale/engine/EngineActivity", "showMessageBox",
                "(Ljava/lang/String;Ljava/lang/String;)V", title, text);
    }
}
