#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/png.h"

namespace host::web {

// The page's canvas ("#canvas") as a WebGL 1 context, current from construction on. A lost
// context is kept restorable; when the browser restores it, `onRestored` runs with the new
// context current and every GL object of the old one gone.
class WebGlCanvas {
public:
    WebGlCanvas();
    ~WebGlCanvas();
    WebGlCanvas(const WebGlCanvas&) = delete;
    WebGlCanvas& operator=(const WebGlCanvas&) = delete;

    // False when the browser offers no WebGL.
    bool ok() const { return context_ > 0; }
    bool lost() const;
    // The drawing buffer, in pixels.
    int width() const;
    int height() const;
    void setSize(int width, int height);
    void setOnRestored(std::function<void()> onRestored) { onRestored_ = std::move(onRestored); }

    // What was drawn since the last presentation, as 8-bit RGBA rows, top row first.
    std::vector<unsigned char> readPixels() const;
    // `also`, when set, sees each row as it is written.
    bool writePng(const std::string& path, const engine::render::RowObserver& also = {}) const;

private:
    static int restored(int eventType, const void* reserved, void* self);

    int context_ = 0;
    std::function<void()> onRestored_;
};

}  // namespace host::web
