// com.crestvale.testkit.OffscreenGl: an offscreen GL ES context for a Java host without a
// window, made current on the calling thread, and its framebuffer saved as PNG.
#include <jni.h>

#include <malloc.h>

#include <cstdio>
#include <iterator>
#include <memory>

#include "egl/offscreen_egl.h"
#include "jni/jni_strings.h"

namespace {

std::unique_ptr<host::OffscreenEgl> context;

jboolean JNICALL create(JNIEnv*, jclass, jint width, jint height) {
    context.reset();
    context = std::make_unique<host::OffscreenEgl>(width, height);
    if (context->ok()) return JNI_TRUE;
    std::fprintf(stderr, "OffscreenGl: %s\n", context->error().c_str());
    context.reset();
    return JNI_FALSE;
}

jboolean JNICALL savePng(JNIEnv* env, jclass, jstring path) {
    const auto file = host::jni::fromJavaString(env, path);
    return context && file && context->writePng(*file) ? JNI_TRUE : JNI_FALSE;
}

void JNICALL present(JNIEnv*, jclass) {
    if (context) context->present();
}

void JNICALL destroy(JNIEnv*, jclass) { context.reset(); }

// Bytes the process has taken from malloc and not given back, for leak checks over long runs.
jlong JNICALL nativeHeapBytes(JNIEnv*, jclass) { return jlong(mallinfo2().uordblks); }

#define NATIVE(name, signature, fn) \
    JNINativeMethod { const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn) }

const JNINativeMethod kNatives[] = {
    NATIVE("create", "(II)Z", create),
    NATIVE("savePng", "(Ljava/lang/String;)Z", savePng),
    NATIVE("present", "()V", present),
    NATIVE("destroy", "()V", destroy),
    NATIVE("nativeHeapBytes", "()J", nativeHeapBytes),
};

#undef NATIVE

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    host::jni::LocalRef<jclass> cls(env, env->FindClass("com/crestvale/testkit/OffscreenGl"));
    if (!cls || env->RegisterNatives(cls.get(), kNatives, jint(std::size(kNatives))) != JNI_OK) return JNI_ERR;
    return JNI_VERSION_1_4;
}
