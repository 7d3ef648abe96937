/*
 * Scales the design by the smaller side ratio and centres it.
 */
#include "letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

SDL_Rect letterbox(engine::Size window, engine::Size design, bool stretch) {
    const int w = int(window.width), h = int(window.height);
    if (stretch || design.width <= 0 || design.height <= 0) return {0, 0, w, h};
    const double scale = std::min(window.width / design.width, window.height / design.height);
    const int fw = std::min(w, int(std::lround(design.width * scale)));
    const int fh = std::min(h, int(std::lround(design.height * scale)));
    // A 768x1024 design in a 1000x1024 window gets scale 1 and x = (1000 - 768) / 2 = 116.
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

}  // namespace host
