// The two zoom views: the magnified blood with its cells and germs, the ultrasound of the baby,
// and the magnifying glass.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "painters.h"

namespace pictures {
namespace {

// A small fixed-seed generator: the same pictures on every run.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1 << 24);
    }

private:
    std::uint32_t state_;
};

void red_cell(Canvas& c, double cx, double cy, double r, double squash, Rgba red) {
    c.ellipse(cx, cy, r, r * squash);
    c.fill_radial(cx - r * 0.2, cy - r * 0.2, r * 1.2, lighter(red, 0.2), darker(red, 0.15));
    c.stroke(darker(red, 0.35), std::max(1.0, r * 0.08));
    c.ellipse(cx, cy, r * 0.45, r * 0.45 * squash);
    c.fill(alpha(darker(red, 0.25), 0.6));
}

// Plasma under the magnifier, scattered with pale cells.
void paint_blood_field(Canvas& c, const PictureEntry& s) {
    Random rng(static_cast<std::uint32_t>(s.number("seed", 7)));
    c.rect(0, 0, c.w(), c.h());
    c.fill_vertical_gradient(0, c.h(), s.colour("top", {0.98, 0.72, 0.55, 1}), s.colour("bottom", {0.95, 0.6, 0.5, 1}));
    const Rgba cell = s.colour("cells", {0.95, 0.5, 0.45, 1});
    for (int i = 0; i < 160; ++i)
        red_cell(c, rng.next() * c.w(), rng.next() * c.h(), 14 + rng.next() * 12, 0.6 + rng.next() * 0.4,
                 alpha(cell, 0.55));
    for (int i = 0; i < 60; ++i) {
        c.circle(rng.next() * c.w(), rng.next() * c.h(), 3 + rng.next() * 3);
        c.fill({1, 0.9, 0.7, 0.7});
    }
}

// The ultrasound picture: a fan of grainy grey with the unborn baby curled up in it. centre=X,Y
// (pixels) is where the baby lies.
void paint_ultrasound(Canvas& c, const PictureEntry& s) {
    Random rng(static_cast<std::uint32_t>(s.number("seed", 11)));
    const auto [bx, by] = s.point("centre", {c.w() / 2, c.h() / 2});
    cairo_t* cr = c.cr();
    c.rect(0, 0, c.w(), c.h());
    c.fill({0.02, 0.02, 0.03, 1});
    cairo_new_path(cr);
    cairo_move_to(cr, bx, 60);
    cairo_arc(cr, bx, 60, c.h() - 80, M_PI * 0.2, M_PI * 0.8);
    cairo_close_path(cr);
    c.fill_radial(bx, 60, c.h(), {0.35, 0.33, 0.3, 1}, {0.18, 0.17, 0.16, 1});
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 1400; ++i) {
        c.circle(rng.next() * c.w(), rng.next() * c.h(), 1 + rng.next() * 3);
        c.fill({0.7, 0.68, 0.62, 0.15 + rng.next() * 0.25});
    }
    // the womb, then the baby: head, curled body, arm and leg
    c.ellipse(bx, by, 330, 300);
    c.fill({0.06, 0.06, 0.06, 0.85});
    const Rgba baby{0.85, 0.82, 0.74, 1};
    c.ellipse(bx + 40, by + 40, 170, 130);
    c.fill_stroke(darker(baby, 0.15), lighter(baby, 0.3), 6);
    c.circle(bx - 110, by - 90, 115);
    c.fill_stroke(baby, lighter(baby, 0.3), 6);
    c.ellipse(bx - 140, by - 110, 16, 12);
    c.fill({0.25, 0.24, 0.22, 1});
    c.line(bx - 40, by + 20, bx - 120, by + 10, lighter(baby, 0.1), 34);
    c.line(bx + 150, by + 110, bx + 60, by + 170, lighter(baby, 0.1), 40);
    cairo_restore(cr);
}

// A magnifying glass whose lens centre is `lens` pixels right of the picture's centre, with the
// handle towards the bottom-right corner.
void paint_lens(Canvas& c, const PictureEntry& s) {
    const double shift = s.number("lens", 0);
    const double r = s.number("radius", std::min(c.w(), c.h()) * 0.42);
    const double cx = c.px(shift), cy = c.py(0);
    const Rgba rim = s.colour("fill", {0.2, 0.25, 0.35, 1});
    const double a = M_PI / 4;
    c.line(cx + std::cos(a) * (r + 6), cy + std::sin(a) * (r + 6), c.w() - 12, c.h() - 12, {0.45, 0.25, 0.12, 1}, 30);
    c.circle(cx, cy, r);
    c.fill({0.8, 0.9, 1, 0.12});
    c.stroke(darker(rim, 0.3), 24);
    c.stroke(rim, 18);
    c.stroke(lighter(rim, 0.4), 4);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.82, M_PI * 1.1, M_PI * 1.4);
    c.stroke(alpha(kWhite, 0.6), 8);
}

// Black all round a round hole at the centre: makes the magnified window look round.
void paint_lens_mask(Canvas& c, const PictureEntry& s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c.w() / 2, c.h() / 2, s.number("hole", c.w() * 0.36), 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.fill(s.colour("fill", kBlack));
}

// A red blood cell seen at a tilt (0 face-on .. 1 edge-on).
void paint_cell(Canvas& c, const PictureEntry& s) {
    const double tilt = std::clamp(s.number("tilt", 0), 0.0, 0.8);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.w() / 2, c.h() / 2);
    cairo_rotate(cr, s.number("turn", 0) * M_PI / 180);
    red_cell(c, 0, 0, std::min(c.w(), c.h()) / 2 - 3, 1 - tilt, s.colour("fill", {0.85, 0.12, 0.15, 1}));
    cairo_restore(cr);
}

// A germ; its two frames wobble: phase 0 squat with the spikes upright, 1 tall and turned.
void paint_germ(Canvas& c, const PictureEntry& s) {
    const double phase = s.number("phase", 0);
    const Rgba body = s.colour("fill", {0.45, 0.8, 0.3, 1});
    const int spikes = static_cast<int>(s.number("spikes", 8));
    const double r = std::min(c.w(), c.h()) * 0.3;
    const double sx = phase < 0.5 ? 1.12 : 0.9, sy = phase < 0.5 ? 0.9 : 1.12;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.w() / 2, c.h() / 2);
    cairo_scale(cr, sx, sy);
    for (int i = 0; i < spikes; ++i) {
        const double a = (i + phase * 0.5) * 2 * M_PI / spikes;
        c.line(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8, std::cos(a) * r * 1.45, std::sin(a) * r * 1.45,
               darker(body, 0.3), 3);
        c.circle(std::cos(a) * r * 1.5, std::sin(a) * r * 1.5, 3.5);
        c.fill(darker(body, 0.3));
    }
    c.circle(0, 0, r);
    c.fill_radial(-r * 0.3, -r * 0.3, r * 1.5, lighter(body, 0.35), darker(body, 0.2));
    c.stroke(darker(body, 0.45), 2.5);
    for (double side : {-1.0, 1.0}) {  // angry eyes
        c.circle(side * r * 0.35, -r * 0.15, r * 0.2);
        c.fill(kWhite);
        c.circle(side * r * 0.35, -r * 0.12, r * 0.1);
        c.fill(kBlack);
        c.line(side * r * 0.6, -r * 0.5, side * r * 0.15, -r * 0.32, kBlack, 2);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, r * 0.55, r * 0.28, M_PI * 1.15, M_PI * 1.85);
    c.stroke(kBlack, 2);
    cairo_restore(cr);
}

constexpr Shape kShapes[] = {
    {"blood_field", paint_blood_field},
    {"ultrasound", paint_ultrasound},
    {"lens", paint_lens},
    {"lens_mask", paint_lens_mask},
    {"cell", paint_cell},
    {"germ", paint_germ},
};

}  // namespace

std::span<const Shape> zoom_shapes() { return kShapes; }

}  // namespace pictures
