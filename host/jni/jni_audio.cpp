/*
 * Carries the engine's audio calls to static methods of a Java class. create() looks up the method
 * IDs once; after that, each call goes through callVoid() or callWithFile(), which get the
 * thread's JNIEnv from callable(), call Java and report what it threw. A method that was not
 * found, or a thread not attached to the VM, turns the call into a no-op.
 */
#include "jni/jni_audio.h"

#include "engine/director.h"
#include "engine/log.h"
#include "jni/jni_exception.h"
#include "jni/jni_strings.h"

namespace host::jni {

namespace {

constexpr const char* kClass = "com/crestvale/engine/EngineSound";
constexpr const char* kTag = "EngineSound";

struct Signature {
    const char* name;
    const char* signature;
};

// In the order of JniAudio::Method.
constexpr Signature kSignatures[] = {
    {"playBackgroundMusic", "(Ljava/lang/String;Z)V"},
    {"stopBackgroundMusic", "()V"},
    {"setBackgroundMusicVolume", "(F)V"},
    {"playEffect", "(Ljava/lang/String;Z)I"},
    {"stopEffect", "(I)V"},
    {"stopAllEffects", "()V"},
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"setEffectsVolume", "(F)V"},
};

void warn(const std::string& text) { engine::Director::instance().warn(kTag, text); }

}  // namespace

std::unique_ptr<JniAudio> JniAudio::create(JavaVM* vm, JniJavaBridge& java) {
    const jclass cls = java.javaClass(kClass);
    JNIEnv* env = nullptr;
    // GetEnv succeeds only on a thread already attached to the VM; nothing here attaches one.
    if (!cls || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return nullptr;
    std::unique_ptr<JniAudio> audio(new JniAudio(vm, cls));
    // A Method value indexes both kSignatures and methods_. This checks that the counts agree, not
    // the order.
    static_assert(std::size(kSignatures) == kMethods);
    for (int m = 0; m < kMethods; ++m) {
        const Signature& s = kSignatures[m];
        audio->methods_[m] = env->GetStaticMethodID(cls, s.name, s.signature);
        // A failed lookup leaves an exception pending, and JNI forbids most calls, the next lookup
        // included, until it is cleared.
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (!audio->methods_[m])
            warn(std::string("EngineSound has no method ") + s.name + s.signature + ": its calls are skipped");
    }
    return audio;
}

JNIEnv* JniAudio::callable(Method m) const {
    JNIEnv* env = nullptr;
    if (!methods_[m] || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return env;
}

void JniAudio::clearThrown(JNIEnv* env, Method m) {
    if (const auto thrown = takeException(env))
        warn(std::string("EngineSound.") + kSignatures[m].name + " threw " + engine::quotedShort(*thrown));
}

void JniAudio::callVoid(Method m, const jvalue* args) {
    JNIEnv* env = callable(m);
    if (!env) return;
    env->CallStaticVoidMethodA(class_, methods_[m], args);
    clearThrown(env, m);
}

// Returns 0 whenever there is no result: no env, no Java string, an exception, or a method that
// returns void.
jint JniAudio::callWithFile(Method m, std::string_view file, const bool* loop) {
    JNIEnv* env = callable(m);
    if (!env) return 0;
    LocalRef<jstring> name(env, newJavaString(env, file));
    if (!name) {
        clearThrown(env, m);
        return 0;
    }
    // Both values are set whichever method is called. Java reads as many as the signature names,
    // so preloadEffect, with its string alone, ignores the second.
    jvalue args[2];
    args[0].l = name.get();
    args[1].z = loop && *loop ? JNI_TRUE : JNI_FALSE;
    jint result = 0;
    // The JNI call must match the return type, and playEffect is the one method listed with an
    // int.
    if (m == PlayEffect) result = env->CallStaticIntMethodA(class_, methods_[m], args);
    else env->CallStaticVoidMethodA(class_, methods_[m], args);
    // The returned value means nothing after an exception. This is tested before clearThrown()
    // takes the exception.
    if (env->ExceptionCheck()) result = 0;
    clearThrown(env, m);
    return result;
}

void JniAudio::playBackgroundMusic(std::string_view file, bool loop) { callWithFile(PlayMusic, file, &loop); }

void JniAudio::stopBackgroundMusic() { callVoid(StopMusic, nullptr); }

void JniAudio::setBackgroundMusicVolume(float volume) {
    jvalue v;
    // The member set must match the signature's letter: f for "(F)V" here, i for "(I)V" in
    // stopEffect().
    v.f = volume;
    callVoid(MusicVolume, &v);
}

unsigned JniAudio::playEffect(std::string_view file, bool loop) {
    const jint id = callWithFile(PlayEffect, file, &loop);
    // An id of 5 is passed on as 5; 0, which also stands for a failed call, and negative ids
    // become kNotPlaying.
    return id > 0 ? unsigned(id) : kNotPlaying;
}

void JniAudio::stopEffect(unsigned id) {
    // The result of a playEffect() that failed can thus be passed in without a call to Java.
    if (id == 0 || id >= kNotPlaying) return;
    jvalue v;
    v.i = jint(id);
    callVoid(StopEffect, &v);
}

void JniAudio::stopAllEffects() { callVoid(StopAll, nullptr); }

void JniAudio::preloadEffect(std::string_view file) { callWithFile(Preload, file, nullptr); }

void JniAudio::setEffectsVolume(float volume) {
    jvalue v;
    v.f = volume;
    callVoid(EffectsVolume, &v);
}

}  // namespace host::jni
