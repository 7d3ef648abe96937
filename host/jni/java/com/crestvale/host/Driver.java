package com.crestvale.host;

import com.crestvale.engine.EngineActivity;
import com.crestvale.engine.EngineNative;
import com.crestvale.maternity.MaternityActivity;
import com.crestvale.testkit.OffscreenGl;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;

/**
 * Plays a script through the natives alone, at fixed 1/60 s steps, in an offscreen GL context: the Java host of the
 * native library. The script is the simulator's (points in design space, origin bottom left), without dump, plus
 * "repeat N" ... "end", "memory LABEL", "surface W H" (a new context at another size) and "step S" (S seconds in
 * one native call).
 */
public final class Driver {
    private static final double FRAME = 1.0 / 60.0;

    private int width = 768;
    private int height = 1024;
    private long frames;

    public static void main(String[] args) throws IOException {
        Driver driver = new Driver();
        String assets = null;
        String settings = null;
        String calls = null;
        String sounds = null;
        String script = null;
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            boolean hasValue = i + 1 < args.length;
            if (a.equals("--lang") && hasValue) EngineActivity.deviceLanguage = args[++i];
            else if (a.equals("--no-lang")) EngineActivity.deviceLanguage = null;
            else if (a.equals("--assets") && hasValue) assets = args[++i];
            else if (a.equals("--settings") && hasValue) settings = args[++i];
            else if (a.equals("--calls") && hasValue) calls = args[++i];
            else if (a.equals("--sounds") && hasValue) sounds = args[++i];
            else if (a.equals("--surface") && hasValue) {
                String[] wh = args[++i].split("x");
                driver.width = Integer.parseInt(wh[0]);
                driver.height = Integer.parseInt(wh[1]);
            } else if (!a.startsWith("--") && script == null) script = a;
            else usage("unknown option " + a);
        }
        if (script == null) usage("no script");
        List<Script.Line> lines;
        try {
            lines = Script.parse(Files.readAllLines(Paths.get(script), StandardCharsets.UTF_8));
        } catch (Script.Error e) {
            System.err.println("driver: " + e.getMessage());
            System.exit(2);
            return;
        }
        if (calls != null) CallRecord.JAVA.open(calls);
        if (sounds != null) CallRecord.SOUND.open(sounds);
        System.loadLibrary("maternity");
        if (!OffscreenGl.create(driver.width, driver.height)) {
            System.err.println("driver: no offscreen GL context");
            System.exit(1);
        }
        EngineNative.nativeConfigure(assets, settings);
        EngineNative.nativeInit(driver.width, driver.height);
        int status = driver.run(lines);
        CallRecord.JAVA.close();
        CallRecord.SOUND.close();
        OffscreenGl.destroy();
        System.exit(status);
    }

    private static void usage(String why) {
        System.err.println("driver: " + why);
        System.err.println("usage: Driver [--lang CODE | --no-lang] [--assets DIR] [--settings FILE] [--calls FILE]"
                + " [--sounds FILE] [--surface WxH] SCRIPT");
        System.exit(2);
    }

    private int run(List<Script.Line> lines) {
        for (Script.Line l : lines) {
            if (!step(l)) return 1;
        }
        return 0;
    }

    private void frames(long n) {
        for (long i = 0; i < n; ++i) {
            EngineNative.nativeStep(FRAME);
            OffscreenGl.present();
            ++frames;
        }
    }

    private float viewX(double x) {
        return (float) (x * width / 768.0);
    }

    private float viewY(double y) {
        return (float) ((1024.0 - y) * height / 1024.0);
    }

    private void move(double x, double y) {
        EngineNative.nativeTouchesMove(new int[] {0}, new float[] {viewX(x)}, new float[] {viewY(y)});
    }

    private boolean step(Script.Line l) {
        double[] n = l.numbers;
        switch (l.command) {
        case "wait": frames(Math.round(n[0] * 60.0)); break;
        case "frames": frames((long) n[0]); break;
        case "step":
            // All that time in one native call: what the library leaves behind in a call adds up.
            EngineNative.nativeStep(n[0]);
            OffscreenGl.present();
            frames += Math.round(n[0] * 60.0);
            break;
        case "down": EngineNative.nativeTouchesBegin(0, viewX(n[0]), viewY(n[1])); break;
        case "move": move(n[0], n[1]); break;
        case "up": EngineNative.nativeTouchesEnd(0, viewX(n[0]), viewY(n[1])); break;
        case "tap":
            EngineNative.nativeTouchesBegin(0, viewX(n[0]), viewY(n[1]));
            frames(1);
            EngineNative.nativeTouchesEnd(0, viewX(n[0]), viewY(n[1]));
            break;
        case "drag": {
            EngineNative.nativeTouchesBegin(0, viewX(n[0]), viewY(n[1]));
            frames(1);
            long steps = Math.round(n[4] * 60.0);
            for (long k = 1; k <= steps; ++k) {
                double f = (double) k / steps;
                move(n[0] + (n[2] - n[0]) * f, n[1] + (n[3] - n[1]) * f);
                frames(1);
            }
            EngineNative.nativeTouchesEnd(0, viewX(n[2]), viewY(n[3]));
            break;
        }
        case "back": EngineNative.nativeKeyDown(4); break;
        case "background": EngineNative.nativeOnPause(); break;
        case "foreground": EngineNative.nativeOnResume(); break;
        case "glreset": return newContext(l);
        case "surface":
            // The surface changes size (split screen, a fold): the app initialises again at the new size.
            width = (int) n[0];
            height = (int) n[1];
            return newContext(l);
        case "java": return bridgeNative(l);
        case "shot":
            if (!OffscreenGl.savePng(l.text)) return fail(l, "cannot write " + l.text);
            break;
        case "memory": memory(l.text); break;
        case "repeat":
            for (long i = 0; i < (long) n[0]; ++i) {
                if (run(l.body) != 0) return false;
            }
            break;
        default: return fail(l, "unknown command");
        }
        return true;
    }

    // The context is lost with everything in it; the app makes a new one and initialises again.
    private boolean newContext(Script.Line l) {
        OffscreenGl.destroy();
        if (!OffscreenGl.create(width, height)) return fail(l, "no new GL context");
        EngineNative.nativeInit(width, height);
        return true;
    }

    private boolean bridgeNative(Script.Line l) {
        switch (l.text) {
        case "ScaleMyView": MaternityActivity.ScaleMyView(l.arg); return true;
        case "isAdColonyAdAvailable": MaternityActivity.isAdColonyAdAvailable(); return true;
        case "AdColonyVideoShown": MaternityActivity.AdColonyVideoShown(); return true;
        case "saveShareCallback": MaternityActivity.saveShareCallback(); return true;
        default: return fail(l, "no native method '" + l.text + "'");
        }
    }

    // One line of figures for the long runs: simulated time, Java heap after a collection, native heap, resident set.
    private void memory(String label) {
        Runtime r = Runtime.getRuntime();
        System.gc();
        long javaHeap = r.totalMemory() - r.freeMemory();
        long rss = -1;
        try {
            for (String line : Files.readAllLines(Paths.get("/proc/self/status"))) {
                if (line.startsWith("VmRSS:")) rss = Long.parseLong(line.replaceAll("[^0-9]", "")) * 1024;
            }
        } catch (IOException e) {
            rss = -1;
        }
        System.out.printf("memory %s t=%.1fs calls=%d javaHeap=%d nativeHeap=%d rss=%d%n", label, frames / 60.0,
                CallRecord.JAVA.count(), javaHeap, OffscreenGl.nativeHeapBytes(), rss);
        System.out.flush();
    }

    private static boolean fail(Script.Line l, String why) {
        System.err.println("driver: line " + l.number + ": " + why);
        return false;
    }
}
