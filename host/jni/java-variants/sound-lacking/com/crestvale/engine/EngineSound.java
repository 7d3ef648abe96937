package com.crestvale.engine;

import com.crestvale.host.CallRecord;

/** An app's sound of an older make: it has no playEffect, stopEffect or setEffectsVolume. */
public final class EngineSound {
    private EngineSound() {}

    public static void playBackgroundMusic(String file, boolean loop) {
        CallRecord.SOUND.add("playBackgroundMusic", file, Boolean.toString(loop));
    }

    public static void stopBackgroundMusic() {
        CallRecord.SOUND.add("stopBackgroundMusic");
    }

    public static void setBackgroundMusicVolume(float v) {
        CallRecord.SOUND.add("setBackgroundMusicVolume", Float.toString(v));
    }

    public static void stopAllEffects() {
        CallRecord.SOUND.add("stopAllEffects");
    }

    public static void preloadEffect(String file) {
        CallRecord.SOUND.add("preloadEffect", file);
    }
}
