// Particle textures: white shapes on transparent, so the particle colours tint them.

#include <cmath>

#include "painters.h"

namespace pictures {
namespace {

// Draws small white particle shapes whose softness lies in the alpha channel, so a tint can supply
// the colour. The painters take their proportions from the canvas size alone and ignore the entry.
// effect_shapes publishes them by name.
void paint_spark(Canvas& c, const PictureEntry&) {
    const double cx = c.w() / 2, cy = c.h() / 2, r = c.w() / 2 - 1;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Odd corners sit at 0.3 of the radius, so eight corners make a four-pointed star; corner
        // 0 is at -90 degrees, the top.
        const double a = i * M_PI / 4 - M_PI / 2, rr = i % 2 ? r * 0.3 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    c.fill(kWhite);
    c.circle(cx, cy, r * 0.45);
    c.fill_radial(cx, cy, r * 0.45, kWhite, alpha(kWhite, 0));
}

void paint_soft_dot(Canvas& c, const PictureEntry&) {
    c.circle(c.w() / 2, c.h() / 2, c.w() / 2);
    c.fill_radial(c.w() / 2, c.h() / 2, c.w() / 2, kWhite, alpha(kWhite, 0));
}

void paint_tear(Canvas& c, const PictureEntry&) {
    const double w = c.w(), h = c.h();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 1);
    cairo_curve_to(cr, w * 0.7, h * 0.35, w * 0.85, h * 0.55, w / 2, h - 2);
    cairo_curve_to(cr, w * 0.15, h * 0.55, w * 0.3, h * 0.35, w / 2, 1);
    cairo_close_path(cr);
    // Slightly transparent, so that the opaque white highlight added next still shows against it.
    c.fill({1, 1, 1, 0.9});
    c.ellipse(w * 0.44, h * 0.66, w * 0.08, h * 0.1);
    c.fill(kWhite);
}

constexpr Shape kShapes[] = {
    {"spark", paint_spark},
    {"soft_dot", paint_soft_dot},
    {"tear", paint_tear},
};

}  // namespace

std::span<const Shape> effect_shapes() { return kShapes; }

}  // namespace pictures
