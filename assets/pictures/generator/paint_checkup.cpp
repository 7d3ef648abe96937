// The check-up's tools. The in-use pictures put their working end where the treatment needs it
// (the stethoscope's chest piece at the far left, the needle and the nozzle at the top left...),
// so the sprite covers its target while it sits at its working position.

#include <algorithm>
#include <cmath>
#include <string>

#include "painters.h"

namespace pictures {
namespace {

// Draws the check-up's tools, both as icons and in use, together with the monitor, its trace, a
// heart and the sample tray. The syringe, gel tube and scanner probe are helpers that move the
// origin to the working end and turn the x axis along the tool, so one set of measurements serves
// an upright icon and a slanted tool. Most positions count from the top left with y downwards; the
// gel blob and the tray also use the centre-based c.px and c.py. Cables are mostly drawn before
// the parts that hide their ends, so the order of drawing matters.
constexpr Rgba kSteel{0.78, 0.8, 0.84, 1};
constexpr Rgba kSteelLine{0.35, 0.37, 0.42, 1};
constexpr Rgba kTubing{0.25, 0.27, 0.33, 1};

// Shared by the stethoscope's icon and its in-use picture. The gradient's centre is shifted up and
// left by 0.3 r, so the light seems to come from there.
void chest_piece(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    c.fill_radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, lighter(kSteel, 0.5), darker(kSteel, 0.2));
    c.stroke(kSteelLine, 3);
    c.circle(cx, cy, r * 0.6);
    c.stroke(kSteelLine, 2);
}

void paint_stethoscope_icon(Canvas& c, const PictureEntry& s) {
    const Rgba tube = s.colour("fill", kTubing);
    const double w = c.w(), h = c.h();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Sweeps 1.8 pi and leaves a gap of 36 degrees at the lower right. In a square picture the
    // middle of that gap is near (0.77 w, 0.51 h), close to where the tube below starts.
    cairo_arc(cr, w * 0.5, h * 0.42, w * 0.28, 0.2 * M_PI, 2.0 * M_PI);
    c.stroke(tube, 7);
    cairo_new_path(cr);
    cable(c, w * 0.75, h * 0.5, w * 0.8, h * 0.7, w * 0.7, h * 0.72, w * 0.66, h * 0.62, tube, 5);
    // Comes after the tube because it covers the tube's lower end.
    chest_piece(c, w * 0.66, h * 0.6, w * 0.1);
    for (double side : {-1.0, 1.0}) {
        c.circle(w * 0.5 + side * w * 0.12, h * 0.1, 6);
        c.fill(kSteelLine);
    }
}

// The chest piece is at the left end (its centre 46 pixels from the edge); the tube runs right
// to the ear pieces. At work the right part is off the screen, so the label keeps to the left.
void paint_stethoscope(Canvas& c, const PictureEntry& s) {
    const Rgba tube = s.colour("fill", kTubing);
    const double w = c.w(), h = c.h();
    const double chest_x = 46, chest_y = h * 0.55;
    // Starts 20 right of the chest piece's centre, well inside its radius of 34. The chest piece
    // is drawn at the end of the method and hides this end; moved before the cable, it would have
    // the tube lying across it.
    cable(c, chest_x + 20, chest_y, w * 0.3, h * 0.95, w * 0.55, h * 0.05, w * 0.78, h * 0.5, tube, 9);
    for (double side : {-1.0, 1.0}) {
        // The two branches leave the same fork at 0.78 w and bend apart, up for side -1 and down
        // for 1. They end at w - 40, under the ear pieces, which reach from w - 42 to w - 22.
        cable(c, w * 0.78, h * 0.5, w * 0.86, h * 0.5 + side * h * 0.05, w * 0.9, h * 0.5 + side * h * 0.3, w - 40,
              h * 0.5 + side * h * 0.35, kSteelLine, 6);
        c.circle(w - 32, h * 0.5 + side * h * 0.35, 10);
        c.fill_stroke({0.2, 0.2, 0.22, 1}, kBlack, 2);
    }
    chest_piece(c, chest_x, chest_y, 34);
}

// A syringe from its needle tip (tx, ty) to its thumb rest (ex, ey); fill 0..1 of the barrel
// holds blood.
void syringe(Canvas& c, double tx, double ty, double ex, double ey, double width, double fill, Rgba blood) {
    // The distance from tip to thumb rest sets the scale along the tool, while width sets the
    // thickness on its own.
    const double length = std::hypot(ex - tx, ey - ty);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // From here the tip is at (0, 0) and x runs towards the thumb rest, whatever direction the
    // tool points in. The save and the restore at the end must stay paired, or later drawing on
    // this canvas would be moved and turned as well.
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, std::atan2(ey - ty, ex - tx));
    // With a length of 200 the needle takes 0 to 44, its hub 44 to 54 and the barrel 54 to 154.
    // The remaining 23% is room for the plunger's rod and thumb rest.
    const double needle = length * 0.22, barrel = length * 0.5;
    c.line(0, 0, needle, 0, kSteelLine, 3);
    c.round_rect(needle, -width * 0.2, length * 0.05, width * 0.4, 3);
    c.fill_stroke({0.4, 0.75, 0.95, 1}, kSteelLine, 1.5);
    const double b0 = needle + length * 0.05;
    c.round_rect(b0, -width / 2, barrel, width, 6);
    c.fill_stroke({0.92, 0.96, 1, 0.9}, kSteelLine, 2.5);
    if (fill > 0.01) {
        // The blood keeps 2 clear of the barrel's end and of the plunger. At length 200 and fill
        // 0.5 it spans 56 to 102, with the plunger head at 104.
        c.round_rect(b0 + 2, -width / 2 + 3, barrel * fill - 4, width - 6, 4);
        c.fill(blood);
    }
    // Five marks divide the barrel into sixths. They start from the negative y side, which is the
    // right-hand side once the icon's syringe is turned upright.
    for (int i = 1; i < 6; ++i)
        c.line(b0 + barrel * i / 6, -width / 2, b0 + barrel * i / 6, -width * 0.2, kSteelLine, 1.5);
    // plunger
    const double p0 = b0 + barrel * std::max(fill, 0.05);
    // The head moves back as the barrel fills, from 59 when empty to 154 when full at a length of
    // 200; the minimum of 0.05 keeps it off the hub. The thumb rest does not move, so the visible
    // rod gets shorter instead. Fill is used as given and has to lie within 0 to 1.
    c.round_rect(p0, -width * 0.35, 8, width * 0.7, 2);
    c.fill({0.3, 0.3, 0.35, 1});
    c.round_rect(p0, -width * 0.1, length - p0 - 10, width * 0.2, 2);
    c.fill_stroke({0.9, 0.9, 0.92, 1}, kSteelLine, 1.5);
    c.round_rect(length - 12, -width * 0.55, 10, width * 1.1, 3);
    c.fill_stroke({0.9, 0.9, 0.92, 1}, kSteelLine, 1.5);
    cairo_restore(cr);
}

// pose: icon (upright, needle up) or use (the needle tip in the top-left corner); fill 0..1.
void paint_syringe(Canvas& c, const PictureEntry& s) {
    const double fill = s.number("fill", 0);
    const Rgba blood = s.colour("blood", {0.8, 0.1, 0.15, 1});
    // A pose other than "icon" counts as use. The icon stands on the vertical middle line and
    // leaves 36 free below it; in use the syringe runs diagonally, with the needle tip at (12,
    // 14).
    if (s.text("pose", "use") == "icon") {
        syringe(c, c.w() * 0.5, 6, c.w() * 0.5, c.h() - 36, c.w() * 0.3, fill, blood);
    } else {
        syringe(c, 12, 14, c.w() - 12, c.h() - 14, c.h() * 0.22, fill, blood);
    }
}

// Uses the same turned frame as syringe, with the nozzle at the origin.
void tube(Canvas& c, double tx, double ty, double ex, double ey, double width, Rgba body, Rgba cap) {
    const double length = std::hypot(ex - tx, ey - ty);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, std::atan2(ey - ty, ex - tx));
    cairo_new_path(cr);
    // The body narrows towards the nozzle and widens slightly towards the closed end. At length
    // 100 the shoulder runs from 12 to 22 and the body ends at 88; the end strip covers 86 to 98
    // and the cap 0 to 13. Both are painted after the body and overlap it, so no gap shows at the
    // joints.
    cairo_move_to(cr, length * 0.12, -width * 0.3);
    cairo_line_to(cr, length * 0.22, -width * 0.5);
    cairo_line_to(cr, length - 12, -width * 0.58);
    cairo_line_to(cr, length - 12, width * 0.58);
    cairo_line_to(cr, length * 0.22, width * 0.5);
    cairo_line_to(cr, length * 0.12, width * 0.3);
    cairo_close_path(cr);
    c.fill_stroke(body, darker(body, 0.4), 2.5);
    c.round_rect(length - 14, -width * 0.62, 12, width * 1.24, 3);
    c.fill_stroke(darker(body, 0.15), darker(body, 0.4), 2);
    c.round_rect(0, -width * 0.18, length * 0.13, width * 0.36, 3);
    c.fill_stroke(cap, darker(cap, 0.4), 2);
    cairo_restore(cr);
}

// pose: icon (upright, nozzle up) or use (nozzle in the top-left corner).
void paint_gel_tube(Canvas& c, const PictureEntry& s) {
    const Rgba body = s.colour("fill", {0.5, 0.8, 0.98, 1});
    const Rgba cap = s.colour("cap", {0.95, 0.95, 0.98, 1});
    cairo_t* cr = c.cr();
    // These are the values for use, running corner to corner; the icon replaces them with a
    // vertical axis and takes its thickness from the width alone.
    double tx = 10, ty = 10, ex = c.w() - 10, ey = c.h() - 10, width = std::min(c.w(), c.h()) * 0.36;
    if (s.text("pose", "use") == "icon") {
        tx = c.w() / 2;
        ty = 4;
        ex = c.w() / 2;
        ey = c.h() - 4;
        width = c.w() * 0.55;
    }
    tube(c, tx, ty, ex, ey, width, body, cap);
    cairo_save(cr);
    cairo_translate(cr, (tx + ex) / 2 + (ex - tx) * 0.08, (ty + ey) / 2 + (ey - ty) * 0.08);
    double angle = std::atan2(ey - ty, ex - tx);
    if (std::cos(angle) < -1e-9 || std::abs(std::cos(angle)) < 1e-9) angle -= M_PI / 2;
    cairo_rotate(cr, angle);
    cairo_restore(cr);
}

// Gel on the belly: spread 0 is a fresh dollop, 1 a thin layer rubbed wide.
void paint_gel_blob(Canvas& c, const PictureEntry& s) {
    const double spread = std::clamp(s.number("spread", 0), 0.0, 1.0);
    const Rgba gel = s.colour("fill", {0.55, 0.85, 1, 1});
    // Spreading widens the gel and flattens it. In a 104 by 64 picture the radii go from 22.5 and
    // 27 at spread 0 to 50 and 16.5 at spread 1.
    const double rx = (c.w() / 2 - 2) * (0.45 + 0.55 * spread), ry = (c.h() / 2 - 2) * (0.9 - 0.35 * spread);
    c.ellipse(c.px(0), c.py(0), rx, ry);
    // Opacity drops along with the thickness, from 0.95 to 0.65 in the middle and from 0.75 to 0.4
    // at the rim. Through c.py a positive offset points up, so the light part is at the upper
    // left.
    c.fill_radial(c.px(-rx * 0.3), c.py(ry * 0.3), rx * 1.2, alpha(lighter(gel, 0.5), 0.95 - spread * 0.3),
                  alpha(gel, 0.75 - spread * 0.35));
    c.stroke(alpha(darker(gel, 0.3), 0.8 - spread * 0.4), 1.5);
    c.ellipse(c.px(-rx * 0.35), c.py(ry * 0.35), rx * 0.25, ry * 0.2);
    c.fill(alpha(kWhite, 0.8 - spread * 0.4));
}

// Draws the probe from its head (hx, hy) to the end of its handle in a turned frame like that of
// syringe. The dark head covers the first 28% of the length and the handle starts at 20%, painted
// over it so that the two join without a gap.
void probe(Canvas& c, double hx, double hy, double ex, double ey, double width, Rgba body) {
    const double length = std::hypot(ex - hx, ey - hy);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, std::atan2(ey - hy, ex - hx));
    c.round_rect(0, -width * 0.6, length * 0.28, width * 1.2, width * 0.25);
    c.fill_stroke({0.35, 0.38, 0.45, 1}, kBlack, 2);
    c.round_rect(length * 0.2, -width * 0.4, length * 0.8, width * 0.8, width * 0.35);
    c.fill_stroke(body, darker(body, 0.4), 2.5);
    cairo_restore(cr);
}

void paint_scanner_icon(Canvas& c, const PictureEntry& s) {
    const Rgba body = s.colour("fill", {0.7, 0.85, 0.95, 1});
    c.round_rect(8, 10, c.w() - 16, c.h() * 0.5, 10);
    c.fill_stroke({0.2, 0.22, 0.26, 1}, kSteelLine, 3);
    c.ellipse(c.w() / 2, c.h() * 0.36, c.w() * 0.18, c.h() * 0.14);
    c.fill({0.75, 0.75, 0.75, 1});
    // The end point lies higher than the head, so the probe tilts up to the right across the space
    // below the screen.
    probe(c, c.w() * 0.2, c.h() * 0.72, c.w() * 0.85, c.h() * 0.6, c.h() * 0.1, body);
}

// The scanner's probe head is in the top-left corner; its cable runs to the machine at the
// bottom right.
void paint_scanner(Canvas& c, const PictureEntry& s) {
    const Rgba body = s.colour("fill", {0.7, 0.85, 0.95, 1});
    const double w = c.w(), h = c.h();
    // Both cable ends are hidden by later parts: the start at (110, 110) lies under the probe's
    // handle and the end at (w - 160, h - 170) inside the housing. The housing is placed from the
    // bottom right corner and the probe from the top left, so a larger picture moves them apart
    // without scaling them.
    cable(c, 110, 110, 200, 320, 380, 220, w - 160, h - 170, kTubing, 7);
    c.round_rect(w - 240, h - 200, 220, 180, 16);
    c.fill_stroke({0.85, 0.88, 0.92, 1}, kSteelLine, 4);
    c.round_rect(w - 220, h - 182, 180, 110, 8);
    c.fill({0.08, 0.08, 0.1, 1});
    c.ellipse(w - 130, h - 126, 46, 36);
    c.fill({0.6, 0.6, 0.6, 1});
    c.circle(w - 150, h - 138, 16);
    c.fill({0.8, 0.8, 0.8, 1});
    probe(c, 26, 26, 120, 120, 34, body);
}

void paint_ecg_icon(Canvas& c, const PictureEntry&) {
    c.round_rect(8, 8, c.w() - 16, c.h() * 0.55, 10);
    c.fill_stroke({0.1, 0.2, 0.15, 1}, kSteelLine, 3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Close to the middle of the screen, which spans 8 to 8 + 0.55 h. The spike's heights of 22
    // and 16 are fixed and do not grow with the picture.
    const double y = 8 + c.h() * 0.3;
    cairo_move_to(cr, 16, y);
    cairo_line_to(cr, c.w() * 0.4, y);
    cairo_line_to(cr, c.w() * 0.47, y - 22);
    cairo_line_to(cr, c.w() * 0.54, y + 16);
    cairo_line_to(cr, c.w() * 0.6, y);
    cairo_line_to(cr, c.w() - 16, y);
    c.stroke({0.3, 1, 0.5, 1}, 3);
    c.circle(c.w() * 0.3, c.h() * 0.75, 12);
    c.fill_stroke(kWhite, kSteelLine, 2);
    // Here the cable is drawn after the pad and starts at its centre, so it lies on top, unlike in
    // paint_ecg_probe.
    cable(c, c.w() * 0.3, c.h() * 0.75, c.w() * 0.5, c.h() * 0.9, c.w() * 0.7, c.h() * 0.6, c.w() * 0.8, c.h() * 0.7,
          kTubing, 3);
}

// The electrode pad is at the left end, 30 pixels in; the cable runs to the plug at the right.
void paint_ecg_probe(Canvas& c, const PictureEntry&) {
    const double w = c.w(), h = c.h();
    // The cable's ends at 50 and w - 40 fall inside the pad, which reaches to 56, and the plug,
    // which starts at w - 46. Both are painted afterwards and cover them.
    cable(c, 50, h / 2, w * 0.35, h * 0.95, w * 0.6, h * 0.05, w - 40, h / 2, kTubing, 6);
    c.round_rect(w - 46, h / 2 - 14, 40, 28, 6);
    c.fill_stroke({0.35, 0.6, 0.95, 1}, kSteelLine, 2);
    c.circle(30, h / 2, 26);
    c.fill_stroke(kWhite, kSteelLine, 3);
    c.circle(30, h / 2, 9);
    c.fill(kSteel);
    c.round_rect(w * 0.45 - 40, 6, 80, 34, 8);
    c.fill_stroke({1, 0.95, 0.6, 1}, kSteelLine, 2);
}

// The heart monitor's housing: its display is the left part, 15 to 145 pixels from the left edge
// and 40 to 170 pixels up from the bottom, where the scrolling trace is shown.
void paint_monitor(Canvas& c, const PictureEntry& s) {
    const Rgba body = s.colour("fill", {0.9, 0.9, 0.94, 1});
    const double w = c.w(), h = c.h();
    c.round_rect(3, 3, w - 6, h - 6, 18);
    c.fill_vertical_gradient(0, h, lighter(body, 0.3), darker(body, 0.1));
    c.stroke(kSteelLine, 4);
    // Leaves 3 around the display on all sides: x runs from 12 to 148, and the height from 37 to
    // 173 above the bottom. Changing this frame means moving whatever is shown in the display with
    // it.
    c.round_rect(12, h - 173, 136, 136, 10);
    c.fill_stroke({0.03, 0.1, 0.06, 1}, kSteelLine, 3);
    cairo_t* cr = c.cr();
    const double hx = 230, hy = h * 0.42, hs = 40;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + hs);
    cairo_curve_to(cr, hx - hs * 1.6, hy - hs * 0.2, hx - hs * 0.7, hy - hs * 1.4, hx, hy - hs * 0.5);
    cairo_curve_to(cr, hx + hs * 0.7, hy - hs * 1.4, hx + hs * 1.6, hy - hs * 0.2, hx, hy + hs);
    c.fill({0.95, 0.25, 0.35, 1});
    c.label(s.text("value", "120"), 360, h * 0.38, 54, 150, {0.15, 0.5, 0.25, 1});
    // Three lamps at x 210, 290 and 370, with the middle one red.
    for (int i = 0; i < 3; ++i) {
        c.circle(210 + i * 80, h - 40, 16);
        c.fill_stroke(i == 1 ? Rgba{0.95, 0.3, 0.3, 1} : Rgba{0.4, 0.8, 0.5, 1}, kSteelLine, 2);
    }
}

void paint_monitor_glass(Canvas& c, const PictureEntry& s) {
    c.round_rect(2, 2, c.w() - 4, c.h() - 4, 8);
    c.fill_stroke(s.colour("fill", {0.05, 0.25, 0.12, 0.85}), {0.3, 0.6, 0.4, 1}, 3);
    // The grid splits the glass into six rows and four columns; at an opacity of 0.3 the lines
    // stay fainter than a trace.
    for (int i = 1; i < 6; ++i) c.line(4, c.h() * i / 6, c.w() - 4, c.h() * i / 6, {0.3, 0.8, 0.4, 0.3}, 1);
    for (int i = 1; i < 4; ++i) c.line(c.w() * i / 4, 4, c.w() * i / 4, c.h() - 4, {0.3, 0.8, 0.4, 0.3}, 1);
}

// A heartbeat trace; period is the distance between beats in pixels.
void paint_trace(Canvas& c, const PictureEntry& s) {
    const Rgba glow = s.colour("fill", {0.3, 1, 0.45, 1});
    // The default gives three beats across the picture. The period must be above 0, because fmod
    // by 0 yields no number. When the width is a whole multiple of it, both edges lie on the base
    // line and copies placed side by side join up.
    const double period = s.number("period", c.w() / 3.0);
    const double mid = c.h() * 0.62;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // One point per pixel column, up to and including the right edge, so that the line reaches the
    // border.
    for (int x = 0; x <= c.w(); ++x) {
        const double phase = std::fmod(x, period) / period;
        double y = mid;
        // The pieces meet at their ends, so the trace has no jumps. With a height of 100 the line
        // leaves 62, peaks at 7, dips to 87 and returns to 62, then makes a soft bump up to 47.
        // With a period of 100 the peak is at x 45, the dip at 52 and the bump's top at 76. A
        // changed limit or height must be carried over to the neighbouring piece.
        if (phase > 0.4 && phase < 0.45) y = mid - (phase - 0.4) / 0.05 * (c.h() * 0.55);
        else if (phase >= 0.45 && phase < 0.52) y = mid - c.h() * 0.55 + (phase - 0.45) / 0.07 * c.h() * 0.8;
        else if (phase >= 0.52 && phase < 0.56) y = mid + c.h() * 0.25 - (phase - 0.52) / 0.04 * c.h() * 0.25;
        else if (phase > 0.7 && phase < 0.82) y = mid - std::sin((phase - 0.7) / 0.12 * M_PI) * c.h() * 0.15;
        if (x == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    c.stroke(glow, 2);
}

// beat scales the heart inside its picture (1 fills it).
void paint_heart(Canvas& c, const PictureEntry& s) {
    const double beat = s.number("beat", 0.85);
    const Rgba red = s.colour("fill", {0.92, 0.15, 0.25, 1});
    // In a 100 by 100 picture, beat 1 gives a size of 48 and puts the lower tip 45.6 below the
    // centre, just inside the edge; the default 0.85 gives 40.8. Scaling is about the picture's
    // centre, so the heart stays in place from frame to frame.
    const double size = std::min(c.w(), c.h()) * 0.48 * beat;
    const double hx = c.w() / 2, hy = c.h() / 2;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + size * 0.95);
    cairo_curve_to(cr, hx - size * 1.45, hy - size * 0.05, hx - size * 0.85, hy - size * 1.15, hx, hy - size * 0.5);
    cairo_curve_to(cr, hx + size * 0.85, hy - size * 1.15, hx + size * 1.45, hy - size * 0.05, hx, hy + size * 0.95);
    cairo_close_path(cr);
    c.fill_radial(hx - size * 0.4, hy - size * 0.4, size * 1.6, lighter(red, 0.35), darker(red, 0.2));
    c.stroke(darker(red, 0.45), 3);
    c.ellipse(hx - size * 0.45, hy - size * 0.45, size * 0.18, size * 0.12);
    c.fill(alpha(kWhite, 0.7));
}

// The sample tray on its stand; the dish is near the top, 5 right of and 75 above the centre,
// where the syringe empties the sample and the drop shows.
void paint_plate(Canvas& c, const PictureEntry&) {
    const double dish_x = c.px(5), dish_y = c.py(75);
    // The pole goes first, so that the foot covers its lower end and the dish its upper one. The
    // dish is placed from the centre and the foot from the bottom edge, so a taller picture gets a
    // longer pole.
    c.line(c.px(5), dish_y + 10, c.px(5), c.h() - 16, kSteelLine, 8);
    c.ellipse(c.px(5), c.h() - 12, 50, 9);
    c.fill_stroke(kSteel, kSteelLine, 2);
    c.ellipse(dish_x, dish_y, c.w() / 2 - 6, 22);
    c.fill_radial(dish_x - 20, dish_y - 8, c.w() * 0.6, lighter(kSteel, 0.4), darker(kSteel, 0.15));
    c.stroke(kSteelLine, 3);
    // The inner ring's radius is 14 less at the sides than the dish's, which reads as a raised
    // rim.
    c.ellipse(dish_x, dish_y - 2, c.w() / 2 - 20, 13);
    c.stroke(alpha(kSteelLine, 0.5), 2);
}

void paint_blood_drop(Canvas& c, const PictureEntry& s) {
    const Rgba red = s.colour("fill", {0.8, 0.08, 0.12, 1});
    c.ellipse(c.w() / 2, c.h() / 2, c.w() / 2 - 2, c.h() / 2 - 2);
    // The gradient's centre and the white glint both sit up and left of the middle, matching the
    // light on the chest piece.
    c.fill_radial(c.w() * 0.4, c.h() * 0.35, c.w() * 0.6, lighter(red, 0.3), darker(red, 0.2));
    c.ellipse(c.w() * 0.35, c.h() * 0.35, c.w() * 0.12, c.h() * 0.1);
    c.fill(alpha(kWhite, 0.7));
}

// Names ending in _icon have painters of their own, whereas the syringe and gel tube use one
// painter for both looks and choose by pose.
constexpr Shape kShapes[] = {
    {"stethoscope_icon", paint_stethoscope_icon},
    {"stethoscope", paint_stethoscope},
    {"syringe", paint_syringe},
    {"gel_tube", paint_gel_tube},
    {"gel_blob", paint_gel_blob},
    {"scanner_icon", paint_scanner_icon},
    {"scanner", paint_scanner},
    {"ecg_icon", paint_ecg_icon},
    {"ecg_probe", paint_ecg_probe},
    {"monitor", paint_monitor},
    {"monitor_glass", paint_monitor_glass},
    {"trace", paint_trace},
    {"heart", paint_heart},
    {"plate", paint_plate},
    {"blood_drop", paint_blood_drop},
};

}  // namespace

// Hands out a view of the constant table without copying it.
std::span<const Shape> checkup_shapes() { return kShapes; }

}  // namespace pictures
