// The examination's instruments.

#include <cmath>

#include "painters.h"

namespace pictures {
namespace {

// Draws the measuring and treatment instruments, each as a small icon, a full working picture or
// both. Shared helpers (dial, bulb, thermometer, iv_bag, mask_cup) draw the recognisable part at a
// given place, and the painters join them with cables. Cables are mostly painted before the parts
// they connect, so that their ends disappear underneath. The full pictures keep the end that
// touches the patient at fixed pixels or at a point from the entry, while the far end often
// follows the canvas size. examination_shapes exposes the painters by name.
constexpr Rgba kLine{0.3, 0.32, 0.38, 1};
constexpr Rgba kHose{0.25, 0.27, 0.33, 1};

// needle runs from 0 to 1 over the scale and is not clamped here.
void dial(Canvas& c, double cx, double cy, double r, double needle) {
    c.circle(cx, cy, r);
    c.fill_stroke(kWhite, kLine, 3);
    for (int i = 0; i < 9; ++i) {
        // Nine ticks cover 270 degrees clockwise, from 135 (lower left) over the top to 405 (lower
        // right), 33.75 degrees apart.
        const double a = M_PI * (0.75 + i * 0.1875);
        c.line(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, cx + std::cos(a) * r * 0.9,
               cy + std::sin(a) * r * 0.9, kLine, 2);
    }
    // Uses the same start and sweep as the ticks, so both must change together: needle 0.5 gives
    // 270 degrees, straight up, and the icon's 0.3 gives 216.
    const double a = M_PI * (0.75 + needle * 1.5);
    c.line(cx, cy, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, {0.9, 0.15, 0.15, 1}, 3);
}

void bulb(Canvas& c, double cx, double cy, double rx, double ry, Rgba colour) {
    c.ellipse(cx, cy, rx, ry);
    // The gradient's centre is shifted up and to the left, which makes the bulb look lit from
    // there.
    c.fill_radial(cx - rx * 0.3, cy - ry * 0.3, rx * 1.5, lighter(colour, 0.3), darker(colour, 0.25));
    c.stroke(darker(colour, 0.45), 2);
}

void paint_bp_icon(Canvas& c, const PictureEntry& s) {
    const Rgba cuff = s.colour("fill", {0.3, 0.5, 0.85, 1});
    c.round_rect(8, 14, c.w() * 0.45, c.h() * 0.45, 10);
    c.fill_stroke(cuff, darker(cuff, 0.4), 2.5);
    dial(c, c.w() * 0.68, c.h() * 0.36, c.h() * 0.24, 0.3);
    cable(c, c.w() * 0.3, c.h() * 0.55, c.w() * 0.35, c.h() * 0.8, c.w() * 0.6, c.h() * 0.55, c.w() * 0.72,
          c.h() * 0.68, kHose, 3);
    // Painted after the hose to cover its end.
    bulb(c, c.w() * 0.8, c.h() * 0.7, 12, 10, {0.2, 0.2, 0.25, 1});
}

// The cuff on the arm (top left), the gauge column (where the four red marks light up, 186
// pixels from the left) and the bulb (bottom right, where the player pumps). pumping 1 shows the
// cuff swollen and the bulb squeezed.
void paint_bp_cuff(Canvas& c, const PictureEntry& s) {
    const double pump = s.number("pumping", 0);
    const Rgba cuff = s.colour("fill", {0.3, 0.5, 0.85, 1});
    // Both hoses are laid first. They start and end on the parts drawn below: 95 is the right edge
    // of the resting cuff, 186 the middle of the column, and 415 the left edge of the resting bulb
    // (437 - 22). Moving a part means moving its hose end as well.
    cable(c, 95, 40, 140, 40, 150, 90, 186, 100, kHose, 4);
    cable(c, 186, 200, 190, 230, 300, 215, 415, 218, kHose, 4);
    const double swell = pump * 6;
    // Half the swelling is taken off the origin, so the cuff grows about its centre: pumping 1
    // turns 80 x 56 at (15, 12) into 86 x 62 at (12, 9).
    c.round_rect(15 - swell / 2, 12 - swell / 2, 80 + swell, 56 + swell, 14);
    c.fill_stroke(cuff, darker(cuff, 0.4), 3);
    for (int i = 1; i < 4; ++i) c.line(15 + i * 20, 18, 15 + i * 20, 62, darker(cuff, 0.2), 2);
    // Starts at 168 and is 36 wide, which centres it on 186, where the marks are expected.
    c.round_rect(168, 96, 36, 110, 12);
    c.fill_stroke({0.95, 0.97, 1, 1}, kLine, 3);
    for (int i = 0; i < 6; ++i) c.line(204, 110 + i * 16, 212, 110 + i * 16, kLine, 2);
    bulb(c, 437, 218, 22 - pump * 5, 18 - pump * 3, {0.25, 0.25, 0.3, 1});
}

void paint_gauge_mark(Canvas& c, const PictureEntry& s) {
    c.round_rect(1, 1, c.w() - 2, c.h() - 2, 3);
    c.fill_stroke(s.colour("fill", {0.9, 0.15, 0.15, 1}), {0.5, 0.05, 0.05, 1}, 1);
}

// (x0, y0) is the tip and (x1, y1) the far end. The context is moved and turned so that the x axis
// runs along the body, which lets everything below be drawn as if it lay flat.
void thermometer(Canvas& c, double x0, double y0, double x1, double y1, double width, const PictureEntry& s) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    c.round_rect(width * 0.3, -width / 2, length - width * 0.3, width, width / 2);
    c.fill_stroke(s.colour("fill", {0.97, 0.98, 1, 1}), kLine, 2.5);
    // Centre and radius are both half the width, so the bulb's edge touches the tip exactly.
    c.circle(width * 0.5, 0, width * 0.5);
    c.fill_stroke({0.9, 0.15, 0.2, 1}, kLine, 2);
    c.round_rect(width * 0.5, -width * 0.14, length * 0.55, width * 0.28, width * 0.14);
    c.fill({0.9, 0.15, 0.2, 1});
    for (int i = 1; i < 8; ++i)
        c.line(length * 0.1 * i + width, -width / 2, length * 0.1 * i + width, -width * 0.25, kLine, 1.5);
    cairo_restore(cr);
}

void paint_thermo_icon(Canvas& c, const PictureEntry& s) { thermometer(c, 14, c.h() - 40, c.w() - 12, 14, 22, s); }

// A long thermometer whose tip (tip=X,Y pixels, near the top-left corner) touches the forehead at
// its working point; the body runs down to body_end and the cable off to the right.
void paint_long_thermometer(Canvas& c, const PictureEntry& s) {
    const auto [tx, ty] = s.point("tip", {8, c.h() / 2});
    const auto [bx, by] = s.point("body_end", {c.w() * 0.45, c.h() / 2});
    const double h = c.h();
    // Starts 6 pixels inside the body, which is painted later and hides the joint.
    cable(c, bx - 6, by, bx + 140, h * 0.15, bx + 280, h * 0.9, c.w() - 30, h / 2, kHose, 8);
    c.round_rect(c.w() - 40, h / 2 - 16, 34, 32, 6);
    c.fill_stroke({0.4, 0.4, 0.45, 1}, kLine, 2);
    // Begins 4 pixels left of the working point, so the bulb overlaps the skin instead of just
    // touching it.
    thermometer(c, tx - 4, ty, bx, by, 40, s);
    const double mx = (tx + bx) / 2, my = (ty + by) / 2;
    c.round_rect(mx + 20, my - 60, 130, 32, 8);
    c.fill_stroke({0.15, 0.2, 0.25, 1}, kLine, 2);
    // 85 and 44 are the centre of the display box: 20 + 130 / 2 and 60 - 32 / 2. Moving the box
    // means moving these too.
    c.label(s.text("value", "37.0"), mx + 85, my - 44, 22, 110, {0.4, 1, 0.6, 1});
}

// cx is the middle and top the upper edge. The outlet adds 0.3 of h below the bag, so the whole is
// 1.3 h tall.
void iv_bag(Canvas& c, double cx, double top, double w, double h, const PictureEntry& s) {
    c.round_rect(cx - w / 2, top, w, h, w * 0.3);
    c.fill_stroke(s.colour("fill", {0.85, 0.95, 1, 0.95}), {0.4, 0.55, 0.7, 1}, 2.5);
    c.round_rect(cx - w / 2 + 4, top + h * 0.35, w - 8, h * 0.6, w * 0.2);
    c.fill({0.6, 0.85, 1, 0.7});
    c.round_rect(cx - 6, top + h, 12, h * 0.3, 4);
    c.fill_stroke({0.9, 0.95, 1, 1}, {0.4, 0.55, 0.7, 1}, 1.5);
}

void paint_drip_icon(Canvas& c, const PictureEntry& s) {
    c.line(c.w() * 0.72, 8, c.w() * 0.72, c.h() - 30, kLine, 5);
    c.line(c.w() * 0.55, c.h() - 30, c.w() * 0.9, c.h() - 30, kLine, 5);
    iv_bag(c, c.w() * 0.45, 14, c.w() * 0.4, c.h() * 0.4, s);
    cable(c, c.w() * 0.45, c.h() * 0.66, c.w() * 0.45, c.h() * 0.8, c.w() * 0.2, c.h() * 0.7, c.w() * 0.15, c.h() * 0.6,
          {0.85, 0.9, 0.95, 1}, 3);
}

// The drip stand: the bag hangs on the pole at the right; its line ends in the needle in the
// top-left corner (26, 30), which goes into the arm.
void paint_drip(Canvas& c, const PictureEntry& s) {
    const double pole = c.w() - 70;
    c.line(pole, 14, pole, c.h() - 16, kLine, 7);
    c.line(pole - 50, c.h() - 14, pole + 50, c.h() - 14, kLine, 7);
    c.line(pole - 40, 20, pole + 10, 20, kLine, 5);
    // The line starts at 150 because the outlet ends there: 26 + 96 * 1.3 is about 151. It
    // finishes at (40, 40), where the needle begins.
    cable(c, pole - 40, 150, pole - 40, 240, 80, 200, 40, 40, {0.88, 0.92, 0.96, 1}, 4);
    iv_bag(c, pole - 40, 26, 70, 96, s);
    c.line(40, 40, 22, 26, kLine, 3);
    // Tape over the joint of line and needle; only the needle's tip sticks out at the upper left.
    c.round_rect(24, 30, 34, 16, 4);
    c.fill({0.95, 0.85, 0.7, 1});
}

void paint_bandage_strip(Canvas& c, const PictureEntry& s) {
    const Rgba tape = s.colour("fill", {0.96, 0.88, 0.78, 1});
    c.round_rect(2, 2, c.w() - 4, c.h() - 4, c.h() / 3);
    c.fill_stroke(tape, darker(tape, 0.3), 1.5);
    for (int i = 0; i < 5; ++i) {
        // Spreads the five holes evenly from 8 to width - 8: at width 96 they are 20 apart, at 8,
        // 28, 48, 68 and 88.
        c.circle(8 + i * (c.w() - 16) / 4.0, c.h() / 2, 1.6);
        c.fill(darker(tape, 0.25));
    }
}

void mask_cup(Canvas& c, double cx, double cy, double w, double h) {
    // The strap goes under the cup and shows beyond it by a tenth of w on each side.
    c.line(cx - w * 0.6, cy, cx + w * 0.6, cy - h * 0.1, {0.95, 0.95, 1, 0.9}, 4);
    c.ellipse(cx, cy, w / 2, h / 2);
    c.fill_stroke({0.7, 0.95, 0.8, 0.85}, {0.3, 0.6, 0.45, 1}, 3);
    c.ellipse(cx, cy, w * 0.25, h * 0.22);
    c.fill({0.5, 0.85, 0.65, 0.9});
}

void paint_mask_icon(Canvas& c, const PictureEntry&) {
    mask_cup(c, c.w() * 0.4, c.h() * 0.35, c.w() * 0.5, c.h() * 0.4);
    cable(c, c.w() * 0.45, c.h() * 0.5, c.w() * 0.5, c.h() * 0.75, c.w() * 0.8, c.h() * 0.5, c.w() * 0.85, c.h() * 0.7,
          {0.8, 0.95, 0.85, 1}, 4);
}

// The oxygen mask: the cup is in the top-left part (50, 60) so that it sits on the face at the
// working point; its hose runs down to the cylinder at the bottom right.
void paint_mask(Canvas& c, const PictureEntry&) {
    // Runs from a point under the cup to 10 pixels below the cylinder's top, on its centre line
    // (110 - 80 / 2 = 70). Both are drawn later and cover the ends.
    cable(c, 80, 90, 160, 300, 250, 120, c.w() - 70, c.h() - 170, {0.8, 0.95, 0.85, 1}, 7);
    c.round_rect(c.w() - 110, c.h() - 180, 80, 170, 30);
    c.fill_vertical_gradient(c.h() - 180, c.h() - 10, {0.4, 0.8, 0.55, 1}, {0.2, 0.55, 0.35, 1});
    c.stroke(kLine, 3);
    // Reaches 6 pixels into the cylinder, so no gap shows between valve and body.
    c.round_rect(c.w() - 88, c.h() - 200, 36, 26, 6);
    c.fill_stroke({0.75, 0.77, 0.8, 1}, kLine, 2);
    mask_cup(c, 50, 60, 96, 84);
}

constexpr Shape kShapes[] = {
    {"bp_icon", paint_bp_icon},
    {"bp_cuff", paint_bp_cuff},
    {"gauge_mark", paint_gauge_mark},
    {"thermo_icon", paint_thermo_icon},
    {"long_thermometer", paint_long_thermometer},
    {"drip_icon", paint_drip_icon},
    {"drip", paint_drip},
    {"bandage_strip", paint_bandage_strip},
    {"mask_icon", paint_mask_icon},
    {"mask", paint_mask},
};

}  // namespace

std::span<const Shape> examination_shapes() { return kShapes; }

}  // namespace pictures
