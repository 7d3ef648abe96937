/*
 * Sets up an EGL display, a pbuffer and an OpenGL ES 2 context, and reads the drawn frame back.
 * create() stores context_ last, once the context is current, so after a failed step ok() stays
 * false and error() names the step. The GL calls act on whatever context is current on the calling
 * thread, so present(), readPixels() and writePng() need this object's context to be current
 * there.
 */
#include "egl/offscreen_egl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/render/gl_read_back.h"
#include "engine/render/png.h"

namespace host {

namespace {

// May still return EGL_NO_DISPLAY when the default display is missing too; create() tests for it.
EGLDisplay surfacelessDisplay() {
    // Without the platform extension, the environment picks the platform.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        const EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) return d;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

OffscreenEgl::OffscreenEgl(int width, int height) : width_(width), height_(height) { create(); }

bool OffscreenEgl::create() {
    if (width_ <= 0 || height_ <= 0) {
        error_ = "no surface of that size";
        return false;
    }
    const EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return fail("eglInitialize");
    // Kept only once initialised: the destructor takes a non-null display_ as the sign that there
    // is something to release.
    display_ = display;
    // EGL treats the channel sizes as minimums, and the list must end with EGL_NONE.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and still match nothing, so the count is tested too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) return fail("eglChooseConfig");
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface_ == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface");
    // eglCreateContext makes a context for the API bound to the thread. With desktop OpenGL still
    // bound, the next call would not give an ES context.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("eglBindAPI");
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext");
    if (!eglMakeCurrent(display, surface_, surface_, context)) {
        // context_ is not set yet, so the destructor would not release this context. The surface
        // is already stored and is left to it.
        eglDestroyContext(display, context);
        return fail("eglMakeCurrent");
    }
    context_ = context;
    return true;
}

OffscreenEgl::~OffscreenEgl() {
    if (!display_) return;
    // EGL puts off destroying a context or surface while it is current, so both are let go of
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_ && surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display is shared by every context of the process and stays initialised.
}

// Always returns false, so that create() can record the error and leave in one statement.
bool OffscreenEgl::fail(const char* what) {
    error_ = std::string(what) + " failed (EGL error 0x";
    static const char digits[] = "0123456789abcdef";
    const unsigned code = unsigned(eglGetError());
    // Four hex digits, highest first: for 0x3008 the shifts 12, 8, 4 and 0 add "3", "0", "0" and
    // "8".
    for (int shift = 12; shift >= 0; shift -= 4) error_ += digits[(code >> shift) & 0xf];
    error_ += ")";
    return false;
}

void OffscreenEgl::present() const {
    if (ok()) glFlush();
}

std::vector<unsigned char> OffscreenEgl::readPixels() const {
    if (!ok()) return std::vector<unsigned char>(std::size_t(width_) * height_ * 4);
    glFinish();
    return engine::render::readBackRgba(width_, height_);
}

bool OffscreenEgl::writePng(const std::string& path) const {
    if (!ok()) return false;
    const auto rgba = readPixels();
    // The last argument is the length of a row in bytes: the rows are packed, with four bytes to a
    // pixel.
    return engine::render::writePng(path, width_, height_, rgba.data(), width_ * 4);
}

}  // namespace host
