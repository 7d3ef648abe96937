package com.crestvale.host;

import com.crestvale.engine.EngineNative;
import com.crestvale.maternity.MaternityActivity;
import com.crestvale.testkit.OffscreenGl;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.Random;

/**
 * Calls the natives in a random order with random arguments, as a broken or hostile host might: odd surface sizes, NaN
 * and huge coordinates, touch storms, pause and resume storms, context-loss storms, the bridge natives with odd texts.
 * The same seed gives the same calls (nativeRender aside, which reads the monotonic clock). Every so many calls the
 * game is brought back to its title and the native heap measured there; at the end the game must still step, take
 * the back key and a tap on the play button, and the heap's floor must not have grown.
 * Exit status 0 when all holds, 1 otherwise; the figures go to standard output.
 * usage: NativeMonkey --settings FILE --calls FILE [--seed N] [--events N | --minutes M]
 */
public final class NativeMonkey {
    private static final double FRAME = 1.0 / 60.0;
    private static final int WIDTH = 96;
    private static final int HEIGHT = 128;
    private static final int BACK = 4;
    private static final int EVENTS_PER_CHECKPOINT = 2000;
    // Growth of the floor taken for a leak: far above what one scene's pictures move it by.
    private static final long MOST_FLOOR_GROWTH = 1L << 20;

    private static final String[] ODD_TEXTS = {
        null, "", "90", "100", "0", "-5", "250", "1e39", "-0", "NaN", "inf", " 90", "90%", "9O", "\u0669\u0660",
        "\uD83D\uDE00", "\uD800", "\u0000", "12\u000034", "0x5A", "+80", "80.5", "99999999999999999999",
    };

    private final Random random;
    private final String callsFile;
    private int width = WIDTH;
    private int height = HEIGHT;
    private long events;
    private double played;  // seconds of game time stepped
    private final long[] floors = new long[2];  // lowest heap at a checkpoint: first half, second half
    private final long[] residentKb = {-1, -1};  // the process's resident set at the first and the last checkpoint

    private NativeMonkey(long seed, String callsFile) {
        this.random = new Random(seed);
        this.callsFile = callsFile;
    }

    public static void main(String[] args) throws IOException {
        long seed = 1;
        long wanted = 10000;
        double minutes = 0;
        String settings = null;
        String calls = null;
        for (int i = 0; i + 1 < args.length; i += 2) {
            switch (args[i]) {
            case "--seed": seed = Long.parseLong(args[i + 1]); break;
            case "--events": wanted = Long.parseLong(args[i + 1]); break;
            case "--minutes": minutes = Double.parseDouble(args[i + 1]); break;
            case "--settings": settings = args[i + 1]; break;
            case "--calls": calls = args[i + 1]; break;
            default: usage("unknown option " + args[i]);
            }
        }
        if (args.length % 2 != 0 || settings == null || calls == null) usage("--settings and --calls are needed");
        System.loadLibrary("maternity");
        NativeMonkey monkey = new NativeMonkey(seed, calls);
        int status = monkey.run(settings, wanted, (long) (minutes * 60e9)) ? 0 : 1;
        OffscreenGl.destroy();
        System.exit(status);
    }

    private static void usage(String why) {
        System.err.println("NativeMonkey: " + why);
        System.err.println("usage: NativeMonkey --settings FILE --calls FILE [--seed N] [--events N | --minutes M]");
        System.exit(2);
    }

    private boolean run(String settings, long wanted, long nanos) throws IOException {
        if (!OffscreenGl.create(width, height)) return fail("no offscreen GL context");
        EngineNative.nativeConfigure(null, settings);
        EngineNative.nativeInit(width, height);
        floors[0] = floors[1] = Long.MAX_VALUE;
        final long start = System.nanoTime();
        long checkpoint = 0;
        while (nanos > 0 ? System.nanoTime() - start < nanos : events < wanted) {
            for (int i = 0; i < EVENTS_PER_CHECKPOINT; ++i) oneEvent();
            long heap = atTitle();
            residentKb[checkpoint == 0 ? 0 : 1] = residentKb();
            // The first checkpoint fills the pools that live as long as the process.
            if (checkpoint > 0) {
                boolean secondHalf = nanos > 0 ? System.nanoTime() - start >= nanos / 2 : events * 2 > wanted;
                floors[secondHalf ? 1 : 0] = Math.min(floors[secondHalf ? 1 : 0], heap);
            }
            ++checkpoint;
        }
        boolean ok = finalCheck();
        Runtime r = Runtime.getRuntime();
        System.gc();
        System.out.printf("native monkey: %d events, %d checkpoints, %.0f s of game time in %.1f s;"
                        + " native heap floor %d then %d bytes; Java heap %d bytes; resident %d then %d kB%n",
                events, checkpoint, played, (System.nanoTime() - start) / 1e9, floors[0], floors[1],
                r.totalMemory() - r.freeMemory(), residentKb[0], residentKb[1]);
        if (floors[0] != Long.MAX_VALUE && floors[1] != Long.MAX_VALUE && floors[1] - floors[0] > MOST_FLOOR_GROWTH) {
            ok = fail("the native heap's floor grew by " + (floors[1] - floors[0]) + " bytes");
        }
        return ok;
    }

    private static long residentKb() {
        try {
            for (String line : Files.readAllLines(Paths.get("/proc/self/status"))) {
                if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
            }
        } catch (IOException e) {
            return -1;
        }
        return -1;
    }

    // One random call, or one storm of them.
    private void oneEvent() {
        ++events;
        int kind = random.nextInt(100);
        if (kind < 30) step(stepLength());
        else if (kind < 32) EngineNative.nativeRender();
        else if (kind < 45) EngineNative.nativeTouchesBegin(touchId(), coordinate(width), coordinate(height));
        else if (kind < 55) EngineNative.nativeTouchesMove(ids(), coordinates(width), coordinates(height));
        else if (kind < 65) EngineNative.nativeTouchesEnd(touchId(), coordinate(width), coordinate(height));
        else if (kind < 68) EngineNative.nativeTouchesCancel(ids(), coordinates(width), coordinates(height));
        else if (kind < 72) touchStorm();
        else if (kind < 78) EngineNative.nativeKeyDown(random.nextInt(10) < 8 ? BACK : random.nextInt());
        else if (kind < 83) lifecycleStorm();
        else if (kind < 85) contextLossStorm();
        else if (kind < 87) EngineNative.nativeInit(odd(width), odd(height));
        else if (kind < 95) bridgeNative();
        else if (kind < 96) EngineNative.nativeConfigure(oddText(), oddText());
        else step(FRAME);
    }

    private void step(double seconds) {
        EngineNative.nativeStep(seconds);
        OffscreenGl.present();
        if (Double.isFinite(seconds) && seconds >= 0 && seconds <= 60) played += seconds;
    }

    private double stepLength() {
        switch (random.nextInt(12)) {
        case 0: return 0;
        case 1: return Double.NaN;
        case 2: return random.nextBoolean() ? Double.POSITIVE_INFINITY : -1;
        case 3: return random.nextBoolean() ? 1e9 : Double.MIN_VALUE;
        case 4: return random.nextDouble() / 4;
        default: return FRAME;
        }
    }

    private int touchId() {
        switch (random.nextInt(20)) {
        case 0: return random.nextInt();
        case 1: return random.nextBoolean() ? Integer.MIN_VALUE : Integer.MAX_VALUE;
        case 2: return -1;
        default: return random.nextInt(10);
        }
    }

    private float coordinate(int extent) {
        switch (random.nextInt(16)) {
        case 0: return Float.NaN;
        case 1: return random.nextBoolean() ? Float.POSITIVE_INFINITY : Float.NEGATIVE_INFINITY;
        case 2: return random.nextBoolean() ? Float.MAX_VALUE : -Float.MAX_VALUE;
        case 3: return (float) ((random.nextDouble() - 0.5) * 2e9);
        case 4: return random.nextBoolean() ? -0.0f : Float.MIN_VALUE;
        default: return random.nextFloat() * extent;
        }
    }

    // Arrays of up to 12 touches, now and then thousands, a null or one of another length.
    private int arrayLength() {
        return random.nextInt(50) == 0 ? 5000 : random.nextInt(13);
    }

    private int[] ids() {
        if (random.nextInt(30) == 0) return null;
        int[] a = new int[arrayLength()];
        for (int i = 0; i < a.length; ++i) a[i] = touchId();
        return a;
    }

    private float[] coordinates(int extent) {
        if (random.nextInt(30) == 0) return null;
        float[] a = new float[arrayLength()];
        for (int i = 0; i < a.length; ++i) a[i] = coordinate(extent);
        return a;
    }

    // Many fingers down, moved and lifted within one frame or a few.
    private void touchStorm() {
        int fingers = 1 + random.nextInt(10);
        int[] ids = new int[fingers];
        float[] xs = new float[fingers];
        float[] ys = new float[fingers];
        for (int i = 0; i < fingers; ++i) {
            ids[i] = i;
            xs[i] = random.nextFloat() * width;
            ys[i] = random.nextFloat() * height;
            EngineNative.nativeTouchesBegin(ids[i], xs[i], ys[i]);
        }
        for (int moves = random.nextInt(30); moves > 0; --moves) {
            for (int i = 0; i < fingers; ++i) {
                xs[i] += (random.nextFloat() - 0.5f) * 20;
                ys[i] += (random.nextFloat() - 0.5f) * 20;
            }
            EngineNative.nativeTouchesMove(ids, xs, ys);
            if (random.nextBoolean()) step(FRAME);
        }
        for (int i = 0; i < fingers; ++i) {
            if (random.nextInt(8) == 0) continue;  // a finger left down
            EngineNative.nativeTouchesEnd(ids[i], xs[i], ys[i]);
        }
    }

    private void lifecycleStorm() {
        for (int n = 1 + random.nextInt(20); n > 0; --n) {
            if (random.nextBoolean()) EngineNative.nativeOnPause();
            else EngineNative.nativeOnResume();
            if (random.nextInt(4) == 0) step(FRAME);
        }
    }

    // The context lost and made again, up to three times over, now and then at another odd size; each time every
    // picture is uploaded again, the costliest call of all.
    private void contextLossStorm() {
        for (int n = 1 + random.nextInt(3); n > 0; --n) {
            OffscreenGl.destroy();
            if (random.nextInt(3) == 0) {
                width = 1 + random.nextInt(256);
                height = 1 + random.nextInt(256);
            }
            if (!OffscreenGl.create(width, height)) throw new IllegalStateException("no offscreen GL context");
            EngineNative.nativeInit(width, height);
            if (random.nextBoolean()) step(FRAME);
        }
    }

    private int odd(int usual) {
        switch (random.nextInt(6)) {
        case 0: return 0;
        case 1: return -1 - random.nextInt(1000);
        case 2: return Integer.MAX_VALUE;
        case 3: return 1;
        case 4: return 100000;
        default: return usual;
        }
    }

    private String oddText() {
        if (random.nextInt(10) == 0) {
            StringBuilder s = new StringBuilder();
            for (int n = random.nextInt(600); n > 0; --n) s.append((char) random.nextInt(0x10000));
            return s.toString();
        }
        return ODD_TEXTS[random.nextInt(ODD_TEXTS.length)];
    }

    private void bridgeNative() {
        switch (random.nextInt(5)) {
        case 0:
        case 1: MaternityActivity.ScaleMyView(oddText()); break;
        case 2: MaternityActivity.isAdColonyAdAvailable(); break;
        case 3: MaternityActivity.AdColonyVideoShown(); break;
        default: MaternityActivity.saveShareCallback(); break;
        }
    }

    private void frames(double seconds) {
        for (long n = Math.round(seconds * 60); n > 0; --n) step(FRAME);
    }

    private void endEveryTouch() {
        int[] ids = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, Integer.MIN_VALUE, Integer.MAX_VALUE};
        EngineNative.nativeTouchesCancel(ids, new float[ids.length], new float[ids.length]);
    }

    // Back to the title from wherever the game is, at the usual size, unsqueezed and running; its native heap there.
    private long atTitle() {
        EngineNative.nativeOnResume();
        if (width != WIDTH || height != HEIGHT) {
            OffscreenGl.destroy();
            width = WIDTH;
            height = HEIGHT;
            if (!OffscreenGl.create(width, height)) throw new IllegalStateException("no offscreen GL context");
        }
        EngineNative.nativeInit(width, height);
        endEveryTouch();
        MaternityActivity.ScaleMyView("99");  // a scale of exactly 1
        // A zoom view, its phase, the phase selection, the mother selection, an overlay: five steps at most.
        for (int i = 0; i < 6; ++i) {
            EngineNative.nativeKeyDown(BACK);
            frames(0.5);
        }
        frames(6);  // the title's play button arrives
        return OffscreenGl.nativeHeapBytes();
    }

    private boolean finalCheck() throws IOException {
        atTitle();
        if (!EngineNative.nativeKeyDown(BACK)) return fail("the back key is not handled after the calls");
        CallRecord.JAVA.open(callsFile);
        float x = (float) (493 * width / 768.0);
        float y = (float) ((1024 - 358) * height / 1024.0);
        EngineNative.nativeTouchesBegin(0, x, y);
        step(FRAME);
        EngineNative.nativeTouchesEnd(0, x, y);
        frames(3);
        CallRecord.JAVA.close();
        for (String line : Files.readAllLines(Paths.get(callsFile), StandardCharsets.UTF_8)) {
            if (line.startsWith("com/crestvale/maternity/Analytics\tsendScreen\t") && line.endsWith("\tCrestvale_phase")) {
                return true;
            }
        }
        return fail("a tap on the title's play button after the calls did not open the mother selection");
    }

    private static boolean fail(String why) {
        System.out.println("native monkey: FAIL: " + why);
        return false;
    }
}
