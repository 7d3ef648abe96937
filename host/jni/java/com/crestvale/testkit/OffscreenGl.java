package com.crestvale.testkit;

/** An offscreen GL ES 2.0 context current on the calling thread (Mesa's surfaceless EGL), for hosts without a window. */
public final class OffscreenGl {
    static {
        System.loadLibrary("maternity_testkit");
    }

    private OffscreenGl() {}

    /** Replaces any earlier context; false when none can be made. */
    public static native boolean create(int widthPx, int heightPx);

    /** The framebuffer as PNG. */
    public static native boolean savePng(String path);

    /** Ends a frame as a window's buffer swap would: the host's part after each drawing native. */
    public static native void present();

    public static native void destroy();

    /** Bytes taken from malloc and not given back, for leak checks over long runs. */
    public static native long nativeHeapBytes();
}
