#pragma once

#include <string>
#include <vector>

namespace host {

// An OpenGL ES 2.0 context over an offscreen pbuffer, current on the thread that made it:
// Mesa's surfaceless EGL platform, so neither a display nor a GPU is needed.
class OffscreenEgl {
public:
    OffscreenEgl(int width, int height);
    ~OffscreenEgl();
    OffscreenEgl(const OffscreenEgl&) = delete;
    OffscreenEgl& operator=(const OffscreenEgl&) = delete;

    // False (with the reason in error()) when no such context could be made.
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Hands the frame drawn so far to the GL, as a window's buffer swap would; a pbuffer has
    // no swap, and a driver that defers work keeps every unpresented frame queued.
    void present() const;
    // The framebuffer as 8-bit RGBA rows, top row first.
    std::vector<unsigned char> readPixels() const;
    bool writePng(const std::string& path) const;

private:
    bool create();
    bool fail(const char* what);

    int width_;
    int height_;
    std::string error_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace host
