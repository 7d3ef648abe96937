// The new-born's own parts, and the marks on it that the care treatments take away.

#include <algorithm>
#include <cmath>

#include "face_parts.h"
#include "painters.h"

namespace pictures {
namespace {

// Draws the body parts, diaper and hair of a baby and the sore spots laid on it, one picture per
// painter call. Positions go through c.px and c.py, which measure from the picture's centre with y
// growing upwards, while radii and widths are plain lengths. Body, limbs and diaper use fixed
// offsets; the other painters derive theirs from the picture's size. Later drawing covers earlier
// drawing, so the order of statements is the stacking order. The table at the end ties shape names
// to painters, and body, arm and leg share this fallback skin so that they match.
constexpr Rgba kBabySkin{1.0, 0.85, 0.76, 1};

// Paints the path the caller has just built; the edge is derived from the fill, so a changed skin
// colour brings its outline along.
void outline_fill(Canvas& c, Rgba fill) { c.fill_stroke(fill, darker(fill, 0.3), 2); }

// Chest and belly; the navel sits 2 right of and 24 below the picture's centre.
void paint_baby_body(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kBabySkin);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Runs from the top left down to the bottom middle (0, -110) and back up the right side;
    // closing the path adds the straight top edge. The right half repeats the left control points
    // with x negated, so change both halves together or the body turns lopsided.
    cairo_move_to(cr, c.px(-60), c.py(110));
    cairo_curve_to(cr, c.px(-108), c.py(100), c.px(-112), c.py(30), c.px(-106), c.py(-30));
    cairo_curve_to(cr, c.px(-100), c.py(-90), c.px(-60), c.py(-110), c.px(0), c.py(-110));
    cairo_curve_to(cr, c.px(60), c.py(-110), c.px(100), c.py(-90), c.px(106), c.py(-30));
    cairo_curve_to(cr, c.px(112), c.py(30), c.px(108), c.py(100), c.px(60), c.py(110));
    cairo_close_path(cr);
    c.fill_radial(c.px(-20), c.py(20), 150, lighter(skin, 0.1), darker(skin, 0.06));
    c.stroke(darker(skin, 0.3), 2);
    c.circle(c.px(2), c.py(-24), 5);
    c.fill_stroke(darker(skin, 0.15), darker(skin, 0.4), 1.5);
    for (double side : {-1.0, 1.0}) {
        c.circle(c.px(side * 45), c.py(55), 4);
        c.fill(darker(skin, 0.15));
    }
}

// side -1: the left arm, shoulder at the top right, fist at the bottom left; 1 mirrors it.
void paint_baby_arm(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kBabySkin);
    const double side = s.number("side", -1);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Multiplying x by side mirrors the limb while y stays put. With side -1 the shoulder is at x
    // 20 and the fist at x -6; with side 1 they are at -20 and 6.
    cairo_move_to(cr, c.px(-side * 20), c.py(52));
    cairo_curve_to(cr, c.px(side * 8), c.py(30), c.px(side * 14), c.py(-10), c.px(side * 6), c.py(-38));
    const Rgba edge = darker(skin, 0.3);
    // The arm is a thick line stroked twice: 34 wide in the edge colour, then 30 wide in skin,
    // which leaves (34 - 30) / 2 = 2 of edge on both sides, the same as outline_fill. The first
    // stroke must preserve the path for the second. Alpha is fixed at 1, as a see-through upper
    // stroke would let the dark one show across the whole arm.
    cairo_set_line_width(cr, 34);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 30);
    cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
    cairo_stroke(cr);
    c.circle(c.px(side * 6), c.py(-44), 20);  // fist
    outline_fill(c, skin);
    c.line(c.px(side * 0), c.py(-50), c.px(side * 12), c.py(-52), darker(skin, 0.3), 1.5);
}

// Built like the arm, with a hip in place of the shoulder: strokes of 46 and 42 again leave an
// edge of 2, and the foot is painted last over the open end of the line.
void paint_baby_leg(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kBabySkin);
    const double side = s.number("side", -1);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-side * 24), c.py(48));
    cairo_curve_to(cr, c.px(side * 20), c.py(40), c.px(side * 26), c.py(0), c.px(side * 10), c.py(-30));
    const Rgba edge = darker(skin, 0.3);
    cairo_set_line_width(cr, 46);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 42);
    cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
    cairo_stroke(cr);
    c.ellipse(c.px(side * 18), c.py(-48), 30, 16);  // foot
    outline_fill(c, skin);
    // Toes step outwards and up from (30, -42) to (45, -36) for side 1. Their centres are closer
    // than their diameter of 8, so a later toe overlaps the one before it.
    for (int i = 0; i < 4; ++i) {
        c.circle(c.px(side * (30 + i * 5)), c.py(-42 + i * 2), 4);
        outline_fill(c, lighter(skin, 0.05));
    }
}

void paint_diaper(Canvas& c, const PictureEntry& s) {
    const Rgba cloth = s.colour("fill", {0.98, 0.98, 1, 1});
    const Rgba tab = s.colour("tab", {0.45, 0.7, 0.95, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-100), c.py(42));
    cairo_line_to(cr, c.px(100), c.py(42));
    cairo_curve_to(cr, c.px(96), c.py(-10), c.px(40), c.py(-46), c.px(0), c.py(-46));
    cairo_curve_to(cr, c.px(-40), c.py(-46), c.px(-96), c.py(-10), c.px(-100), c.py(42));
    cairo_close_path(cr);
    c.fill_stroke(cloth, {0.6, 0.65, 0.75, 1}, 2.5);
    for (double side : {-1.0, 1.0}) {
        // round_rect takes the left edge, so half the width of 28 is subtracted after mirroring:
        // the tabs span -94 to -66 and 66 to 94. Multiplying the 14 by side as well would push the
        // left tab inwards.
        c.round_rect(c.px(side * 80 - 14), c.py(40), 28, 18, 5);
        c.fill(tab);
    }
    // The dots zigzag: x is -48, -24, 0, 24, 48 and y alternates between 8 and -6.
    for (int i = 0; i < 5; ++i) {
        c.circle(c.px(-48 + i * 24), c.py(8 - (i % 2) * 14), 5);
        c.fill(alpha(tab, 0.6));
    }
}

// A new-born's first hair: a thin cap on the crown with a curl on top.
void paint_baby_hair(Canvas& c, const PictureEntry& s) {
    const Rgba colour = s.colour("fill", {0.45, 0.28, 0.12, 1});
    const int wisps = static_cast<int>(s.number("wisps", 5));
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Two curves between the same end points form a crescent. At the middle the upper one reaches
    // 0.12 of the height above the centre and the lower one 0.18 below it, so the cap is 0.3 of
    // the height thick there.
    cairo_move_to(cr, c.px(-c.w() * 0.46), c.py(-c.h() * 0.42));
    cairo_curve_to(cr, c.px(-c.w() * 0.35), c.py(c.h() * 0.3), c.px(c.w() * 0.35), c.py(c.h() * 0.3),
                   c.px(c.w() * 0.46), c.py(-c.h() * 0.42));
    cairo_curve_to(cr, c.px(c.w() * 0.2), c.py(-c.h() * 0.1), c.px(-c.w() * 0.2), c.py(-c.h() * 0.1),
                   c.px(-c.w() * 0.46), c.py(-c.h() * 0.42));
    cairo_close_path(cr);
    c.fill(alpha(colour, 0.9));
    for (int i = 0; i < wisps; ++i) {
        // Spreads the wisps evenly from -0.3 to 0.3 of the width; five of them fall at -0.3,
        // -0.15, 0, 0.15 and 0.3. The max avoids dividing by zero for a single wisp, which then
        // sits at the left end; a count of 0 draws none.
        const double x = -c.w() * 0.3 + i * c.w() * 0.6 / std::max(1, wisps - 1);
        c.line(c.px(x), c.py(-c.h() * 0.05), c.px(x * 1.15), c.py(-c.h() * 0.32), darker(colour, 0.25), 2);
    }
    // cairo_arc joins its start to an existing current point with a line, so the path is emptied
    // first. The curl covers 1.5 pi, three quarters of a turn, with its gap at the lower left.
    cairo_new_path(cr);
    cairo_arc(cr, c.px(4), c.py(c.h() * 0.22), c.h() * 0.16, M_PI * 0.9, M_PI * 2.4);
    c.stroke(colour, 5);
    cairo_new_path(cr);
}

// Red, puffy rim round a sore eye; at=X,Y is the eye white's centre relative to this picture.
void paint_sore_eye(Canvas& c, const PictureEntry& s) {
    const auto [ax, ay] = s.point("at", {0, 0});
    // The default leaves room for the rim: the almond's half width is w / 2 - 7 + 3, and the 6
    // wide stroke adds 3 more, ending 1 inside the picture. An off-centre "at" needs a smaller
    // "eye" to stay inside.
    const auto [ew, eh] = s.point("eye", {c.w() - 14, c.h() - 14});
    const Rgba red = s.colour("fill", {0.9, 0.2, 0.2, 1});
    almond_path(c, c.px(ax), c.py(ay), ew / 2 + 3, eh / 2 + 3);
    c.stroke(alpha(red, 0.75), 6);
    c.fill(alpha(red, 0.22));
    // Subtracting from ay moves down here, so this swelling lies under the eye.
    c.ellipse(c.px(ax), c.py(ay - eh / 2 - 2), ew * 0.42, 5);
    c.fill(alpha(red, 0.45));
}

void paint_mucus(Canvas& c, const PictureEntry& s) {
    const Rgba green = s.colour("fill", {0.65, 0.85, 0.3, 0.85});
    cairo_t* cr = c.cr();
    const double r = c.w() / 2 - 2;
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(0), c.py(c.h() / 2 - 1));
    // The lower control points sit r above the bottom end, which puts the weight low like a
    // hanging drop. The curve stays inside its control points and bulges to about 0.6 r on either
    // side.
    cairo_curve_to(cr, c.px(r * 0.6), c.py(0), c.px(r), c.py(-c.h() / 2 + r), c.px(0), c.py(-c.h() / 2 + 1));
    cairo_curve_to(cr, c.px(-r), c.py(-c.h() / 2 + r), c.px(-r * 0.6), c.py(0), c.px(0), c.py(c.h() / 2 - 1));
    cairo_close_path(cr);
    c.fill_stroke(green, darker(green, 0.3), 1.5);
    c.circle(c.px(-r * 0.3), c.py(-c.h() * 0.15), r * 0.25);
    c.fill(alpha(kWhite, 0.7));
}

// kind: rash (a red patch of bumps) or pimple (one raised spot).
void paint_skin_spot(Canvas& c, const PictureEntry& s) {
    const Rgba red = s.colour("fill", {0.88, 0.25, 0.25, 1});
    const double r = std::min(c.w(), c.h()) / 2 - 1;
    // A kind other than "pimple" is drawn as a rash.
    if (s.text("kind", "rash") == "pimple") {
        c.circle(c.px(0), c.py(0), r);
        c.fill_radial(c.px(0), c.py(0), r, alpha(red, 0.9), alpha(red, 0.15));
        c.circle(c.px(0), c.py(0), r * 0.35);
        c.fill({1, 0.95, 0.7, 1});
        return;
    }
    c.circle(c.px(0), c.py(0), r);
    c.fill(alpha(red, 0.35));
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.3 radians put five bumps round the patch at slightly uneven gaps. Their far
        // edge is at 0.5 r + 0.26 r = 0.76 r, well within the patch.
        const double a = i * 1.3;
        c.circle(c.px(std::cos(a) * r * 0.5), c.py(std::sin(a) * r * 0.5), r * 0.26);
        c.fill_stroke(red, darker(red, 0.3), 1);
    }
}

void paint_navel_wound(Canvas& c, const PictureEntry& s) {
    const Rgba red = s.colour("fill", {0.85, 0.3, 0.35, 1});
    c.ellipse(c.px(0), c.py(0), c.w() / 2 - 3, c.h() / 2 - 3);
    c.fill_radial(c.px(0), c.py(0), c.w() / 2, red, alpha(red, 0.3));
    c.ellipse(c.px(0), c.py(0), c.w() * 0.18, c.h() * 0.22);
    c.fill_stroke({0.95, 0.75, 0.6, 1}, darker(red, 0.3), 1.5);
}

// A painter can be reached from outside only through its row here, since the functions are local
// to this file.
constexpr Shape kShapes[] = {
    {"baby_body", paint_baby_body}, {"baby_arm", paint_baby_arm},   {"baby_leg", paint_baby_leg},
    {"diaper", paint_diaper},       {"baby_hair", paint_baby_hair}, {"sore_eye", paint_sore_eye},
    {"mucus", paint_mucus},         {"skin_spot", paint_skin_spot}, {"navel_wound", paint_navel_wound},
};

}  // namespace

// The span points into a constant array with static lifetime, so it stays valid after the call.
std::span<const Shape> baby_shapes() { return kShapes; }

}  // namespace pictures
