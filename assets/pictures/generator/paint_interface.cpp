// Buttons, cards, banners and the other pieces of the screens around the phases.

#include <algorithm>
#include <cmath>
#include <string>

#include "painters.h"

namespace pictures {
namespace {

// A box widening into a cone, drawn as one outline mirrored about cy. With r = 100 it runs from 60
// pixels left of cx to 5 right of it, which leaves room for the waves or the cross.
void speaker(Canvas& c, double cx, double cy, double r, Rgba ink) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.22);
    cairo_line_to(cr, cx - r * 0.3, cy - r * 0.22);
    cairo_line_to(cr, cx + r * 0.05, cy - r * 0.55);
    cairo_line_to(cr, cx + r * 0.05, cy + r * 0.55);
    cairo_line_to(cr, cx - r * 0.3, cy + r * 0.22);
    cairo_line_to(cr, cx - r * 0.6, cy + r * 0.22);
    cairo_close_path(cr);
    c.fill(ink);
    // fill keeps its path, so it is dropped here; a caller's next cairo_arc or cairo_line_to would
    // otherwise join the speaker's outline.
    cairo_new_path(cr);
}

void gear(Canvas& c, double cx, double cy, double r, Rgba ink) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_save(cr);
        // The tooth is drawn pointing up from the origin, so the origin moves to the gear's centre
        // before the turn. Each angle is counted from zero, so without the save and restore the
        // turns would add up.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        c.rect(-r * 0.16, -r * 0.95, r * 0.32, r * 0.4);
        c.fill(ink);
        cairo_restore(cr);
    }
    c.circle(cx, cy, r * 0.68);
    c.fill(ink);
    c.circle(cx, cy, r * 0.28);
    c.fill(kWhite);
}

// The world: a circle with a meridian and the equator.
void globe(Canvas& c, double cx, double cy, double r, Rgba ink) {
    c.circle(cx, cy, r);
    c.stroke(ink, r * 0.125);
    c.ellipse(cx, cy, r * 0.44, r);
    c.stroke(ink, r * 0.1);
    c.line(cx - r, cy, cx + r, cy, ink, r * 0.1);
}

// A round button with a drawn icon and no words; icon: play, sound_on, sound_off, globe, gear,
// menu, back, close.
void paint_round_button(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {0.3, 0.7, 0.95, 1});
    const Rgba ink = s.colour("ink", kWhite);
    const std::string icon = s.text("icon", "play");
    // The rim is stroked on this circle, so half its width falls outside. On a 128 pixel button r
    // is 61 and the rim 3.66 wide, so 1.83 of the 3 free pixels are used.
    const double r = std::min(c.w(), c.h()) / 2 - 3;
    const double cx = c.w() / 2, cy = c.h() / 2;
    c.circle(cx, cy, r);
    c.fill_radial(cx - r * 0.3, cy - r * 0.3, r * 1.4, lighter(fill, 0.35), darker(fill, 0.15));
    c.stroke(darker(fill, 0.45), std::max(2.0, r * 0.06));
    c.circle(cx, cy, r * 0.86);
    c.stroke(alpha(kWhite, 0.5), std::max(1.5, r * 0.04));
    const double iy = cy, ir = r * 0.6;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (icon == "play") {
        // The corners lie at -0.45, -0.45 and 0.75 of ir, a mean of -0.05, so the triangle
        // balances on the button's centre although it reaches further right.
        cairo_move_to(cr, cx - ir * 0.45, iy - ir * 0.7);
        cairo_line_to(cr, cx + ir * 0.75, iy);
        cairo_line_to(cr, cx - ir * 0.45, iy + ir * 0.7);
        cairo_close_path(cr);
        c.fill(ink);
    } else if (icon == "sound_on" || icon == "sound_off") {
        speaker(c, cx, iy, ir, ink);
        if (icon == "sound_on") {
            for (int i = 1; i <= 2; ++i) {
                // cairo_arc draws a straight line from a current point to its start, so each wave
                // needs its own path. The radii come to 0.6 and 0.85 of ir.
                cairo_new_path(cr);
                cairo_arc(cr, cx + ir * 0.1, iy, ir * (0.35 + i * 0.25), -0.8, 0.8);
                c.stroke(ink, ir * 0.12);
            }
        } else {
            c.line(cx + ir * 0.3, iy - ir * 0.35, cx + ir * 0.9, iy + ir * 0.35, {0.95, 0.2, 0.2, 1}, ir * 0.16);
            c.line(cx + ir * 0.3, iy + ir * 0.35, cx + ir * 0.9, iy - ir * 0.35, {0.95, 0.2, 0.2, 1}, ir * 0.16);
        }
    } else if (icon == "globe") {
        globe(c, cx, iy, ir * 0.8, ink);
    } else if (icon == "gear") {
        gear(c, cx, iy, ir * 0.85, ink);
    } else if (icon == "menu") {
        for (int i = -1; i <= 1; ++i)
            c.line(cx - ir * 0.6, iy + i * ir * 0.4, cx + ir * 0.6, iy + i * ir * 0.4, ink, ir * 0.18);
    } else if (icon == "back") {
        cairo_move_to(cr, cx - ir * 0.75, iy);
        cairo_line_to(cr, cx, iy - ir * 0.65);
        cairo_line_to(cr, cx, iy - ir * 0.25);
        cairo_line_to(cr, cx + ir * 0.7, iy - ir * 0.25);
        cairo_line_to(cr, cx + ir * 0.7, iy + ir * 0.25);
        cairo_line_to(cr, cx, iy + ir * 0.25);
        cairo_line_to(cr, cx, iy + ir * 0.65);
        cairo_close_path(cr);
        c.fill(ink);
    } else if (icon == "close") {
        c.line(cx - ir * 0.55, iy - ir * 0.55, cx + ir * 0.55, iy + ir * 0.55, ink, ir * 0.22);
        c.line(cx - ir * 0.55, iy + ir * 0.55, cx + ir * 0.55, iy - ir * 0.55, ink, ir * 0.22);
    }
    cairo_new_path(cr);
}

// The game's title on a ribbon: label is the title, subtitle the name of the language it is shown
// for, in that language (lang) and its script.
void paint_banner(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {0.95, 0.4, 0.55, 1});
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    for (double side : {-1.0, 1.0}) {  // ribbon tails
        cairo_new_path(cr);
        // x is the tail's outer end, and side turns the offsets inwards: the left tail runs from 6
        // to 96 with its notch at 36. The body starts at 60 and hides the inner end, so the tails
        // must be drawn first.
        const double x = w / 2 + side * (w / 2 - 6);
        cairo_move_to(cr, x, h * 0.35);
        cairo_line_to(cr, x - side * 90, h * 0.35);
        cairo_line_to(cr, x - side * 90, h * 0.85);
        cairo_line_to(cr, x, h * 0.85);
        cairo_line_to(cr, x - side * 30, h * 0.6);
        cairo_close_path(cr);
        c.fill_stroke(darker(fill, 0.2), darker(fill, 0.45), 3);
    }
    c.round_rect(60, 10, w - 120, h * 0.72, 30);
    c.fill_vertical_gradient(10, h * 0.72, lighter(fill, 0.25), fill);
    c.stroke(darker(fill, 0.45), 5);
    c.label(s.text("label"), w / 2, h * 0.33, h * 0.36, w - 170, kWhite, darker(fill, 0.5), 4);
    c.label(s.text("subtitle"), w / 2, h * 0.87, h * 0.16, w - 200, darker(fill, 0.55), kWhite, 3, s.text("lang"));
}

void portrait(Canvas& c, const PictureEntry& s, double cx, double cy, double r) {
    const Rgba hair = s.colour("hair", {0.4, 0.22, 0.1, 1});
    const Rgba skin = s.colour("skin", {0.96, 0.8, 0.68, 1});
    const Rgba gown = s.colour("gown", {0.95, 0.6, 0.7, 1});
    const std::string style = s.text("style", "long");
    cairo_t* cr = c.cr();
    if (style == "long") {
        c.round_rect(cx - r * 1.15, cy - r * 0.6, r * 2.3, r * 2.0, r * 0.6);
        c.fill(hair);
    }
    c.ellipse(cx, cy + r * 1.6, r * 1.5, r * 0.9);  // shoulders
    c.fill_stroke(gown, darker(gown, 0.35), 2);
    c.ellipse(cx, cy, r * 0.82, r);
    c.fill_stroke(skin, darker(skin, 0.3), 2);
    // The hair is an ellipse larger than the face, clipped to what lies above cy - 0.4 r, which
    // gives a straight hairline. The clip must be lifted before the eyes and mouth, which lie
    // below that line.
    cairo_save(cr);
    c.rect(cx - r * 2, cy - r * 2, r * 4, r * 1.6);
    cairo_clip(cr);
    c.ellipse(cx, cy - r * 0.1, r * (style == "curly" ? 1.1 : 0.95), r * 1.05);
    c.fill(hair);
    cairo_restore(cr);
    if (style == "bun") {
        c.circle(cx, cy - r * 1.2, r * 0.4);
        c.fill(hair);
    }
    if (style == "curly")
        for (int i = 0; i < 5; ++i) {
            c.circle(cx - r + i * r * 0.5, cy - r * 0.55, r * 0.28);
            c.fill(hair);
        }
    for (double side : {-1.0, 1.0}) {
        c.ellipse(cx + side * r * 0.32, cy + r * 0.05, r * 0.14, r * 0.1);
        c.fill(kWhite);
        c.circle(cx + side * r * 0.32, cy + r * 0.05, r * 0.07);
        c.fill(s.colour("iris", {0.35, 0.22, 0.1, 1}));
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.35, r * 0.28, 0.2 * M_PI, 0.8 * M_PI);
    c.stroke({0.8, 0.3, 0.35, 1}, r * 0.08);
    cairo_new_path(cr);
}

// Serves both the cards and the app icon. A missing content means a portrait, while a name that
// matches no earlier branch ends in the last one and gives the baby, with bars only for cot.
void card_icon(Canvas& c, const PictureEntry& s, double cx, double cy, double r) {
    const std::string content = s.text("content", "portrait");
    const Rgba accent = s.colour("accent", {0.35, 0.6, 0.9, 1});
    cairo_t* cr = c.cr();
    if (content == "portrait") {
        portrait(c, s, cx, cy, r * 0.72);
    } else if (content == "stethoscope") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.5, cy - r * 0.8);
        cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.3, cx + r * 0.6, cy + r * 0.3, cx + r * 0.5, cy - r * 0.8);
        c.stroke({0.3, 0.32, 0.38, 1}, r * 0.1);
        cairo_new_path(cr);
        // The U above has its inner control points at 0.3 r, but its lowest point is (2 * -0.8 + 6
        // * 0.3) / 8 = 0.025 r. The tube starts at 0.05 r, near enough for the 0.1 r strokes to
        // join.
        cairo_move_to(cr, cx, cy + r * 0.05);
        cairo_curve_to(cr, cx, cy + r * 0.6, cx + r * 0.6, cy + r * 0.7, cx + r * 0.6, cy + r * 0.35);
        c.stroke({0.3, 0.32, 0.38, 1}, r * 0.1);
        c.circle(cx + r * 0.6, cy + r * 0.3, r * 0.2);
        c.fill_stroke({0.8, 0.82, 0.86, 1}, {0.3, 0.32, 0.38, 1}, r * 0.06);
    } else if (content == "pressure") {
        c.circle(cx, cy - r * 0.1, r * 0.7);
        c.fill_stroke(kWhite, {0.3, 0.32, 0.38, 1}, r * 0.08);
        c.line(cx, cy - r * 0.1, cx + r * 0.4, cy - r * 0.45, {0.9, 0.2, 0.2, 1}, r * 0.08);
        c.circle(cx + r * 0.55, cy + r * 0.75, r * 0.25);
        c.fill(accent);
    } else {  // newborn or cot: a swaddled baby
        c.ellipse(cx, cy + r * 0.3, r * 0.8, r * 0.55);
        c.fill_stroke(accent, darker(accent, 0.35), r * 0.05);
        c.circle(cx, cy - r * 0.35, r * 0.42);
        c.fill_stroke({1, 0.86, 0.78, 1}, {0.7, 0.5, 0.45, 1}, r * 0.04);
        c.ellipse(cx, cy - r * 0.72, r * 0.3, r * 0.09);
        c.fill(s.colour("hair", {0.45, 0.28, 0.12, 1}));
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + side * r * 0.15, cy - r * 0.38, r * 0.07, 0.1 * M_PI, 0.9 * M_PI);
            c.stroke({0.2, 0.15, 0.1, 1}, r * 0.04);
        }
        if (content == "cot") {
            // The bars go over the swaddling and span 0.84 r to either side, just past its 0.8 r.
            // They start at 0.1 r, below the head's end at 0.07 r, so the face stays clear.
            for (int i = -3; i <= 3; ++i)
                c.line(cx + i * r * 0.28, cy + r * 0.1, cx + i * r * 0.28, cy + r * 0.95, darker(accent, 0.4),
                       r * 0.06);
            c.line(cx - r * 0.95, cy + r * 0.95, cx + r * 0.95, cy + r * 0.95, darker(accent, 0.4), r * 0.1);
        }
    }
    cairo_new_path(cr);
}

// A selection card: a picture of what it leads to over a strip of `number` dots, which count
// without words (the phases in their order).
void paint_card(Canvas& c, const PictureEntry& s) {
    const Rgba frame = s.colour("fill", {0.95, 0.5, 0.65, 1});
    c.round_rect(6, 6, c.w() - 12, c.h() - 12, 28);
    c.fill_vertical_gradient(0, c.h(), lighter(frame, 0.55), lighter(frame, 0.2));
    c.stroke(darker(frame, 0.3), 6);
    c.round_rect(20, 20, c.w() - 40, c.h() - 82, 18);
    c.fill(s.colour("back", {1, 1, 1, 0.85}));
    const double r = (c.h() - 82) * 0.42;
    cairo_save(c.cr());
    // A portrait is taller than the window: on a card 300 high its shoulders would reach about 165
    // pixels below the middle, where 109 are free. The clip is lifted afterwards because the dots
    // lie outside the window.
    c.round_rect(20, 20, c.w() - 40, c.h() - 82, 18);
    cairo_clip(c.cr());
    card_icon(c, s, c.w() / 2, 20 + (c.h() - 82) / 2, r);
    cairo_restore(c.cr());
    const int dots = int(s.number("number", 0));
    const double spacing = 44, y = c.h() - 36;
    for (int i = 0; i < dots; ++i) {
        // Centres odd and even counts alike: three dots stand at -44, 0 and 44 from the middle,
        // four at -66, -22, 22 and 66. Dividing by 2.0 keeps the half step.
        c.circle(c.w() / 2 + (i - (dots - 1) / 2.0) * spacing, y, 14);
        c.fill_stroke(kWhite, darker(frame, 0.5), 4);
    }
}

// A five-pointed star centred on (cx, cy), one point up.
void star(Canvas& c, double cx, double cy, double r, Rgba colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // -pi/2 points up, as y runs down. Every 36 degrees a point follows, tips at r and notches
        // at 0.4 r in turn. The first cairo_line_to has no current point and acts as a move.
        const double a = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.4 : r;
        cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
    }
    cairo_close_path(cr);
    c.fill(colour);
}

// What sets a language's card apart from the others besides its colours, so that a child who
// cannot read, or does not tell red from green, still finds it by its shape.
void card_emblem(Canvas& c, const std::string& emblem, double w, double h, Rgba ink) {
    // w and h are the whole card's, so 0.33 h is about the middle of the part above the plate: 79
    // on a card 240 high, where the flag shows from 6 to 154. Shapes that run to the edge count on
    // the caller's clip.
    cairo_t* cr = c.cr();
    if (emblem == "stars") {
        star(c, w * 0.2, h * 0.3, h * 0.17, ink);
        for (int i = 0; i < 4; ++i) star(c, w * (0.36 + 0.07 * (i % 2)), h * (0.14 + 0.1 * i), h * 0.06, ink);
    } else if (emblem == "disc") {
        c.circle(w / 2, h * 0.33, h * 0.2);
        c.fill(ink);
    } else if (emblem == "yin_yang") {
        const double cx = w / 2, cy = h * 0.33, r = h * 0.2;
        c.circle(cx, cy, r);
        c.fill({0.8, 0.18, 0.23, 1});
        cairo_new_path(cr);
        // The disc is already red; this outline adds the ink part. It follows the lower half from
        // right to left, returns to the centre along a small arc below the middle line, then rises
        // over another on the right. cairo_arc would take the first small arc over the top, hence
        // cairo_arc_negative.
        cairo_arc(cr, cx, cy, r, 0, M_PI);
        cairo_arc_negative(cr, cx - r / 2, cy, r / 2, M_PI, 0);
        cairo_arc(cr, cx + r / 2, cy, r / 2, M_PI, 0);
        c.fill(ink);
        for (const double side : {-1.0, 1.0})  // bars in the upper corners
            for (int bar = 0; bar < 3; ++bar)
                c.line(cx + side * w * 0.26, h * (0.14 + 0.07 * bar), cx + side * w * 0.38, h * (0.2 + 0.07 * bar),
                       kBlack, 8);
    } else if (emblem == "wheel") {
        const double cx = w / 2, cy = h * 0.33, r = h * 0.11;
        c.circle(cx, cy, r);
        c.stroke(ink, 4);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            c.line(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, ink, 2);
        }
    } else if (emblem == "hoist") {  // a band down the side by the mast
        c.rect(0, 0, w * 0.27, h);
        c.fill(ink);
    } else if (emblem == "crosses") {
        const Rgba white = kWhite;
        // The order matters: diagonals lie under the upright cross, and both of its white bars
        // precede its ink, or the second white bar would cut the first ink one. White shows 9
        // pixels wide on either side of the ink, (26 - 8) / 2 and (44 - 26) / 2. The diagonals end
        // at 0.66 h so that they meet at the upright's centre, 0.33 h.
        c.line(0, 0, w, h * 0.66, white, 26);
        c.line(w, 0, 0, h * 0.66, white, 26);
        c.line(0, 0, w, h * 0.66, ink, 8);
        c.line(w, 0, 0, h * 0.66, ink, 8);
        c.rect(w / 2 - 22, 0, 44, h);
        c.fill(white);
        c.rect(0, h * 0.33 - 22, w, 44);
        c.fill(white);
        c.rect(w / 2 - 13, 0, 26, h);
        c.fill(ink);
        c.rect(0, h * 0.33 - 13, w, 26);
        c.fill(ink);
    } else if (emblem == "crest") {
        c.round_rect(w * 0.18, h * 0.2, w * 0.12, h * 0.26, 8);
        c.fill_stroke(ink, darker(ink, 0.4), 3);
    }
}

// A language button: a flag of bands (stripes: horizontal, vertical or wide_centre, the middle
// band twice as wide) with an emblem over them, and the language's name on a plate below, in
// the language (lang) and its script. The bands fill the part above the plate.
void paint_language_card(Canvas& c, const PictureEntry& s) {
    const Rgba stripes[3] = {s.colour("stripe1", {0.9, 0.2, 0.2, 1}), s.colour("stripe2", {1, 1, 1, 1}),
                             s.colour("stripe3", {0.2, 0.3, 0.8, 1})};
    const std::string layout = s.text("stripes", "horizontal");
    const double plate_top = c.h() - 86, flag_h = plate_top + 10;
    cairo_t* cr = c.cr();
    c.round_rect(6, 6, c.w() - 12, c.h() - 12, 26);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    c.rect(0, 0, c.w(), c.h());
    c.fill(stripes[2]);
    const double weights[3] = {1, layout == "wide_centre" ? 2.0 : 1.0, 1};
    const double total = weights[0] + weights[1] + weights[2];
    double at = 0;
    for (int i = 0; i < 3; ++i) {
        // On a card 240 high flag_h is 164, so equal horizontal bands take 54.7 each and
        // wide_centre gives 41, 82 and 41. Only vertical divides the width instead.
        const double size = weights[i] / total * (layout == "vertical" ? c.w() : flag_h);
        // The extra pixel overlaps the next band, so smoothed edges leave no seam; the last
        // horizontal band runs on behind the plate.
        if (layout == "vertical") c.rect(at, 0, size + 1, c.h());
        else c.rect(0, at, c.w(), i == 2 ? c.h() - at : size + 1);
        c.fill(stripes[i]);
        at += size;
    }
    card_emblem(c, s.text("emblem", ""), c.w(), c.h(), s.colour("emblem_fill", kWhite));
    // The clip must go before the border, whose stroke is centred on the clip's edge and would
    // lose its outer half.
    cairo_restore(cr);
    c.round_rect(6, 6, c.w() - 12, c.h() - 12, 26);
    c.stroke({0.25, 0.25, 0.3, 1}, 6);
    c.round_rect(20, plate_top, c.w() - 40, 62, 14);
    c.fill_stroke(alpha(kWhite, 0.95), {0.25, 0.25, 0.3, 1}, 3);
    c.label(s.text("label"), c.w() / 2, plate_top + 31, 42, c.w() - 64, kInk, kWhite, 0, s.text("lang"));
}

// The application icon: a swaddled baby before a heart on a rounded square, legible from 16
// pixels up.
void paint_app_icon(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {0.95, 0.47, 0.61, 1});
    // The border is size / 32 but at least one pixel: 16 at size 512, and 1 at size 16, where the
    // division gives a half. The same inset keeps the stroke inside the picture.
    const double size = std::min(c.w(), c.h()), edge = std::max(1.0, size / 32);
    c.round_rect(edge, edge, size - 2 * edge, size - 2 * edge, size * 0.22);
    c.fill_vertical_gradient(0, size, lighter(fill, 0.45), fill);
    c.stroke(darker(fill, 0.35), edge);
    cairo_t* cr = c.cr();
    const double hx = size / 2, hy = size * 0.5, hs = size * 0.36;
    cairo_new_path(cr);
    // Two mirrored curves run from the lower point, at 0.86 of the size, up to the notch at 0.32
    // and back; their outer control points pull out the lobes.
    cairo_move_to(cr, hx, hy + hs);
    cairo_curve_to(cr, hx - hs * 1.6, hy - hs * 0.2, hx - hs * 0.7, hy - hs * 1.4, hx, hy - hs * 0.5);
    cairo_curve_to(cr, hx + hs * 0.7, hy - hs * 1.4, hx + hs * 1.6, hy - hs * 0.2, hx, hy + hs);
    c.fill(kWhite);
    // card_icon takes a missing content for a portrait, so the baby needs an entry with content
    // such as newborn.
    card_icon(c, s, size / 2, size * 0.52, size * 0.3);
}

void paint_popup_box(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {1, 0.92, 0.95, 1});
    c.round_rect(8, 8, c.w() - 16, c.h() - 16, 44);
    c.fill_stroke(fill, {0.85, 0.45, 0.6, 1}, 10);
    c.round_rect(40, 30, c.w() - 80, 110, 30);
    c.fill({0.95, 0.45, 0.6, 1});
    // The overlay picks a language: a globe heads it.
    globe(c, c.w() / 2, 85, 40, kWhite);
}

// fill_right is the x where the trough ends, and the heart is centred between it and the right
// edge, so the two move together. At 600 wide with the default, the trough ends at 540 and the
// heart's centre is 570.
void paint_bar_frame(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {0.98, 0.9, 0.95, 1});
    const double fill_right = s.number("fill_right", c.w() - 60);
    c.round_rect(3, 3, c.w() - 6, c.h() - 6, c.h() / 2);
    c.fill_stroke(fill, {0.75, 0.35, 0.5, 1}, 4);
    c.round_rect(8, 9, fill_right - 8, c.h() - 18, (c.h() - 18) / 2);
    c.fill({0.85, 0.8, 0.85, 1});
    cairo_t* cr = c.cr();
    const double hx = (fill_right + c.w()) / 2, hy = c.h() / 2, hs = c.h() * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + hs);
    cairo_curve_to(cr, hx - hs * 1.6, hy - hs * 0.2, hx - hs * 0.7, hy - hs * 1.4, hx, hy - hs * 0.5);
    cairo_curve_to(cr, hx + hs * 0.7, hy - hs * 1.4, hx + hs * 1.6, hy - hs * 0.2, hx, hy + hs);
    c.fill({0.95, 0.3, 0.45, 1});
}

void paint_bar_fill(Canvas& c, const PictureEntry& s) {
    const Rgba fill = s.colour("fill", {0.4, 0.85, 0.4, 1});
    c.round_rect(1, 1, c.w() - 2, c.h() - 2, c.h() / 2 - 1);
    c.fill_vertical_gradient(0, c.h(), lighter(fill, 0.35), darker(fill, 0.1));
    for (int x = 10; x < c.w(); x += 24) c.line(x, c.h() - 3, x + 10, 3, alpha(kWhite, 0.35), 5);
}

void paint_tick(Canvas& c, const PictureEntry& s) {
    const double r = std::min(c.w(), c.h()) / 2 - 3;
    c.circle(c.w() / 2, c.h() / 2, r);
    c.fill_stroke(s.colour("fill", {0.3, 0.8, 0.35, 1}), kWhite, 4);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.w() / 2 - r * 0.5, c.h() / 2);
    cairo_line_to(cr, c.w() / 2 - r * 0.1, c.h() / 2 + r * 0.4);
    cairo_line_to(cr, c.w() / 2 + r * 0.55, c.h() / 2 - r * 0.45);
    c.stroke(kWhite, r * 0.25);
}

// The hint hand: its index finger points up and to the left, the tip near the top-left corner.
void paint_hand(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("fill", {1, 0.86, 0.72, 1});
    const Rgba line = {0.55, 0.35, 0.25, 1};
    const double tip_x = 14, tip_y = 16, palm_x = c.w() * 0.66, palm_y = c.h() * 0.66;
    // From here the hand is drawn along the x axis, palm at the origin and fingertip towards x =
    // length, then moved and turned into place. On a 200 by 200 picture the palm is at (132, 132),
    // the angle about -135.5 degrees and the length about 165.5.
    const double angle = std::atan2(tip_y - palm_y, tip_x - palm_x);
    const double length = std::hypot(tip_x - palm_x, tip_y - palm_y);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, palm_x, palm_y);
    cairo_rotate(cr, angle);
    // sleeve behind the wrist
    c.round_rect(-length * 0.75, -46, 70, 92, 16);
    c.fill_stroke(s.colour("sleeve", {0.35, 0.65, 0.95, 1}), darker({0.35, 0.65, 0.95, 1}, 0.4), 3);
    // palm with the folded fingers
    c.round_rect(-length * 0.48, -52, length * 0.62, 104, 40);
    c.fill_stroke(skin, line, 3);
    for (int i = 0; i < 3; ++i) {
        c.round_rect(length * 0.02, -44 + i * 28 + 16, 44, 26, 12);
        c.fill_stroke(skin, line, 2.5);
    }
    // thumb and the pointing finger
    c.round_rect(-length * 0.1, -66, length * 0.36, 30, 15);
    c.fill_stroke(skin, line, 3);
    c.round_rect(0, -44, length - 2, 34, 17);
    c.fill_stroke(skin, line, 3);
    c.ellipse(length - 14, -27, 8, 10);
    c.fill({1, 0.95, 0.92, 1});
    cairo_restore(cr);
}

// Both strokes follow one circle: the faint one spans 0.65 r to 0.95 r and shows on either side of
// the solid one, 0.74 r to 0.86 r. The middle is left unpainted.
void paint_ring(Canvas& c, const PictureEntry& s) {
    const Rgba colour = s.colour("fill", {1, 0.75, 0.1, 1});
    const double r = std::min(c.w(), c.h()) / 2;
    c.circle(c.w() / 2, c.h() / 2, r * 0.8);
    c.stroke(alpha(colour, 0.35), r * 0.3);
    c.circle(c.w() / 2, c.h() / 2, r * 0.8);
    c.stroke(colour, r * 0.12);
}

// A stopwatch: hand is the hand's angle in degrees, clockwise from twelve; label the seconds left.
void paint_clock(Canvas& c, const PictureEntry& s) {
    const Rgba case_colour = s.colour("fill", {0.95, 0.55, 0.2, 1});
    const double cx = c.w() / 2, cy = c.h() / 2 + c.h() * 0.05, r = c.w() * 0.4;
    const double hand = s.number("hand", 0) * M_PI / 180;
    cairo_t* cr = c.cr();
    c.round_rect(cx - 20, cy - r - 38, 40, 30, 8);
    c.fill_stroke(case_colour, darker(case_colour, 0.4), 3);
    c.circle(cx, cy, r + 10);
    c.fill_stroke(case_colour, darker(case_colour, 0.4), 4);
    c.circle(cx, cy, r);
    c.fill_stroke(kWhite, darker(case_colour, 0.4), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // cairo counts angles from three o'clock, so the wedge starts at -pi/2, which is twelve, and a
    // hand of 90 ends it at three. Starting from the centre makes it a slice, empty when hand is
    // 0.
    cairo_arc(cr, cx, cy, r * 0.92, -M_PI / 2, -M_PI / 2 + hand);
    cairo_close_path(cr);
    c.fill({1, 0.4, 0.4, 0.35});
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Sine for x and minus cosine for y put angle 0 at twelve, growing clockwise; the hand
        // below uses the same rule.
        c.line(cx + std::sin(a) * r * 0.8, cy - std::cos(a) * r * 0.8, cx + std::sin(a) * r * 0.93,
               cy - std::cos(a) * r * 0.93, kInk, i % 3 ? 3 : 6);
    }
    c.label(s.text("label"), cx, cy + r * 0.42, r * 0.42, r, {0.85, 0.25, 0.2, 1});
    c.line(cx, cy, cx + std::sin(hand) * r * 0.78, cy - std::cos(hand) * r * 0.78, kInk, 7);
    c.circle(cx, cy, 10);
    c.fill(kInk);
}

// The painters sit in the unnamed namespace, so a row here is their only way out, and a new one
// needs its own.
constexpr Shape kShapes[] = {
    {"round_button", paint_round_button},
    {"banner", paint_banner},
    {"card", paint_card},
    {"language_card", paint_language_card},
    {"popup_box", paint_popup_box},
    {"bar_frame", paint_bar_frame},
    {"bar_fill", paint_bar_fill},
    {"tick", paint_tick},
    {"hand", paint_hand},
    {"ring", paint_ring},
    {"clock", paint_clock},
    {"app_icon", paint_app_icon},
};

}  // namespace

// The table has static lifetime, so the span stays valid after the call.
std::span<const Shape> interface_shapes() { return kShapes; }

}  // namespace pictures
