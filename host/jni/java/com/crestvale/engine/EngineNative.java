package com.crestvale.engine;

/**
 * The game's native library: static natives, run on the calling thread (the GL thread). The drawing natives draw into
 * the context current on that thread; presenting the frame afterwards is the host's (GLSurfaceView swaps after
 * onDrawFrame).
 */
public final class EngineNative {
    private EngineNative() {}

    /** Before the first nativeInit; a null keeps the default (the pack beside the library, the per-user settings). */
    public static native void nativeConfigure(String assetRoot, String settingsFile);

    /** A GL context is current with a surface of that size: the first call launches, later ones restore. */
    public static native void nativeInit(int widthPx, int heightPx);

    /** One frame by the monotonic clock since the previous call. */
    public static native void nativeRender();

    /** Advances the game by exactly that many seconds of 1/60 s frames and draws. */
    public static native void nativeStep(double seconds);

    /** View pixels, origin top left. */
    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** 4 is the back key; true when handled. */
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
