// The sound's JNI calls inside a JVM of this process, checked by -Xcheck:jni: a storm of every
// operation in one native frame must leave no local reference behind (the JVM warns on standard
// output as soon as a frame holds more than it planned for) and break no other JNI rule, whatever
// the Java side does.
#include <jni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "jni/jni_audio.h"
#include "jni/jni_java_bridge.h"
#include "jni/jni_strings.h"

namespace {

using host::jni::JniAudio;
using host::jni::JniJavaBridge;
using host::jni::LocalRef;

// One JVM per process, as JNI allows.
struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;

    Jvm() {
        std::string check = "-Xcheck:jni";
        JavaVMOption options[] = {{check.data(), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 1, options, JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) vm = nullptr;
    }
};

Jvm& jvm() {
    static Jvm* j = new Jvm;  // lives as long as the process: a JVM cannot be made twice
    return *j;
}

// A loader of our Java host's classes, `variant`'s first: what the app's loader is to the library.
jobject loaderOf(JNIEnv* env, const std::string& variant) {
    std::vector<std::string> dirs;
    if (!variant.empty()) dirs.push_back(std::string(MATERNITY_JNI_DIR) + "/classes-" + variant + "/");
    dirs.push_back(std::string(MATERNITY_JNI_DIR) + "/classes/");
    LocalRef<jclass> url(env, env->FindClass("java/net/URL"));
    const jmethodID makeUrl = env->GetMethodID(url.get(), "<init>", "(Ljava/lang/String;)V");
    LocalRef<jobjectArray> urls(env, env->NewObjectArray(jsize(dirs.size()), url.get(), nullptr));
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        LocalRef<jstring> text(env, env->NewStringUTF(("file:" + dirs[i]).c_str()));
        LocalRef<jobject> u(env, env->NewObject(url.get(), makeUrl, text.get()));
        if (env->ExceptionCheck()) return nullptr;
        env->SetObjectArrayElement(urls.get(), jsize(i), u.get());
    }
    LocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    LocalRef<jobject> platform(
        env, env->CallStaticObjectMethod(
                 loaderClass.get(),
                 env->GetStaticMethodID(loaderClass.get(), "getPlatformClassLoader", "()Ljava/lang/ClassLoader;")));
    if (env->ExceptionCheck()) return nullptr;
    LocalRef<jclass> urlLoader(env, env->FindClass("java/net/URLClassLoader"));
    const jmethodID makeLoader =
        env->GetMethodID(urlLoader.get(), "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    jobject loader = env->NewObject(urlLoader.get(), makeLoader, urls.get(), platform.get());
    return env->ExceptionCheck() ? nullptr : loader;
}

// Every operation `rounds` times, as the game calls them, in the caller's one native frame.
void storm(JniAudio& audio, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        audio.preloadEffect("pick button.mp3");
        const unsigned id = audio.playEffect("pick button.mp3", i % 2 == 0);
        audio.stopEffect(id);
        audio.playBackgroundMusic("MAIN SCREEN.mp3", true);
        audio.setBackgroundMusicVolume(0.3f);
        audio.setEffectsVolume(1.0f);
        audio.stopAllEffects();
        audio.stopBackgroundMusic();
    }
}

TEST(JniAudio, NoLocalReferenceIsLeftBehindWhateverJavaDoes) {
    Jvm& j = jvm();
    ASSERT_NE(j.vm, nullptr);
    engine::Director::instance().reset();
    for (const std::string variant : {"", "sound-throws", "sound-not-played", "sound-lacking"}) {
        SCOPED_TRACE(variant.empty() ? "recording" : variant);
        j.env->PushLocalFrame(16);
        {
            testing::internal::CaptureStdout();
            LocalRef<jobject> loader(j.env, loaderOf(j.env, variant));
            JniJavaBridge bridge(j.vm, j.env, loader.get());
            auto audio = JniAudio::create(j.vm, bridge);
            if (audio) storm(*audio, 200);
            const std::string jvmSaid = testing::internal::GetCapturedStdout();
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(jvmSaid.find("WARNING"), std::string::npos) << jvmSaid.substr(0, 400);
            EXPECT_FALSE(j.env->ExceptionCheck());
        }
        j.env->PopLocalFrame(nullptr);
    }
}

TEST(JniAudio, AnEffectJavaDidNotPlayIsOneThatStopsNothing) {
    Jvm& j = jvm();
    ASSERT_NE(j.vm, nullptr);
    for (const char* variant : {"sound-not-played", "sound-throws", "sound-lacking"}) {
        LocalRef<jobject> loader(j.env, loaderOf(j.env, variant));
        JniJavaBridge bridge(j.vm, j.env, loader.get());
        auto audio = JniAudio::create(j.vm, bridge);
        ASSERT_NE(audio, nullptr);
        const unsigned id = audio->playEffect("pick button.mp3");
        EXPECT_NE(id, 0u) << variant;
        EXPECT_EQ(id, JniAudio::kNotPlaying) << variant;
    }
    LocalRef<jobject> loader(j.env, loaderOf(j.env, ""));
    JniJavaBridge bridge(j.vm, j.env, loader.get());
    auto audio = JniAudio::create(j.vm, bridge);
    ASSERT_NE(audio, nullptr);
    const unsigned first = audio->playEffect("pick button.mp3");
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, JniAudio::kNotPlaying);
}

}  // namespace
