package com.crestvale.maternity;

import com.crestvale.engine.EngineActivity;
import com.crestvale.host.CallRecord;

/** Stand-in for the game's activity: the bridge class, with its natives and the promotion methods, recorded. */
public class MaternityActivity extends EngineActivity {
    private static final String CLASS = "com/crestvale/maternity/MaternityActivity";
    private static final String GETTER = "()Lcom/crestvale/maternity/MaternityActivity;";
    private static final MaternityActivity INSTANCE = new MaternityActivity();

    public static native void ScaleMyView(String percent);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();

    private static MaternityActivity got(String method) {
        CallRecord.JAVA.add(CLASS, method, GETTER);
        return INSTANCE;
    }

    public static MaternityActivity getInstance() {
        return got("getInstance");
    }

    public static MaternityActivity showMore() {
        return got("showMore");
    }

    public static MaternityActivity hideMore() {
        return got("hideMore");
    }

    public static MaternityActivity mainScreenTrue() {
        return got("mainScreenTrue");
    }

    public static MaternityActivity mainScreenFalse() {
        return got("mainScreenFalse");
    }

    public static void call_multilang(String language) {
        CallRecord.JAVA.add(CLASS, "call_multilang", "(Ljava/lang/String;)V", language);
    }
}
