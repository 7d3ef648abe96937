/*
 * Owns the WebGL context of the page's canvas element, from creation through loss and restoration
 * to release, and reads its pixels back for PNG files. The size is not cached: it is asked of the
 * element each time, so a change made by the page is seen at once.
 */
#include "webgl_canvas.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include "engine/render/gl_read_back.h"
#include "engine/render/png.h"

namespace host::web {

namespace {

constexpr const char* kCanvas = "#canvas";

// Returning true keeps the lost context restorable (the browser's default is to drop it).
EM_BOOL keepRestorable(int, const void*, void*) { return EM_TRUE; }

}  // namespace

WebGlCanvas::WebGlCanvas() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL 1 is the counterpart of the OpenGL ES 2 API used here.
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // The game draws opaque pictures over black: no page colour shows through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    context_ = int(emscripten_webgl_create_context(kCanvas, &attributes));
    if (!ok()) return;
    emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, keepRestorable);
    // The browser keeps this pointer, so the object must stay at its address until the destructor
    // unregisters it.
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, &WebGlCanvas::restored);
}

WebGlCanvas::~WebGlCanvas() {
    if (!ok()) return;
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

int WebGlCanvas::restored(int, const void*, void* self) {
    auto* canvas = static_cast<WebGlCanvas*>(self);
    // The context is made current before the handler runs, because the handler may issue GL calls.
    emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(canvas->context_));
    if (canvas->onRestored_) canvas->onRestored_();
    return EM_TRUE;
}

bool WebGlCanvas::lost() const {
    // False also when no context was ever made, so check ok() as well.
    return ok() && emscripten_is_webgl_context_lost(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

int WebGlCanvas::width() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return w;
}

int WebGlCanvas::height() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return h;
}

void WebGlCanvas::setSize(int width, int height) { emscripten_set_canvas_element_size(kCanvas, width, height); }

std::vector<unsigned char> WebGlCanvas::readPixels() const {
    const int w = width(), h = height();
    // Nothing can be read from a lost context, so the result is an all-zero picture of the right
    // size; writePng then still writes a file.
    if (!ok() || lost()) return std::vector<unsigned char>(std::size_t(w) * h * 4);
    return engine::render::readBackRgba(w, h);
}

bool WebGlCanvas::writePng(const std::string& path, const engine::render::RowObserver& also) const {
    if (!ok()) return false;
    const std::vector<unsigned char> rgba = readPixels();
    // The row stride is four bytes a pixel, without padding: 3072 for a width of 768.
    return engine::render::writePng(path, width(), height(), rgba.data(), width() * 4, also);
}

}  // namespace host::web
