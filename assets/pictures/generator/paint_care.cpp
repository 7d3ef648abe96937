// The new-born care's tools.

#include <algorithm>
#include <cmath>

#include "painters.h"

namespace pictures {
namespace {

// Draws the tools for a baby's care: dropper, bottle, drop, tissues, cream and ice bag, plus a
// plain block. Coordinates here start at the picture's top left with y growing downwards, as cairo
// has it. Objects that appear in more than one picture are helpers taking an explicit position and
// size, and the painters fit them into the picture; the bottle reuses the dropper this way. Values
// such as squeeze and spread run from 0 to 1 and pick a stage of a movement, so a series of frames
// can step through them.
constexpr Rgba kLine{0.3, 0.32, 0.38, 1};

// A glass dropper with its rubber bulb at the top and its tip at the bottom centre; squeeze 0
// full bulb .. 1 squeezed flat with a drop hanging from the tip.
void dropper(Canvas& c, double cx, double top, double bottom, double width, double squeeze) {
    const double bulb_h = (bottom - top) * 0.32;
    const double glass_w = width * 0.38;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - glass_w / 2, top + bulb_h);
    cairo_line_to(cr, cx + glass_w / 2, top + bulb_h);
    cairo_line_to(cr, cx + glass_w / 2, bottom - (bottom - top) * 0.18);
    cairo_line_to(cr, cx + 2, bottom - 3);
    cairo_line_to(cr, cx - 2, bottom - 3);
    cairo_line_to(cr, cx - glass_w / 2, bottom - (bottom - top) * 0.18);
    cairo_close_path(cr);
    c.fill_stroke({0.85, 0.95, 1, 0.8}, kLine, 2);
    // The liquid's surface sinks from 35% to 75% of the way down the glass as squeeze goes from 0
    // to 1. With top 0 and bottom 100 the bulb is 32 high and the surface moves from 55.8 to 83.
    const double liquid = top + bulb_h + (bottom - top - bulb_h) * (0.35 + squeeze * 0.4);
    cairo_save(cr);
    // cairo_clip cuts to the current path, so the glass outline must still be current after
    // fill_stroke. The rectangle below is deliberately oversized and gets its shape from the clip;
    // without the restore after it, the bulb would be cut to the glass too.
    cairo_clip(cr);
    c.rect(cx - width, liquid, width * 2, bottom);
    c.fill({0.35, 0.65, 1, 0.85});
    cairo_restore(cr);
    // The bulb's half width shrinks from 0.48 to 0.26 of the width while its height stays the
    // same.
    const double bw = width * (0.48 - squeeze * 0.22);
    c.ellipse(cx, top + bulb_h * 0.5, bw, bulb_h * 0.5);
    c.fill_stroke({0.9, 0.3, 0.35, 1}, darker({0.9, 0.3, 0.35, 1}, 0.4), 2);
    // The drop appears past 0.45 and grows as it sinks; at 1 it has radii 5 and 6 and reaches 5
    // below bottom.
    if (squeeze > 0.45) {
        c.ellipse(cx, bottom - 3 + squeeze * 2, 3 + squeeze * 2, 3 + squeeze * 3);
        c.fill({0.35, 0.65, 1, 0.95});
    }
}

void paint_dropper(Canvas& c, const PictureEntry& s) {
    // Clamped because the bulb width and liquid level are linear in squeeze and would leave the
    // glass for values out of range.
    dropper(c, c.w() / 2, 2, c.h() - 4, c.w() - 4, std::clamp(s.number("squeeze", 0), 0.0, 1.0));
    cairo_save(c.cr());
    cairo_translate(c.cr(), c.w() / 2, c.h() * 0.58);
    cairo_rotate(c.cr(), -M_PI / 2);
    cairo_restore(c.cr());
}

// The eye-drop bottle; with_dropper 0 shows the bottle with its dropper taken out.
void paint_dropper_bottle(Canvas& c, const PictureEntry& s) {
    const Rgba glass = s.colour("fill", {0.55, 0.75, 0.95, 1});
    c.round_rect(c.w() * 0.15, c.h() * 0.38, c.w() * 0.7, c.h() * 0.5, 12);
    c.fill_stroke(glass, darker(glass, 0.4), 2.5);
    c.round_rect(c.w() * 0.25, c.h() * 0.5, c.w() * 0.5, c.h() * 0.22, 4);
    c.fill(kWhite);
    // The neck reaches 0.02 of the height into the body, which hides the seam between them.
    c.round_rect(c.w() * 0.32, c.h() * 0.3, c.w() * 0.36, c.h() * 0.1, 4);
    c.fill_stroke({0.9, 0.9, 0.92, 1}, kLine, 2);
    // Drawn last, so the dropper stands in front of the neck. Squeeze 0 keeps the bulb full and
    // shows no drop.
    if (s.number("with_dropper", 1) > 0.5) dropper(c, c.w() / 2, 4, c.h() * 0.42, c.w() * 0.5, 0);
}

void paint_drop(Canvas& c, const PictureEntry& s) {
    const Rgba water = s.colour("fill", {0.35, 0.65, 1, 0.95});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.w() / 2, 1);
    // The second curve mirrors the first about the middle, giving a point at the top and a round
    // bottom.
    cairo_curve_to(cr, c.w() * 0.75, c.h() * 0.4, c.w() - 1, c.h() * 0.6, c.w() / 2, c.h() - 1);
    cairo_curve_to(cr, 1, c.h() * 0.6, c.w() * 0.25, c.h() * 0.4, c.w() / 2, 1);
    cairo_close_path(cr);
    c.fill_stroke(water, darker(water, 0.3), 1);
    c.ellipse(c.w() * 0.4, c.h() * 0.65, c.w() * 0.1, c.h() * 0.08);
    c.fill(alpha(kWhite, 0.8));
}

// Draws a crumpled sheet centred on (cx, cy). The sides bend differently to look like soft paper;
// control points at 0.55 lie outside the w by h box, but the curves themselves stay within it.
void tissue_sheet(Canvas& c, double cx, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - h * 0.2);
    cairo_curve_to(cr, cx - w * 0.3, cy - h / 2, cx + w * 0.1, cy - h * 0.3, cx + w / 2, cy - h / 2);
    cairo_curve_to(cr, cx + w * 0.4, cy, cx + w * 0.55, cy + h * 0.3, cx + w * 0.3, cy + h / 2);
    cairo_curve_to(cr, cx, cy + h * 0.35, cx - w * 0.3, cy + h * 0.55, cx - w / 2, cy + h * 0.3);
    cairo_close_path(cr);
    c.fill_stroke({1, 1, 1, 1}, {0.6, 0.65, 0.75, 1}, 2);
}

void paint_tissue_box(Canvas& c, const PictureEntry& s) {
    const Rgba box = s.colour("fill", {0.95, 0.6, 0.75, 1});
    c.round_rect(6, c.h() * 0.3, c.w() - 12, c.h() * 0.6, 10);
    c.fill_stroke(box, darker(box, 0.4), 2.5);
    // The sheet comes after the box and reaches from about 0.075 to 0.425 of the height, so its
    // lower part overlaps the box, whose top is at 0.3.
    tissue_sheet(c, c.w() / 2, c.h() * 0.25, c.w() * 0.45, c.h() * 0.35);
}

// The margin of 4 on each side leaves room for the sheet's outline.
void paint_tissue(Canvas& c, const PictureEntry&) { tissue_sheet(c, c.w() / 2, c.h() / 2, c.w() - 8, c.h() - 8); }

// Cream on a skin spot: spread 0 a dab, 1 rubbed thin.
void paint_cream(Canvas& c, const PictureEntry& s) {
    const double spread = std::clamp(s.number("spread", 0), 0.0, 1.0);
    // Rubbing widens the cream and flattens it. In a 42 by 22 picture the radii go from 10 and 8.5
    // at spread 0 to 20 and 5.5 at spread 1, while the fill's opacity falls from 0.95 to 0.5.
    const double rx = (c.w() / 2 - 1) * (0.5 + 0.5 * spread), ry = (c.h() / 2 - 1) * (0.85 - 0.3 * spread);
    c.ellipse(c.w() / 2, c.h() / 2, rx, ry);
    c.fill_stroke({1, 1, 0.97, 0.95 - 0.45 * spread}, {0.8, 0.8, 0.75, 0.9 - 0.5 * spread}, 1.5);
    if (spread < 0.5) {
        c.ellipse(c.w() * 0.45, c.h() * 0.42, rx * 0.4, ry * 0.35);
        c.fill({1, 1, 1, 1});
    }
}

// Fits the bag into a w by h box round (cx, cy): the ellipse is lowered by 0.08 h so that it ends
// at the box's bottom and leaves the top to the cap, which overlaps it slightly.
void ice_bag(Canvas& c, double cx, double cy, double w, double h, Rgba colour) {
    c.ellipse(cx, cy + h * 0.08, w / 2, h * 0.42);
    c.fill_radial(cx - w * 0.15, cy - h * 0.1, w * 0.7, lighter(colour, 0.35), darker(colour, 0.1));
    c.stroke(darker(colour, 0.4), 2.5);
    c.round_rect(cx - w * 0.12, cy - h / 2 + 2, w * 0.24, h * 0.2, 5);
    c.fill_stroke({0.9, 0.9, 0.95, 1}, kLine, 2);
    for (int i = 0; i < 3; ++i) {
        c.round_rect(cx - w * 0.3 + i * w * 0.2, cy + h * 0.02, w * 0.14, h * 0.16, 3);
        c.fill(alpha(kWhite, 0.7));
    }
}

void paint_icebag_icon(Canvas& c, const PictureEntry& s) {
    // Keeps the bag between 0.1 and 0.7 of the height. The fallback colour equals the one in
    // paint_icebag, so icon and tool match.
    ice_bag(c, c.w() / 2, c.h() * 0.4, c.w() - 24, c.h() * 0.6, s.colour("fill", {0.4, 0.7, 1, 1}));
}

void paint_icebag(Canvas& c, const PictureEntry& s) {
    ice_bag(c, c.w() / 2, c.h() / 2, c.w() - 8, c.h() - 8, s.colour("fill", {0.4, 0.7, 1, 1}));
}

// A plain block of colour: the invisible hit areas are drawn as black.
void paint_solid(Canvas& c, const PictureEntry& s) {
    c.rect(0, 0, c.w(), c.h());
    c.fill(s.colour("fill", kBlack));
}

// The helpers dropper, tissue_sheet and ice_bag have no row, as they need a position and size that
// an entry does not supply in that form.
constexpr Shape kShapes[] = {
    {"dropper", paint_dropper},
    {"dropper_bottle", paint_dropper_bottle},
    {"drop", paint_drop},
    {"tissue_box", paint_tissue_box},
    {"tissue", paint_tissue},
    {"cream", paint_cream},
    {"icebag_icon", paint_icebag_icon},
    {"icebag", paint_icebag},
    {"solid", paint_solid},
};

}  // namespace

std::span<const Shape> care_shapes() { return kShapes; }

}  // namespace pictures
