package com.crestvale.host;

import com.crestvale.engine.EngineActivity;
import com.crestvale.engine.EngineNative;
import com.crestvale.maternity.MaternityActivity;
import com.crestvale.testkit.OffscreenGl;

/**
 * Calls every native with what a careless host might pass: before the launch, nulls, arrays of different lengths,
 * sizes and steps that make no sense. Each is to be logged and ignored; the game then goes on. Exit status 0 when the
 * answers of nativeKeyDown are right and the process is still there, 1 otherwise.
 * The device reports no language (a null code), which the launch takes as an empty one.
 * usage: MalformedCalls SETTINGS_FILE CALLS_FILE
 */
public final class MalformedCalls {
    private MalformedCalls() {}

    private static boolean ok = true;

    private static void expect(boolean condition, String what) {
        if (!condition) {
            System.err.println("MalformedCalls: " + what);
            ok = false;
        }
    }

    public static void main(String[] args) throws java.io.IOException {
        CallRecord.JAVA.open(args[1]);
        EngineActivity.deviceLanguage = null;
        System.loadLibrary("maternity");
        expect(OffscreenGl.create(192, 256), "no offscreen GL context");

        // Before the launch.
        EngineNative.nativeRender();
        EngineNative.nativeStep(1.0 / 60);
        EngineNative.nativeTouchesBegin(0, 10, 10);
        EngineNative.nativeOnPause();
        MaternityActivity.ScaleMyView("90");
        expect(!EngineNative.nativeKeyDown(4), "the back key handled before the launch");

        EngineNative.nativeConfigure(null, args[0]);
        EngineNative.nativeInit(0, 256);
        EngineNative.nativeInit(192, 256);
        EngineNative.nativeConfigure("/nowhere", null);

        EngineNative.nativeTouchesMove(null, null, null);
        EngineNative.nativeTouchesMove(new int[] {0, 1}, new float[] {1}, new float[] {1, 2});
        EngineNative.nativeTouchesCancel(new int[] {0}, null, new float[] {1});
        EngineNative.nativeTouchesBegin(0, Float.NaN, 10);
        EngineNative.nativeTouchesEnd(0, Float.POSITIVE_INFINITY, 10);
        EngineNative.nativeStep(Double.NaN);
        EngineNative.nativeStep(-1);
        EngineNative.nativeStep(1e9);
        MaternityActivity.ScaleMyView(null);
        expect(!EngineNative.nativeKeyDown(82), "a key other than back handled");

        // The game goes on: the splash hands over to the title at 2 s.
        for (int i = 0; i < 150; ++i) {
            EngineNative.nativeStep(1.0 / 60);
            OffscreenGl.present();
        }
        expect(EngineNative.nativeKeyDown(4), "the back key not handled once the game runs");
        OffscreenGl.destroy();
        CallRecord.JAVA.close();
        System.exit(ok ? 0 : 1);
    }
}
