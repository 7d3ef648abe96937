// The library's JNI face: JNI_OnLoad registers these natives on the Java classes, so that
// nothing else needs to be exported.
#include <jni.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "game/shared/java_calls.h"
#include "jni/jni_strings.h"
#include "jni/native_host.h"

namespace host::jni {

namespace {

constexpr const char* kEngineNative = "com/crestvale/engine/EngineNative";
constexpr const char* kTag = "EngineNative";

void log(const std::string& text) { engine::Director::instance().log(kTag, text); }

// No C++ exception may cross into the VM.
template <class F>
auto guarded(const char* name, F&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& e) {
        log(std::string(name) + " failed: " + e.what());
    } catch (...) {
        log(std::string(name) + " failed");
    }
    // A value-initialised result stands in after an exception: nothing for the void natives, zero
    // for nativeKeyDown, which Java sees as false, a key not handled.
    return decltype(body())();
}

NativeHost& game() { return NativeHost::instance(); }

std::vector<TouchPoint> onePoint(jint id, jfloat x, jfloat y) { return {TouchPoint{id, x, y}}; }

// Parallel arrays of one length; nothing (and a log line) otherwise.
std::optional<std::vector<TouchPoint>> points(JNIEnv* env, const char* name, jintArray ids, jfloatArray xs,
                                              jfloatArray ys) {
    if (!ids || !xs || !ys) {
        log(std::string(name) + " with a null array: ignored");
        return std::nullopt;
    }
    // The length of ids is the measure for the other two. Three empty arrays are valid and give an
    // empty vector, not nothing.
    const jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) {
        log(std::string(name) + " with arrays of different lengths: ignored");
        return std::nullopt;
    }
    const auto count = static_cast<std::size_t>(n);
    std::vector<jint> id(count);
    std::vector<jfloat> x(count), y(count);
    // The region calls copy into the vectors, so no array elements have to be released afterwards.
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    std::vector<TouchPoint> out(count);
    // Joins the arrays by index: ids {3, 7}, xs {10, 20} and ys {30, 40} become {3, 10, 30} and
    // {7, 20, 40}.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {id[i], x[i], y[i]};
    return out;
}

// A null string arrives as nothing and keeps the default for that path. Has to be called before
// the first nativeInit that launches the game, as later calls are ignored.
void JNICALL nativeConfigure(JNIEnv* env, jclass, jstring assetRoot, jstring settingsFile) {
    guarded("nativeConfigure",
            [&] { game().configure(fromJavaString(env, assetRoot), fromJavaString(env, settingsFile)); });
}

void JNICALL nativeInit(JNIEnv*, jclass, jint width, jint height) {
    guarded("nativeInit", [&] { game().init(width, height); });
}

void JNICALL nativeRender(JNIEnv*, jclass) {
    guarded("nativeRender", [&] { game().render(); });
}

// Unlike nativeRender, does not read the clock: the caller decides how much time passes. A step of
// 0.025 s is 1.5 frames, so one frame runs and half a frame is kept for the next step.
void JNICALL nativeStep(JNIEnv*, jclass, jdouble seconds) {
    guarded("nativeStep", [&] { game().step(seconds); });
}

void JNICALL nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    guarded("nativeTouchesBegin", [&] { game().touchesBegin(onePoint(id, x, y)); });
}

// The points are passed on together or not at all: arrays that do not match, or one coordinate
// that is not finite, drop the whole call.
void JNICALL nativeTouchesMove(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guarded("nativeTouchesMove", [&] {
        if (auto p = points(env, "nativeTouchesMove", ids, xs, ys)) game().touchesMove(*p);
    });
}

void JNICALL nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    guarded("nativeTouchesEnd", [&] { game().touchesEnd(onePoint(id, x, y)); });
}

void JNICALL nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guarded("nativeTouchesCancel", [&] {
        if (auto p = points(env, "nativeTouchesCancel", ids, xs, ys)) game().touchesCancel(*p);
    });
}

jboolean JNICALL nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    return guarded("nativeKeyDown", [&] { return game().keyDown(keyCode) ? JNI_TRUE : JNI_FALSE; });
}

void JNICALL nativeOnPause(JNIEnv*, jclass) {
    guarded("nativeOnPause", [&] { game().pause(); });
}

void JNICALL nativeOnResume(JNIEnv*, jclass) {
    guarded("nativeOnResume", [&] { game().resume(); });
}

// An empty text is passed on; only a null one is dropped. The name given to callBridgeNative is
// the Java spelling, with a capital S, unlike this function's.
void JNICALL scaleMyView(JNIEnv* env, jclass, jstring text) {
    guarded("ScaleMyView", [&] {
        const auto arg = fromJavaString(env, text);
        if (!arg) log("ScaleMyView with a null text: ignored");
        else game().callBridgeNative("ScaleMyView", arg);
    });
}

void JNICALL isAdColonyAdAvailable(JNIEnv*, jclass) {
    guarded("isAdColonyAdAvailable", [&] { game().callBridgeNative("isAdColonyAdAvailable", std::nullopt); });
}

void JNICALL adColonyVideoShown(JNIEnv*, jclass) {
    guarded("AdColonyVideoShown", [&] { game().callBridgeNative("AdColonyVideoShown", std::nullopt); });
}

void JNICALL saveShareCallback(JNIEnv*, jclass) {
    guarded("saveShareCallback", [&] { game().callBridgeNative("saveShareCallback", std::nullopt); });
}

// The const_cast is there because some versions of jni.h declare these fields as plain char*. The
// cast to void* hides the function's type from the compiler, so each signature must be matched to
// its function by hand: "([I[F[F)V" means an int array, two float arrays and no result.
#define NATIVE(name, signature, fn) \
    JNINativeMethod { const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn) }

// Names and signatures must equal the native methods declared in the Java class. A single one that
// the class lacks makes RegisterNatives fail, which registerOn logs.
const JNINativeMethod kEngineNatives[] = {
    NATIVE("nativeConfigure", "(Ljava/lang/String;Ljava/lang/String;)V", nativeConfigure),
    NATIVE("nativeInit", "(II)V", nativeInit),
    NATIVE("nativeRender", "()V", nativeRender),
    NATIVE("nativeStep", "(D)V", nativeStep),
    NATIVE("nativeTouchesBegin", "(IFF)V", nativeTouchesBegin),
    NATIVE("nativeTouchesMove", "([I[F[F)V", nativeTouchesMove),
    NATIVE("nativeTouchesEnd", "(IFF)V", nativeTouchesEnd),
    NATIVE("nativeTouchesCancel", "([I[F[F)V", nativeTouchesCancel),
    NATIVE("nativeKeyDown", "(I)Z", nativeKeyDown),
    NATIVE("nativeOnPause", "()V", nativeOnPause),
    NATIVE("nativeOnResume", "()V", nativeOnResume),
};

const JNINativeMethod kBridgeNatives[] = {
    NATIVE("ScaleMyView", "(Ljava/lang/String;)V", scaleMyView),
    NATIVE("isAdColonyAdAvailable", "()V", isAdColonyAdAvailable),
    NATIVE("AdColonyVideoShown", "()V", adColonyVideoShown),
    NATIVE("saveShareCallback", "()V", saveShareCallback),
};

#undef NATIVE

// A class of the app that is missing leaves its natives unregistered, not the load failed.
template <std::size_t N>
void registerOn(JNIEnv* env, const char* className, const JNINativeMethod (&methods)[N]) {
    LocalRef<jclass> cls(env, env->FindClass(className));
    if (!cls || env->RegisterNatives(cls.get(), methods, jint(N)) != JNI_OK) {
        // Both a missing class and a missing method leave an exception pending. It has to be
        // cleared here, or it would still be pending for the JNI calls that follow and when
        // JNI_OnLoad returns.
        env->ExceptionClear();
        log(std::string("Failed to register the natives of ") + className);
    }
}

// The loader of the app's classes; FindClass from JNI_OnLoad uses it.
jobject appClassLoader(JNIEnv* env) {
    LocalRef<jclass> cls(env, env->FindClass(kEngineNative));
    LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    jobject loader = nullptr;
    if (cls && classClass) {
        const jmethodID getLoader = env->GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
        if (getLoader) loader = env->CallObjectMethod(cls.get(), getLoader);
    }
    // The value returned by a call that threw must not be used, so the loader is reset to null.
    // Otherwise the caller receives a local reference and has to release it.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        loader = nullptr;
    }
    return loader;
}

}  // namespace

}  // namespace host::jni

// Runs once, when the VM loads the library. The host is attached before any native is registered,
// so the Java bridge and the log sink are in place for registration failures and for the first
// native call. The loader is needed only during attach, as the bridge makes its own global
// reference.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    using namespace host::jni;
    JNIEnv* env = nullptr;
    // Returning JNI_ERR makes the VM reject the library.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    LocalRef<jobject> loader(env, appClassLoader(env));
    NativeHost::instance().attach(vm, env, loader.get());
    registerOn(env, kEngineNative, kEngineNatives);
    registerOn(env, game::java::kActivity, kBridgeNatives);
    return JNI_VERSION_1_4;
}
