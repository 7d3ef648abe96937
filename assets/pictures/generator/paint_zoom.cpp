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

// Plasma under the magnifier, scattered with pale cells that leave the game's own cells and
// germs standing out.
void paint_blood_field(Canvas& c, const PictureEntry& s) {
    Random rng(static_cast<std::uint32_t>(s.number("seed", 7)));
    c.rect(0, 0, c.w(), c.h());
    c.fill_vertical_gradient(0, c.h(), s.colour("top", {0.98, 0.72, 0.55, 1}), s.colour("bottom", {0.95, 0.6, 0.5, 1}));
    const Rgba cell = s.colour("cells", {0.95, 0.5, 0.45, 1});
    for (int i = 0; i < 160; ++i)
        red_cell(c, rng.next() * c.w(), rng.next() * c.h(), 14 + rng.next() * 12, 0.6 + rng.next() * 0.4,
                 alpha(cell, 0.35));
    for (int i = 0; i < 60; ++i) {
        c.circle(rng.next() * c.w(), rng.next() * c.h(), 3 + rng.next() * 3);
        c.fill({1, 0.9, 0.7, 0.7});
    }
}

// One unborn baby curled up in its dark sac, as a scan shows it: a big head with a sleeping face,
// a bean of a body, an arm with the thumb at the mouth and the legs tucked up. (x, y) is the
// middle of the sac, 176 x 152 at size 1; `facing` is 1 for a baby looking right, -1 for one
// looking left.
void unborn_baby(Canvas& c, double x, double y, double size, double facing) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size * facing, size);
    c.ellipse(0, 0, 88, 76);
    c.fill_radial(0, 0, 90, {0.03, 0.03, 0.035, 0.95}, {0.08, 0.08, 0.08, 0.4});
    const Rgba skin{0.82, 0.8, 0.75, 1}, edge{0.95, 0.94, 0.9, 1}, shade{0.55, 0.54, 0.5, 1};
    // body: a bean below and behind the head, the back rounded
    cairo_save(cr);
    cairo_translate(cr, -12, 20);
    cairo_rotate(cr, -0.45);
    c.ellipse(0, 0, 50, 36);
    cairo_restore(cr);
    c.fill_radial(-20, 10, 70, lighter(skin, 0.1), shade);
    c.stroke(edge, 4);
    // legs tucked up under the body, a foot by the knee
    c.line(-40, 40, 10, 52, skin, 20);
    c.ellipse(18, 50, 13, 9);
    c.fill_stroke(skin, edge, 3);
    // head, with the face towards where it looks
    c.circle(26, -22, 40);
    c.fill_radial(18, -32, 50, lighter(skin, 0.15), skin);
    c.stroke(edge, 4);
    const Rgba ink{0.25, 0.24, 0.22, 1};
    for (const double eye : {22.0, 44.0}) {  // sleeping eyes: two lids curved down
        cairo_new_path(cr);
        cairo_arc(cr, eye, -28, 6, 0.15 * M_PI, 0.85 * M_PI);
        c.stroke(ink, 3);
    }
    c.circle(52, -17, 3);  // nose
    c.fill(shade);
    cairo_new_path(cr);
    cairo_arc(cr, 36, -12, 8, 0.2 * M_PI, 0.8 * M_PI);  // smile
    c.stroke(ink, 3);
    // the arm from the shoulder to the thumb at the mouth
    c.line(-4, 6, 24, 2, skin, 14);
    c.circle(30, 0, 9);
    c.fill_stroke(skin, edge, 3);
    cairo_restore(cr);
}

// The ultrasound picture: grainy grey, with unborn babies in staggered rows. The lens cuts a
// window of 260 x 230 from it wherever the finger goes, so the babies lie close enough together
// that every window shows one, face and all.
void paint_ultrasound(Canvas& c, const PictureEntry& s) {
    Random rng(static_cast<std::uint32_t>(s.number("seed", 11)));
    c.rect(0, 0, c.w(), c.h());
    c.fill_radial(c.w() / 2, c.h() / 2, std::max(c.w(), c.h()) * 0.7, {0.34, 0.33, 0.31, 1}, {0.2, 0.19, 0.18, 1});
    for (int i = 0; i < 2600; ++i) {
        c.circle(rng.next() * c.w(), rng.next() * c.h(), 1 + rng.next() * 3);
        c.fill({0.72, 0.7, 0.66, 0.1 + rng.next() * 0.2});
    }
    const double across = s.number("across", 190), down = s.number("down", 170), size = s.number("size", 1);
    int row = 0;
    for (double y = down / 2; y < c.h() + down / 2; y += down, ++row) {
        const double shift = (row % 2) * across / 2;
        for (double x = shift; x < c.w() + across / 2; x += across) unborn_baby(c, x, y, size, row % 2 ? -1 : 1);
    }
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

// A germ with a cheeky face, as big as its picture allows so that it reads at a glance beside the
// red cells; its two frames wobble: phase 0 squat with the knobs upright, 1 tall and turned.
void paint_germ(Canvas& c, const PictureEntry& s) {
    const double phase = s.number("phase", 0);
    const Rgba body = s.colour("fill", {0.45, 0.8, 0.3, 1});
    const int spikes = static_cast<int>(s.number("spikes", 8));
    const double r = std::min(c.w(), c.h()) * 0.34;
    const double sx = phase < 0.5 ? 1.08 : 0.93, sy = phase < 0.5 ? 0.93 : 1.08;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.w() / 2, c.h() / 2);
    cairo_scale(cr, sx, sy);
    const Rgba outline = darker(body, 0.5);
    for (int i = 0; i < spikes; ++i) {
        const double a = (i + phase * 0.5) * 2 * M_PI / spikes;
        c.line(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8, std::cos(a) * r * 1.2, std::sin(a) * r * 1.2, outline, 3);
        c.circle(std::cos(a) * r * 1.25, std::sin(a) * r * 1.25, 3.5);
        c.fill_stroke(lighter(body, 0.2), outline, 1.5);
    }
    c.circle(0, 0, r);
    c.fill_radial(-r * 0.3, -r * 0.3, r * 1.5, lighter(body, 0.35), darker(body, 0.15));
    c.stroke(outline, 2.5);
    for (double side : {-1.0, 1.0}) {  // big eyes under frowning brows
        c.circle(side * r * 0.36, -r * 0.12, r * 0.27);
        c.fill_stroke(kWhite, outline, 1.5);
        c.circle(side * r * 0.3, -r * 0.06, r * 0.13);
        c.fill(kBlack);
        c.line(side * r * 0.7, -r * 0.58, side * r * 0.12, -r * 0.4, kBlack, 2.5);
    }
    // a wide grin with one tooth
    cairo_new_path(cr);
    cairo_arc(cr, 0, r * 0.2, r * 0.42, M_PI * 0.15, M_PI * 0.85);
    cairo_close_path(cr);
    c.fill_stroke({0.35, 0.05, 0.1, 1}, kBlack, 2);
    c.rect(-r * 0.1, r * 0.3, r * 0.2, r * 0.16);
    c.fill(kWhite);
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
