// Rooms, skies, clouds and the furniture of the phase scenes.

#include <cmath>

#include "painters.h"

namespace pictures {
namespace {

// Where a full-screen picture is placed; lets a painter draw at design-space points.
struct Placement {
    // Held by reference, so a Placement must not outlive the canvas it was made for.
    const Canvas& c;
    // The design-space point that falls on the centre of the picture.
    double at_x, at_y;
    Placement(const Canvas& canvas, const PictureEntry& s) : c(canvas) {
        // Without an entry for at, half the canvas size is used, which puts the design origin at
        // the picture's lower left corner.
        const auto [x, y] = s.point("at", {canvas.w() / 2, canvas.h() / 2});
        at_x = x;
        at_y = y;
    }
    double x(double design_x) const { return c.px(design_x - at_x); }
    // Design y grows upwards, canvas y downwards. On a canvas 1280 high with the default
    // placement, y(330) is 310 below the centre and gives 950.
    double y(double design_y) const { return c.py(design_y - at_y); }
};

// Leaves a closed heart as the current path for the caller to paint, and discards the path that
// was there before. The size is a scale, not a height: at 150 the tip is 135 below cy and the
// notch 67.5 above it.
void heart_path(Canvas& c, double cx, double cy, double size) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + size * 0.9);
    cairo_curve_to(cr, cx - size * 1.3, cy, cx - size * 0.9, cy - size * 1.0, cx, cy - size * 0.45);
    cairo_curve_to(cr, cx + size * 0.9, cy - size * 1.0, cx + size * 1.3, cy, cx, cy + size * 0.9);
    cairo_close_path(cr);
}

void paint_splash(Canvas& c, const PictureEntry& s) {
    c.rect(0, 0, c.w(), c.h());
    c.fill_vertical_gradient(0, c.h(), s.colour("top", {1, 0.8, 0.86, 1}), s.colour("bottom", {1, 0.93, 0.8, 1}));
    for (int i = 0; i < 4; ++i) {
        // The rings have radii of 140, 200, 260 and 320 and fade outwards from 0.35 to 0.14
        // opacity. They share their centre with the heart, which then covers their middle.
        c.circle(c.w() / 2, c.h() * 0.45, 140 + i * 60);
        c.stroke(alpha(kWhite, 0.35 - i * 0.07), 10);
    }
    heart_path(c, c.w() / 2, c.h() * 0.45, 150);
    c.fill_stroke(s.colour("heart", {0.95, 0.35, 0.5, 1}), kWhite, 8);
    c.label(s.text("label"), c.w() / 2, c.h() * 0.76, 96, c.w() - 80, kWhite, {0.8, 0.25, 0.4, 1}, 6);
}

// Builds the cloud as four overlapping ellipses in one path and leaves the painting to the caller.
// Both w and h must be above zero, since the code divides by w and scales by both.
void cloud_path(Canvas& c, double cx, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // In each row come the offset in x as a share of w, the offset in y as a share of h, and the
    // radius as a share of w.
    const double puffs[][3] = {{-0.3, 0.1, 0.28}, {0.0, -0.15, 0.36}, {0.3, 0.05, 0.3}, {-0.05, 0.2, 0.3}};
    for (const auto& p : puffs) {
        // Keeps Cairo from drawing a line from the end of one puff to the start of the next.
        cairo_new_sub_path(cr);
        // The scaling applies only while the arc is added. It is undone before the caller strokes,
        // so the line keeps an even width.
        cairo_save(cr);
        cairo_translate(cr, cx + p[0] * w, cy + p[1] * h);
        // In the vertical scale w cancels out and leaves p[2] * h * 1.6. For w = 200, h = 100 and
        // 0.36 the puff has radii of 72 and 57.6.
        cairo_scale(cr, p[2] * w, p[2] * w * h / w * 1.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    }
}

void paint_cloud(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {1, 1, 1, 1});
    cloud_path(c, c.w() / 2, c.h() / 2 + 6, c.w() * 0.9, c.h() * 0.55);
    // The line goes before the fill on purpose: the fill then covers its inner half and the lines
    // where puffs overlap, and only the outer contour remains.
    c.stroke(s.colour("line", {0.75, 0.85, 0.95, 1}), 6);
    c.fill(fill);
    // A smaller cloud, moved up and to the left, lightens the middle and leaves a rim of the base
    // colour as shading.
    cloud_path(c, c.w() / 2 - c.w() * 0.06, c.h() / 2 - 2, c.w() * 0.7, c.h() * 0.4);
    c.fill(lighter(fill, 0.5));
}

void paint_sky(Canvas& c, const PictureEntry& s) {
    c.rect(0, 0, c.w(), c.h());
    c.fill_vertical_gradient(0, c.h(), s.colour("top", {0.45, 0.75, 0.98, 1}), s.colour("bottom", {0.85, 0.95, 1, 1}));
    c.circle(c.w() * 0.82, c.h() * 0.1, 60);
    c.fill_radial(c.w() * 0.82, c.h() * 0.1, 90, {1, 0.95, 0.5, 1}, {1, 0.85, 0.3, 0.6});
    const Rgba hill = s.colour("hill", {0.55, 0.82, 0.45, 1});
    for (int i = 0; i < 3; ++i) {
        // The hills' centres lie near the bottom edge, so only their upper parts show. The middle
        // one peaks at 0.83 of the height, the outer two at 0.86.
        c.ellipse(c.w() * (0.1 + i * 0.45), c.h() * (1.02 - (i % 2) * 0.03), c.w() * 0.45, c.h() * 0.16);
        c.fill_stroke(i == 1 ? darker(hill, 0.08) : hill, darker(hill, 0.25), 3);
    }
    for (int i = 0; i < 14; ++i) {
        // The flowers are 53 pixels apart, from 40 to 729, whatever the canvas width; their height
        // cycles through three steps of 14.
        const double x = 40 + i * 53, y = c.h() * 0.93 + (i % 3) * 14;
        c.circle(x, y, 7);
        c.fill(i % 2 ? Rgba{1, 0.6, 0.7, 1} : Rgba{1, 0.95, 0.5, 1});
    }
}

// The examination room with the bed the mother lies on (her head on the pillow at 390, 790).
void paint_room(Canvas& c, const PictureEntry& s) {
    const Placement at(c, s);
    // Wall and floor meet at design height 330; both rectangles and the floor boards use it and
    // have to change together.
    c.rect(0, 0, c.w(), at.y(330));
    c.fill_vertical_gradient(0, at.y(330), s.colour("wall", {0.82, 0.93, 0.9, 1}), {0.93, 0.98, 0.96, 1});
    c.rect(0, at.y(330), c.w(), c.h() - at.y(330));
    c.fill(s.colour("floor", {0.85, 0.78, 0.68, 1}));
    for (int i = 0; i < 9; ++i) c.line(i * 96, at.y(330), i * 96 - 60, c.h(), {0.75, 0.67, 0.57, 1}, 2);
    // window
    c.round_rect(at.x(30), at.y(1040), 170, 200, 10);
    // The given y is the top edge, and the height runs downwards in pixels: the window covers
    // design heights 1040 to 840, as its middle bar does.
    c.fill_stroke({0.7, 0.88, 1, 1}, {1, 1, 1, 1}, 10);
    c.line(at.x(115), at.y(1040), at.x(115), at.y(840), kWhite, 6);
    // red cross sign
    c.round_rect(at.x(600), at.y(1060), 70, 70, 10);
    c.fill(kWhite);
    // Both bars of the cross are centred on 635, 1025, the middle of the white plate: 626 + 9 and
    // 1052 - 27 here, 608 + 27 and 1034 - 9 for the other.
    c.round_rect(at.x(626), at.y(1052), 18, 54, 3);
    c.fill({0.9, 0.2, 0.25, 1});
    c.round_rect(at.x(608), at.y(1034), 54, 18, 3);
    c.fill({0.9, 0.2, 0.25, 1});
    // bed: headboard, mattress, pillow
    c.round_rect(at.x(160), at.y(1000), 460, 200, 40);
    c.fill_stroke(s.colour("bed", {0.7, 0.5, 0.35, 1}), {0.45, 0.3, 0.2, 1}, 4);
    // The mattress covers the headboard from 880 down and leaves its top 120 points visible.
    c.round_rect(at.x(140), at.y(880), 500, 780, 30);
    c.fill_stroke(s.colour("sheet", {0.88, 0.93, 1, 1}), {0.6, 0.7, 0.85, 1}, 4);
    c.ellipse(at.x(390), at.y(800), 170, 70);
    c.fill_stroke(kWhite, {0.7, 0.75, 0.85, 1}, 3);
}

// The nursery cot where the baby lies.
void paint_nursery(Canvas& c, const PictureEntry& s) {
    const Placement at(c, s);
    c.rect(0, 0, c.w(), c.h());
    c.fill_vertical_gradient(0, c.h(), s.colour("wall", {1, 0.93, 0.75, 1}), {1, 0.97, 0.88, 1});
    for (int i = 0; i < 18; ++i) {
        // The multiplications and remainders scatter the dots irregularly, yet identically on each
        // run: i = 6 gives x = 30 + 66 and y = 40 + 6.
        const double x = 30 + (i * 131) % 720, y = 40 + (i * 211) % 420;
        c.circle(x, y, 6 + i % 3 * 2);
        c.fill(alpha(kWhite, 0.8));
    }
    // cot frame and bars
    const Rgba wood = s.colour("cot", {0.95, 0.75, 0.55, 1});
    c.round_rect(at.x(120), at.y(960), 550, 700, 30);
    c.fill_stroke(wood, darker(wood, 0.35), 5);
    // Inset by 30 on each side, so the wood shows as a rim around the sheet. The bars below are 16
    // wide and fit into that rim.
    c.round_rect(at.x(150), at.y(930), 490, 640, 24);
    c.fill_stroke(s.colour("sheet", {0.85, 0.92, 1, 1}), {0.6, 0.7, 0.85, 1}, 3);
    for (int i = 0; i < 6; ++i) {
        c.round_rect(at.x(128), at.y(900 - i * 100), 16, 60, 6);
        c.fill(darker(wood, 0.15));
        c.round_rect(at.x(646), at.y(900 - i * 100), 16, 60, 6);
        c.fill(darker(wood, 0.15));
    }
    c.ellipse(at.x(395), at.y(790), 170, 80);
    c.fill_stroke(kWhite, {0.7, 0.75, 0.85, 1}, 3);
}

void paint_floor(Canvas& c, const PictureEntry& s) {
    c.rect(0, 0, c.w(), c.h());
    const Rgba wood = s.colour("fill", {0.6, 0.45, 0.32, 1});
    c.fill_vertical_gradient(0, c.h(), lighter(wood, 0.1), darker(wood, 0.15));
    // The joints are fixed at 20 to 790 pixels, 110 apart, and do not follow the canvas width.
    for (int i = 0; i < 8; ++i) c.line(i * 110 + 20, 0, i * 110 + 20, c.h(), darker(wood, 0.3), 3);
}

void paint_dark(Canvas& c, const PictureEntry& s) {
    c.rect(0, 0, c.w(), c.h());
    c.fill(s.colour("fill", {0, 0, 0, 1}));
}

// The tray the tools lie on.
void paint_panel(Canvas& c, const PictureEntry& s) {
    const Rgba tray = s.colour("fill", {0.55, 0.78, 0.92, 1});
    c.round_rect(4, 4, c.w() - 8, c.h() - 8, 36);
    c.fill_vertical_gradient(0, c.h(), lighter(tray, 0.25), darker(tray, 0.1));
    c.stroke(darker(tray, 0.4), 6);
    c.round_rect(24, 24, c.w() - 48, c.h() - 48, 26);
    // The fill leaves the path in place, and the stroke after it outlines the same inner area.
    c.fill(alpha(kWhite, 0.35));
    c.stroke(alpha(kWhite, 0.8), 3);
}

// A medical cart; its screen window is 23 right of and 103 above the centre.
void paint_machine(Canvas& c, const PictureEntry& s) {
    const Rgba body = s.colour("fill", {0.86, 0.88, 0.92, 1});
    const Rgba line = {0.45, 0.5, 0.58, 1};
    c.round_rect(10, 20, c.w() - 20, c.h() - 70, 22);
    c.fill_vertical_gradient(0, c.h(), lighter(body, 0.3), darker(body, 0.1));
    c.stroke(line, 4);
    // The window is 148 by 116, so subtracting 74 and 58 turns its centre into the corner that
    // round_rect takes. Pictures laid over the screen depend on this centre.
    c.round_rect(c.px(23) - 74, c.py(103) - 58, 148, 116, 12);
    c.fill_stroke({0.25, 0.28, 0.33, 1}, line, 3);
    for (int i = 0; i < 3; ++i) {
        c.circle(c.px(-50 + i * 50), c.py(-40), 14);
        c.fill_stroke(i == 0 ? Rgba{0.9, 0.3, 0.3, 1} : Rgba{0.35, 0.75, 0.45, 1}, line, 2);
    }
    for (int i = 0; i < 4; ++i) c.line(c.px(-60), c.py(-90 - i * 22), c.px(60), c.py(-90 - i * 22), line, 3);
    for (double x : {40.0, c.w() - 40}) {
        // The wheels touch the body's lower edge, which lies 50 above the bottom: 28 to the centre
        // plus the radius of 22.
        c.circle(x, c.h() - 28, 22);
        c.fill_stroke({0.3, 0.3, 0.35, 1}, kBlack, 2);
    }
}

void paint_machine_screen(Canvas& c, const PictureEntry& s) {
    const Rgba glow = s.colour("fill", {0.3, 0.95, 0.5, 1});
    c.round_rect(2, 2, c.w() - 4, c.h() - 4, 8);
    c.fill_stroke({0.05, 0.15, 0.1, 1}, {0.5, 0.55, 0.6, 1}, 3);
    for (int i = 1; i < 4; ++i) c.line(4, c.h() * i / 4, c.w() - 4, c.h() * i / 4, alpha(glow, 0.2), 1);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int x = 6; x < c.w() - 6; x += 2) {
        // The wave swings a quarter of the height to either side of the middle and repeats about
        // every 42 pixels.
        const double y = c.h() / 2 - std::sin(x * 0.15) * c.h() * 0.25;
        // The first sample opens the path and the others extend it. On a screen 12 pixels wide or
        // less there are no samples and nothing is drawn.
        if (x == 6) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    c.stroke(glow, 2.5);
}

// Oxygen flowing in dashes; the pattern repeats every 30 pixels downwards, as the flow scrolls.
void paint_dashes(Canvas& c, const PictureEntry& s) {
    const Rgba flow = s.colour("fill", {0.55, 0.85, 1, 0.9});
    for (int col = 0; col < 4; ++col)
        for (int y = -30; y < c.h() + 30; y += 30) {
            const double x = 14 + col * (c.w() - 28) / 3.0;
            // Odd columns are shifted by 15, half the repeat. The rows start at -30 so that these
            // columns also have a dash crossing the top edge, from -15 to 1, which the scrolling
            // pattern needs to join up.
            c.line(x, y + (col % 2) * 15, x, y + (col % 2) * 15 + 16, flow, 6);
        }
}

void paint_cloth(Canvas& c, const PictureEntry& s) {
    const Rgba green = s.colour("fill", {0.45, 0.75, 0.55, 1});
    c.round_rect(4, 4, c.w() - 8, c.h() - 8, 40);
    c.fill_vertical_gradient(0, c.h(), lighter(green, 0.1), darker(green, 0.1));
    c.stroke(darker(green, 0.35), 4);
    cairo_t* cr = c.cr();
    for (int i = 1; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.w() * i / 5, 30);
        // The control points pull 20 left above and 20 right below, which bends each fold into a
        // slight S.
        cairo_curve_to(cr, c.w() * i / 5 - 20, c.h() * 0.4, c.w() * i / 5 + 20, c.h() * 0.6, c.w() * i / 5, c.h() - 30);
        c.stroke(darker(green, 0.2), 3);
    }
}

// The quilt over the mother while she waits for the birth.
void paint_quilt(Canvas& c, const PictureEntry& s) {
    const Rgba quilt = s.colour("fill", {1, 0.75, 0.82, 1});
    c.round_rect(6, 30, c.w() - 12, c.h() - 36, 50);
    c.fill_stroke(quilt, darker(quilt, 0.35), 5);
    // The white hem spans 6 to 76 and is drawn over the quilt's top edge at 30.
    c.round_rect(6, 6, c.w() - 12, 70, 30);
    c.fill_stroke(kWhite, darker(quilt, 0.35), 4);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // The columns spread from 70 to w - 70. Dividing by 2.5 instead of 2 keeps the last
            // row away from the lower edge: at h = 440 the rows are at 140, 240 and 340.
            heart_path(c, 70 + col * (c.w() - 140) / 4.0, 140 + row * (c.h() - 190) / 2.5, 22);
            c.fill(s.colour("pattern", {0.95, 0.4, 0.55, 1}));
        }
}

// Each name selects the painter beside it; a painter left out of this table cannot be reached from
// outside.
constexpr Shape kShapes[] = {
    {"splash", paint_splash},   {"sky", paint_sky},
    {"cloud", paint_cloud},     {"room", paint_room},
    {"nursery", paint_nursery}, {"floor", paint_floor},
    {"dark", paint_dark},       {"panel", paint_panel},
    {"machine", paint_machine}, {"machine_screen", paint_machine_screen},
    {"dashes", paint_dashes},   {"cloth", paint_cloth},
    {"quilt", paint_quilt},
};

}  // namespace

std::span<const Shape> scenery_shapes() { return kShapes; }

}  // namespace pictures
