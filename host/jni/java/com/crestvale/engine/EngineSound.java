package com.crestvale.engine;

import com.crestvale.host.CallRecord;

import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;

/**
 * Stand-in for the app's sound: the static methods the native side calls, recorded one line each (method, file, loop
 * flag, volume to three decimals). Effects get ids counting up from 1; a stopped effect is recorded by the file it
 * played, so that the record compares with the simulator's trace whatever ids each side gives.
 */
public final class EngineSound {
    // The latest effects' files, so that a long run keeps a bounded record.
    private static final int KEPT = 256;
    private static final Map<Integer, String> PLAYED = new LinkedHashMap<>() {
        private static final long serialVersionUID = 1L;

        @Override
        protected boolean removeEldestEntry(Map.Entry<Integer, String> eldest) {
            return size() > KEPT;
        }
    };
    private static int nextId = 1;

    private EngineSound() {}

    private static String volume(float v) {
        return String.format(Locale.ROOT, "%.3f", v);
    }

    public static void playBackgroundMusic(String file, boolean loop) {
        CallRecord.SOUND.add("playBackgroundMusic", file, Boolean.toString(loop));
    }

    public static void stopBackgroundMusic() {
        CallRecord.SOUND.add("stopBackgroundMusic");
    }

    public static void setBackgroundMusicVolume(float v) {
        CallRecord.SOUND.add("setBackgroundMusicVolume", volume(v));
    }

    public static int playEffect(String file, boolean loop) {
        CallRecord.SOUND.add("playEffect", file, Boolean.toString(loop));
        int id = nextId++;
        PLAYED.put(id, file);
        return id;
    }

    public static void stopEffect(int id) {
        CallRecord.SOUND.add("stopEffect", PLAYED.getOrDefault(id, "<unknown>"));
    }

    public static void stopAllEffects() {
        CallRecord.SOUND.add("stopAllEffects");
    }

    public static void preloadEffect(String file) {
        CallRecord.SOUND.add("preloadEffect", file);
    }

    public static void setEffectsVolume(float v) {
        CallRecord.SOUND.add("setEffectsVolume", volume(v));
    }
}
