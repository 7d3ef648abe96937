package com.crestvale.engine;

import com.crestvale.host.CallRecord;

/** An app's sound that never plays an effect (no free stream, say): every effect's id is 0. */
public final class EngineSound {
    private EngineSound() {}

    public static void playBackgroundMusic(String file, boolean loop) {}

    public static void stopBackgroundMusic() {}

    public static void setBackgroundMusicVolume(float v) {}

    public static int playEffect(String file, boolean loop) {
        CallRecord.SOUND.add("playEffect", file, Boolean.toString(loop));
        return 0;
    }

    public static void stopEffect(int id) {
        CallRecord.SOUND.add("stopEffect", Integer.toString(id));
    }

    public static void stopAllEffects() {}

    public static void preloadEffect(String file) {}

    public static void setEffectsVolume(float v) {}
}
