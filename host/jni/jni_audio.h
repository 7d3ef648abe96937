#pragma once

#include <jni.h>

#include <array>
#include <climits>
#include <memory>
#include <string_view>

#include "engine/audio.h"
#include "jni/jni_java_bridge.h"

namespace host::jni {

// The engine's audio through the app's class com.crestvale.engine.EngineSound: one static
// method for each operation, called on the engine's thread in the game's order with the game's
// arguments (files as the pack names them). The Java side cannot stop the game: a method the
// class lacks is logged once and skipped, an exception a method throws is cleared and logged.
// Effect ids are the Java side's own; one of 0 or less is an effect that is not playing, and
// stopping it calls nothing.
class JniAudio final : public engine::AudioEngine {
public:
    // The id the game holds for an effect the Java side did not play: above any Java id, and
    // not 0, which the engine never hands out.
    static constexpr unsigned kNotPlaying = unsigned(INT_MAX) + 1u;

    // Nothing when the class does not resolve through the bridge's loader (the bridge logs it).
    static std::unique_ptr<JniAudio> create(JavaVM* vm, JniJavaBridge& java);

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    unsigned playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

private:
    enum Method {
        PlayMusic,
        StopMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAll,
        Preload,
        EffectsVolume,
        kMethods
    };

    JniAudio(JavaVM* vm, jclass cls) : vm_(vm), class_(cls) {}
    // The thread's environment when `m` can be called; null otherwise.
    JNIEnv* callable(Method m) const;
    void callVoid(Method m, const jvalue* args);
    // A method taking a file (and, for two, a loop flag); the file is released after the call.
    jint callWithFile(Method m, std::string_view file, const bool* loop);
    void clearThrown(JNIEnv* env, Method m);

    JavaVM* vm_;
    jclass class_;                               // the bridge's global reference
    std::array<jmethodID, kMethods> methods_{};  // null: the class lacks it
};

}  // namespace host::jni
