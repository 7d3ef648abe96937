// The delivery: cord clips, cutter, bandage, the blanket the baby is wrapped in, the cord and
// the doctor's hands.

#include <cmath>
#include <string>

#include "painters.h"

namespace pictures {
namespace {

// Draws the props of the birth scene with cairo, each painter taking a canvas and the entry whose
// colours and numbers override the defaults. Icons and full pictures share helpers where the
// object is the same: clamp draws both clips and scissors both cutters, with a fixed or supplied
// opening. Blanket pieces are built in two steps, first an outline left as the current path, then
// cloth_fill, which paints whatever path it finds. Within a picture the parts are painted back to
// front, so the order of calls decides what covers what. The table at the end pairs names with
// painters, and delivery_shapes hands it out.
constexpr Rgba kLine{0.3, 0.32, 0.38, 1};

// An umbilical clamp: two jaws hinged at the left; open 0 closed .. 1 wide.
void clamp(Canvas& c, double x, double y, double length, double open, Rgba colour) {
    cairo_t* cr = c.cr();
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Side -1 lies above the hinge line and turns anticlockwise, side 1 lies below and turns
        // clockwise, so the jaws part symmetrically. At open 0.7 each turns 0.245 radians, about
        // 14 degrees; at 0 they meet along y.
        cairo_rotate(cr, side * open * 0.35);
        c.round_rect(0, side < 0 ? -length * 0.22 : 0, length, length * 0.22, length * 0.08);
        c.fill_stroke(colour, darker(colour, 0.45), 2);
        // Teeth start on the biting edge and point into their own jaw: a length of 100 puts them
        // at 20, 40, 60 and 80, each 6 deep in a jaw 22 thick.
        for (int i = 1; i < 5; ++i)
            c.line(length * 0.2 * i, 0, length * 0.2 * i, side * length * 0.06, darker(colour, 0.45), 1.5);
        cairo_restore(cr);
    }
    // The hinge comes last, to cover the corners where the two jaws meet.
    c.circle(x, y, length * 0.12);
    c.fill_stroke(darker(colour, 0.2), darker(colour, 0.45), 2);
}

void paint_clip_icon(Canvas& c, const PictureEntry& s) {
    clamp(c, 14, c.h() * 0.38, c.w() - 28, 0.7, s.colour("fill", {0.35, 0.6, 0.95, 1}));
}

void paint_clip(Canvas& c, const PictureEntry& s) {
    // Closed jaws reach 0.22 of the length above and below the middle, so the canvas needs a
    // height of at least 0.44 times (width - 16).
    clamp(c, 8, c.h() / 2, c.w() - 16, 0, s.colour("fill", {0.35, 0.6, 0.95, 1}));
}

// Scissors: open 1 wide open .. 0 shut.
void scissors(Canvas& c, double cx, double cy, double size, double open, Rgba handles) {
    cairo_t* cr = c.cr();
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Shut blades point up and to the right at 45 degrees. Each side then turns by up to 0.45
        // radians, so open 1 puts about 52 degrees between them.
        cairo_rotate(cr, -M_PI / 4 + side * open * 0.45);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -side * size * 0.02);
        cairo_line_to(cr, size * 0.62, 0);
        cairo_line_to(cr, 0, side * size * 0.12);
        cairo_close_path(cr);
        c.fill_stroke({0.85, 0.87, 0.9, 1}, kLine, 2);
        c.line(0, 0, -size * 0.22, side * size * 0.12, kLine, 5);
        c.circle(-size * 0.3, side * size * 0.16, size * 0.12);
        c.stroke(handles, size * 0.06);
        cairo_restore(cr);
    }
    c.circle(cx, cy, size * 0.04);
    c.fill(kLine);
}

void paint_cutter_icon(Canvas& c, const PictureEntry& s) {
    scissors(c, c.w() * 0.5, c.h() * 0.45, c.w() * 0.8, 0.6, s.colour("fill", {0.95, 0.45, 0.3, 1}));
}

void paint_cutter(Canvas& c, const PictureEntry& s) {
    // Entries with different "open" values give the stages of a cut from one painter; without it
    // the cutter is wide open.
    scissors(c, c.w() * 0.45, c.h() * 0.55, c.w() * 0.85, s.number("open", 1), s.colour("fill", {0.95, 0.45, 0.3, 1}));
}

// An adhesive bandage with its pad.
void paint_plaster(Canvas& c, const PictureEntry& s) {
    const Rgba tape = s.colour("fill", {0.98, 0.82, 0.65, 1});
    c.round_rect(3, c.h() * 0.18, c.w() - 6, c.h() * 0.64, c.h() * 0.3);
    c.fill_stroke(tape, darker(tape, 0.35), 2);
    // The pad takes the middle 40% of the width, leaving 30% of tape visible at each end.
    c.round_rect(c.w() * 0.3, c.h() * 0.22, c.w() * 0.4, c.h() * 0.56, 6);
    c.fill_stroke({1, 0.97, 0.95, 1}, darker(tape, 0.25), 1.5);
}

void paint_blanket_icon(Canvas& c, const PictureEntry& s) {
    const Rgba cloth = s.colour("fill", {0.6, 0.8, 1, 1});
    // Counts down so that the lowest, narrowest and darkest fold is painted first. Folds are 30
    // high but only 14 apart, so each later one covers the top 16 pixels of the one below.
    for (int i = 2; i >= 0; --i) {
        c.round_rect(10 + i * 4, 18 + i * 14, c.w() - 20 - i * 8, 30, 10);
        c.fill_stroke(i == 0 ? cloth : darker(cloth, 0.1 * i), darker(cloth, 0.4), 2);
    }
}

// Leaves a closed path on the context without painting it; the caller has to fill or stroke it
// before starting another.
void polygon(Canvas& c, std::initializer_list<std::pair<double, double>> points) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Expects the piece's outline as the current path. The gradient, the outline stroke and the clip
// all use that same path, so nothing may start a new one between them.
void cloth_fill(Canvas& c, Rgba cloth) {
    c.fill_vertical_gradient(0, c.h(), lighter(cloth, 0.2), darker(cloth, 0.05));
    c.stroke(darker(cloth, 0.4), 4);
    cairo_save(c.cr());
    cairo_clip_preserve(c.cr());
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the dots without random numbers, so a given size yields the same
        // pattern each time: at width 200, dot 3 has x = 20 + 291 % 200 = 111. The canvas must be
        // at least one pixel wide and high, or the remainder divides by zero.
        c.circle(20 + (i * 97) % int(c.w()), 20 + (i * 61) % int(c.h()), 5);
        c.fill(alpha(kWhite, 0.6));
    }
    // Drops the clip, so that what the caller adds afterwards is not confined to the piece.
    cairo_restore(c.cr());
}

// The baby blanket's pieces, by stage of the wrapping (kind): spread, left_fold, right_flap,
// right_fold, bottom_flap, wrapped_front, wrapped_back. The corners the player strokes reach
// the edges of the pictures.
void paint_blanket_piece(Canvas& c, const PictureEntry& s) {
    const Rgba cloth = s.colour("fill", {0.6, 0.8, 1, 1});
    const std::string kind = s.text("kind", "spread");
    const double w = c.w(), h = c.h();
    if (kind == "spread") {
        // The 4 pixel inset leaves room for the outer half of the 4 pixel outline.
        polygon(c, {{4, h * 0.4}, {w / 2, 4}, {w - 4, h * 0.4}, {w * 0.6, h - 4}, {w * 0.4, h - 4}});
    } else if (kind == "left_fold") {
        polygon(c, {{4, h * 0.3}, {w - 10, h * 0.1}, {w - 4, h * 0.8}, {w * 0.3, h - 4}});
    } else if (kind == "right_flap") {
        polygon(c, {{4, h * 0.35}, {w - 4, 4}, {w * 0.85, h * 0.8}, {w * 0.2, h - 4}});
    } else if (kind == "right_fold") {
        polygon(c, {{4, h * 0.7}, {w * 0.3, 4}, {w - 4, h * 0.15}, {w * 0.8, h - 4}});
    } else if (kind == "bottom_flap") {
        polygon(c, {{4, h * 0.05}, {w - 4, h * 0.05}, {w * 0.75, h * 0.7}, {w * 0.5, h - 4}, {w * 0.25, h * 0.7}});
    } else if (kind == "wrapped_front") {
        c.round_rect(4, h * 0.36, w - 8, h * 0.62, w * 0.3);
    } else {  // wrapped_back: the hood round the head
        // Any kind not named above also ends up here.
        c.round_rect(4, 4, w - 8, h - 8, w * 0.45);
    }
    cloth_fill(c, cloth);
    // The band has to follow cloth_fill, which would otherwise paint over it.
    if (kind == "wrapped_front") {
        c.round_rect(w * 0.15, h * 0.5, w * 0.7, 26, 12);
        c.fill(s.colour("band", {1, 0.7, 0.8, 1}));
    }
}

// The piece of cord between the navel and the mother: from the left edge (where it is cut) past
// the second clip to the bottom right.
void paint_cord(Canvas& c, const PictureEntry& s) {
    const Rgba cord = s.colour("fill", {0.8, 0.6, 0.75, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 55);
    cairo_curve_to(cr, 60, 70, 120, 140, 160, 160);
    cairo_curve_to(cr, 220, 190, 300, 180, c.w() - 6, 215);
    // One path is stroked three times, wide to narrow: 20 under 16 leaves a 2 pixel dark rim on
    // each side, and the dashes run down the middle.
    c.stroke(darker(cord, 0.4), 20);
    c.stroke(cord, 16);
    const double dash[] = {6, 10};
    cairo_set_dash(cr, dash, 2, 0);
    c.stroke(lighter(cord, 0.4), 4);
    // Dashes stay set on the context, so later strokes would be broken too without this reset.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
}

// A gloved hand, palm up and fingers to the right, holding the baby from below.
void paint_doctor_hand(Canvas& c, const PictureEntry& s) {
    const Rgba glove = s.colour("fill", {0.65, 0.8, 1, 1});
    const Rgba line = darker(glove, 0.4);
    c.round_rect(4, c.h() * 0.35, 50, c.h() * 0.5, 12);
    c.fill_stroke(s.colour("sleeve", {0.3, 0.65, 0.6, 1}), kLine, 3);
    // The palm starts at 44 while the sleeve ends at 54, so the glove overlaps the cuff by 10
    // pixels.
    c.round_rect(44, c.h() * 0.3, c.w() * 0.45, c.h() * 0.55, 30);
    c.fill_stroke(glove, line, 3);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 0.12 of the height thick and 0.13 apart, which leaves a thin gap. The
        // comparison counts as 1 for the last finger only, making it 20 pixels shorter.
        c.round_rect(c.w() * 0.55, c.h() * 0.3 + i * c.h() * 0.13, c.w() * 0.4 - (i == 3) * 20, c.h() * 0.12, 10);
        c.fill_stroke(glove, line, 2.5);
    }
    c.round_rect(c.w() * 0.4, c.h() * 0.12, 30, c.h() * 0.3, 14);
    c.fill_stroke(glove, line, 2.5);
}

constexpr Shape kShapes[] = {
    {"clip_icon", paint_clip_icon},
    {"clip", paint_clip},
    {"cutter_icon", paint_cutter_icon},
    {"cutter", paint_cutter},
    {"plaster", paint_plaster},
    {"blanket_icon", paint_blanket_icon},
    {"blanket_piece", paint_blanket_piece},
    {"cord", paint_cord},
    {"doctor_hand", paint_doctor_hand},
};

}  // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run.
std::span<const Shape> delivery_shapes() { return kShapes; }

}  // namespace pictures
