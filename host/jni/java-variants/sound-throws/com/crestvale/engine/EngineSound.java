package com.crestvale.engine;

/** An app's sound that fails at every call: the game must go on regardless. */
public final class EngineSound {
    private EngineSound() {}

    private static IllegalStateException failed() {
        return new IllegalStateException("no sound here");
    }

    public static void playBackgroundMusic(String file, boolean loop) {
        throw failed();
    }

    public static void stopBackgroundMusic() {
        throw failed();
    }

    public static void setBackgroundMusicVolume(float v) {
        throw failed();
    }

    public static int playEffect(String file, boolean loop) {
        throw failed();
    }

    public static void stopEffect(int id) {
        throw failed();
    }

    public static void stopAllEffects() {
        throw failed();
    }

    public static void preloadEffect(String file) {
        throw failed();
    }

    public static void setEffectsVolume(float v) {
        throw failed();
    }
}
