// Face parts: the rigs assemble them at their design points, so each picture is drawn around
// its own centre, which is where the rig puts it.

#include <algorithm>
#include <cmath>

#include "face_parts.h"
#include "painters.h"

namespace pictures {

// Draws the separate parts of a face so that variants of lids, mouths and brows can be swapped on
// one head. Most painters work from the canvas centre through px and py, where positive y means
// up, whereas plain cairo coordinates run down; several mix the two. almond_path supplies the eye
// outline for the whites, the lids and eye_pair, and it leaves the path unpainted for its caller
// to fill, stroke or clip. The entry provides skin colour and expression values, with defaults for
// a neutral face. face_shapes lists the painters by name.
void almond_path(Canvas& c, double cx, double cy, double a, double b) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - a, cy);
    // A curve gets three quarters of the way to level control points, so 1.32 peaks at 0.99 b
    // above the corners and 1.25 in the lower half reaches 0.94 b.
    cairo_curve_to(cr, cx - a * 0.55, cy - b * 1.32, cx + a * 0.55, cy - b * 1.32, cx + a, cy);
    cairo_curve_to(cr, cx + a * 0.55, cy + b * 1.25, cx - a * 0.55, cy + b * 1.25, cx - a, cy);
    cairo_close_path(cr);
}

// gap is the distance between the eye centres, w and h the size of the skin patch. close is used
// as given, so the caller keeps it within 0 to 1.
void eye_pair(Canvas& c, double cx0, double cy, double w, double h, double gap, double close, Rgba skin, Rgba iris) {
    // The first limit keeps the eyes apart, the second keeps their outer corners a pixel inside
    // the patch: for w 100, gap 50 gives min(19, 24) = 19 and gap 60 gives min(22.8, 19) = 19.
    const double a = std::min(gap * 0.38, w / 2 - gap / 2 - 1), b = h * 0.3;
    c.ellipse(cx0, cy, w / 2, h / 2);
    c.fill(skin);
    cairo_t* cr = c.cr();
    for (double side : {-1.0, 1.0}) {
        const double cx = cx0 + side * gap / 2;
        // An almost shut almond would collapse into a sliver, so from 0.95 on a single sagging
        // curve stands for the closed eye.
        if (close < 0.95) {
            cairo_save(cr);
            almond_path(c, cx, cy, a, b * (1 - close));
            c.fill({1, 1, 1, 1});
            // The iris keeps its size whatever close is; the clip cuts it to the narrowing
            // opening, as real lids would.
            cairo_clip(cr);
            c.circle(cx, cy, b * 0.85);
            c.fill(iris);
            c.circle(cx, cy, b * 0.4);
            c.fill({0.05, 0.05, 0.05, 1});
            cairo_restore(cr);
            // The outline is built again because the circles have replaced it and cairo_restore
            // does not bring a path back. Stroking after the restore also keeps the clip from
            // cutting off its outer half.
            almond_path(c, cx, cy, a, b * (1 - close));
            c.stroke({0.2, 0.12, 0.1, 1}, 1.5);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - a, cy);
            cairo_curve_to(cr, cx - a * 0.4, cy + b * 0.8, cx + a * 0.4, cy + b * 0.8, cx + a, cy);
            c.stroke({0.2, 0.12, 0.1, 1}, 2);
        }
        cairo_new_path(cr);
    }
}

namespace {

constexpr Rgba kSkin{0.96, 0.80, 0.68, 1};

// variant: 1 oval, 2 round, 3 long with a narrow chin, 4 heart-shaped.
void paint_face(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kSkin);
    const int variant = static_cast<int>(s.number("variant", 1));
    const double rx = c.w() / 2 - 2, ry = c.h() / 2 - 2;
    cairo_t* cr = c.cr();
    // Scales how far the lower curves spread sideways before the chin. With rx 100 the control
    // points lie 54 from the middle for a round face, 33 for a long one and 27 for a heart shape.
    // Other variant numbers get the oval.
    const double chin = variant == 3 ? 0.55 : variant == 4 ? 0.45 : variant == 2 ? 0.9 : 0.72;
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-rx), c.py(ry * 0.15));
    // Starting at 0.15 and aiming at 1.33 brings the top of the head out near ry, since the curve
    // covers three quarters of the difference.
    cairo_curve_to(cr, c.px(-rx), c.py(ry * 1.33), c.px(rx), c.py(ry * 1.33), c.px(rx), c.py(ry * 0.15));
    // The control points next to the chin are level with it, so the two halves join without a
    // corner.
    cairo_curve_to(cr, c.px(rx), c.py(-ry * 0.75), c.px(rx * chin * 0.6), c.py(-ry), c.px(0), c.py(-ry));
    cairo_curve_to(cr, c.px(-rx * chin * 0.6), c.py(-ry), c.px(-rx), c.py(-ry * 0.75), c.px(-rx), c.py(ry * 0.15));
    cairo_close_path(cr);
    c.fill_radial(c.px(-rx * 0.2), c.py(ry * 0.3), ry * 1.3, lighter(skin, 0.12), darker(skin, 0.06));
    c.stroke(darker(skin, 0.3), 2);
    const Rgba blush = s.colour("blush", {0.95, 0.55, 0.55, 0.35});
    c.ellipse(c.px(-rx * 0.55), c.py(-ry * 0.28), rx * 0.2, ry * 0.1);
    c.fill(blush);
    c.ellipse(c.px(rx * 0.55), c.py(-ry * 0.28), rx * 0.2, ry * 0.1);
    c.fill(blush);
}

// side: -1 left (the ear opens to the right), 1 right.
void paint_ear(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kSkin);
    const double side = s.number("side", -1);
    const double rx = c.w() / 2 - 2, ry = c.h() / 2 - 2;
    c.ellipse(c.px(0), c.py(0), rx, ry);
    c.fill_stroke(skin, darker(skin, 0.3), 2);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The arc bulges towards the outer edge: for the left ear it runs from 108 to 252 degrees
    // through 180, for the right ear from -72 to 72 through 0. The sign of side also shifts its
    // centre outwards.
    cairo_arc(cr, c.px(side * rx * 0.1), c.py(0), ry * 0.55, side < 0 ? M_PI * 0.6 : -M_PI * 0.4,
              side < 0 ? M_PI * 1.4 : M_PI * 0.4);
    c.stroke(darker(skin, 0.28), 3);
    cairo_new_path(cr);
}

void paint_eye_white(Canvas& c, const PictureEntry& s) {
    const double a = c.w() / 2 - 2, b = c.h() / 2 - 2;
    almond_path(c, c.px(0), c.py(0), a, b);
    c.fill_stroke(s.colour("fill", {0.99, 0.99, 1, 1}), s.colour("line", {0.55, 0.4, 0.4, 1}), 1.5);
    // Veins are drawn only when the entry has the key, so leaving it out gives a clear eye; the
    // colour here is merely a fallback.
    if (s.has("veins")) {
        const Rgba vein = s.colour("veins", {0.85, 0.2, 0.2, 0.8});
        c.line(c.px(-a * 0.9), c.py(0), c.px(-a * 0.5), c.py(b * 0.2), vein, 1);
        c.line(c.px(a * 0.9), c.py(0), c.px(a * 0.5), c.py(-b * 0.25), vein, 1);
    }
}

void paint_eyeball(Canvas& c, const PictureEntry& s) {
    // The smaller dimension decides, so the iris stays round and inside a canvas that is not
    // square.
    const double r = std::min(c.w(), c.h()) / 2 - 1;
    const Rgba iris = s.colour("iris", {0.4, 0.25, 0.12, 1});
    c.circle(c.px(0), c.py(0), r);
    c.fill_radial(c.px(0), c.py(0), r, lighter(iris, 0.25), darker(iris, 0.35));
    c.stroke(darker(iris, 0.6), 1);
    c.circle(c.px(0), c.py(0), r * 0.45);
    c.fill({0.05, 0.04, 0.05, 1});
    // The glint comes last and sits up and to the left, across the edge of the pupil.
    c.circle(c.px(-r * 0.35), c.py(r * 0.35), r * 0.22);
    c.fill({1, 1, 1, 0.95});
}

// The lid over an eye: close 0 shows the open eye (only its lash line), 1 the closed eye.
// eye=W,H is the eye white's size and at=X,Y its centre relative to this picture's centre.
void paint_lid(Canvas& c, const PictureEntry& s) {
    const double close = std::clamp(s.number("close", 0), 0.0, 1.0);
    const Rgba skin = s.colour("skin", kSkin);
    const Rgba lash = s.colour("lash", {0.15, 0.1, 0.1, 1});
    const auto [ew, eh] = s.point("eye", {c.w() - 6, c.h() - 6});
    const auto [ax, ay] = s.point("at", {0, 0});
    const double cx = c.px(ax), cy = c.py(ay);
    // 1.5 pixels larger than the white on every side, so that a closed lid also hides the white's
    // outline.
    const double a = ew / 2 + 1.5, b = eh / 2 + 1.5;
    cairo_t* cr = c.cr();
    const double top = cy - b * 1.0, bottom = cy + b * 0.95;
    // Moves evenly from top to bottom: with b 20 and close 0.5 it lies at cy - 20 + 39 * 0.5, half
    // a pixel above the centre.
    const double edge = top + (bottom - top) * close;  // the lid's lower edge
    if (close > 0) {
        cairo_save(cr);
        almond_path(c, cx, cy, a, b);
        // Confines the plain rectangle and the rim to the almond; without it, skin would cover the
        // picture from its top edge down.
        cairo_clip(cr);
        c.rect(0, 0, c.w(), edge);
        c.fill(skin);
        // the lid's rim is curved: more lid in the middle than at the corners
        c.ellipse(cx, edge, a, b * 0.35 * (1 - std::abs(close - 0.5)));
        c.fill(skin);
        cairo_restore(cr);
    }
    // lash line along the lid edge (along the upper outline while the eye is open)
    cairo_new_path(cr);
    // Positive bends the line upwards, negative downwards: 1.25 b when open, -0.45 b when closed,
    // changing sign at a close of about 0.74.
    const double bow = (1 - close) * b * 1.25 - close * b * 0.45;
    cairo_move_to(cr, cx - a, cy + (edge - cy) * 0.25);
    cairo_curve_to(cr, cx - a * 0.5, edge - bow, cx + a * 0.5, edge - bow, cx + a, cy + (edge - cy) * 0.25);
    c.stroke(lash, close > 0.95 ? 2.5 : 2);
    cairo_new_path(cr);
    if (close > 0.95) {  // lashes hanging from the closed lid
        for (int i = -2; i <= 2; ++i)
            c.line(cx + i * a * 0.32, edge + b * 0.3, cx + i * a * 0.36, edge + b * 0.6, lash, 1.4);
    }
}

void paint_nose(Canvas& c, const PictureEntry& s) {
    const Rgba shade = darker(s.colour("skin", kSkin), 0.28);
    const int variant = static_cast<int>(s.number("variant", 1));
    const double w = c.w(), h = c.h();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Only variant 4 differs, with its bridge starting left of the middle; other numbers share one
    // nose.
    cairo_move_to(cr, c.px(variant == 4 ? -w * 0.05 : w * 0.05), c.py(h * 0.4));
    cairo_curve_to(cr, c.px(w * 0.2), c.py(0), c.px(w * 0.32), c.py(-h * 0.2), c.px(w * 0.1), c.py(-h * 0.3));
    c.stroke(shade, 1.8);
    cairo_new_path(cr);
    c.ellipse(c.px(-w * 0.18), c.py(-h * 0.3), w * 0.1, h * 0.07);
    c.fill(shade);
    c.ellipse(c.px(w * 0.18), c.py(-h * 0.3), w * 0.1, h * 0.07);
    c.fill(shade);
}

// smile -1 (frown) .. 1 (broad smile); open 0 (closed) .. 1 (wide open).
void paint_mouth(Canvas& c, const PictureEntry& s) {
    const double smile = std::clamp(s.number("smile", 0), -1.0, 1.0);
    const double open = std::clamp(s.number("open", 0), 0.0, 1.0);
    const Rgba lip = s.colour("fill", {0.85, 0.35, 0.4, 1});
    // A neutral mouth is narrower than a smile or a frown: at width 100 the half-width is 39 for
    // smile 0 and 47 for smile 1 or -1.
    const double a = c.w() / 2 - 3 - (1 - std::abs(smile)) * c.w() * 0.08;
    const double hh = c.h() / 2 - 2;
    // Smiling makes this negative, which lifts the corners; a full smile raises them by 0.55 hh
    // and a full frown lowers them as much.
    const double corner = -smile * hh * 0.55;  // y offset of the corners (y down)
    const double gap = open * hh * 0.9;
    cairo_t* cr = c.cr();
    const double cx = c.px(0), cy = c.py(0);
    // mouth opening
    if (open > 0.05) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - a, cy + corner);
        cairo_curve_to(cr, cx - a * 0.4, cy - gap * 0.6, cx + a * 0.4, cy - gap * 0.6, cx + a, cy + corner);
        cairo_curve_to(cr, cx + a * 0.4, cy + gap * 1.2 + smile * hh * 0.3, cx - a * 0.4,
                       cy + gap * 1.2 + smile * hh * 0.3, cx - a, cy + corner);
        cairo_close_path(cr);
        c.fill({0.35, 0.05, 0.1, 1});
        if (smile > 0.4) {
            cairo_save(cr);
            // The teeth are a plain rectangle cut to the opening. Save and restore keep the clip
            // away from the lips, which extend beyond it.
            cairo_clip_preserve(cr);
            c.rect(cx - a, cy - gap, 2 * a, gap * 0.7 + 1);
            c.fill({1, 1, 1, 1});
            cairo_restore(cr);
        }
        cairo_new_path(cr);
    }
    // upper lip
    cairo_new_path(cr);
    cairo_move_to(cr, cx - a, cy + corner);
    // The middle ends at 0.3 hh while the control points on either side are at 0.5 and 0.55, which
    // makes the dip in the upper lip.
    cairo_curve_to(cr, cx - a * 0.5, cy - gap * 0.6 - hh * 0.55, cx - a * 0.15, cy - gap * 0.6 - hh * 0.5, cx,
                   cy - gap * 0.6 - hh * 0.3);
    cairo_curve_to(cr, cx + a * 0.15, cy - gap * 0.6 - hh * 0.5, cx + a * 0.5, cy - gap * 0.6 - hh * 0.55, cx + a,
                   cy + corner);
    // The extra pixel, like the one taken off the lower lip's top edge, makes the lips overlap the
    // opening, so no seam shows between them.
    cairo_curve_to(cr, cx + a * 0.4, cy - gap * 0.6 + 1, cx - a * 0.4, cy - gap * 0.6 + 1, cx - a, cy + corner);
    cairo_close_path(cr);
    c.fill_stroke(lip, darker(lip, 0.35), 1.2);
    // lower lip
    cairo_new_path(cr);
    cairo_move_to(cr, cx - a, cy + corner);
    cairo_curve_to(cr, cx - a * 0.4, cy + gap * 1.2 + smile * hh * 0.3 - 1, cx + a * 0.4,
                   cy + gap * 1.2 + smile * hh * 0.3 - 1, cx + a, cy + corner);
    cairo_curve_to(cr, cx + a * 0.45, cy + gap * 1.2 + hh * 0.75, cx - a * 0.45, cy + gap * 1.2 + hh * 0.75, cx - a,
                   cy + corner);
    cairo_close_path(cr);
    c.fill_stroke(lighter(lip, 0.08), darker(lip, 0.35), 1.2);
    cairo_new_path(cr);
}

// lift moves the brow up in pixels; tilt raises its inner end (degrees); side -1 left, 1 right.
void paint_brow(Canvas& c, const PictureEntry& s) {
    const Rgba colour = s.colour("fill", {0.3, 0.2, 0.12, 1});
    const double side = s.number("side", -1);
    const double lift = s.number("lift", 0);
    const double tilt = s.number("tilt", 0) * M_PI / 180;
    const double a = c.w() / 2 - 3;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moving to the brow's centre first makes the tilt turn it in place, even when it is lifted.
    cairo_translate(cr, c.px(0), c.py(lift));
    // A tilt of 10 turns the left brow by -0.17 radians, anticlockwise, which raises its right
    // end; the right brow turns the other way and raises its left end.
    cairo_rotate(cr, side * tilt);  // inner end is towards the nose: right for the left brow
    cairo_new_path(cr);
    cairo_move_to(cr, -a, c.h() * 0.1);
    cairo_curve_to(cr, -a * 0.4, -c.h() * 0.3, a * 0.4, -c.h() * 0.3, a, c.h() * 0.05);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cr, s.number("thickness", c.h() * 0.28));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Both eyes of the title's mother or baby on a patch of skin that hides the eyes drawn below.
void paint_eyes_pair(Canvas& c, const PictureEntry& s) {
    // The patch fills the whole canvas. close is clamped here because eye_pair multiplies by 1 -
    // close, and a value above 1 or below 0 would distort the eyes.
    eye_pair(c, c.px(0), c.py(0), c.w(), c.h(), s.number("gap", c.w() * 0.5),
             std::clamp(s.number("close", 0), 0.0, 1.0), s.colour("skin", kSkin),
             s.colour("iris", {0.35, 0.22, 0.1, 1}));
}

constexpr Shape kShapes[] = {
    {"face", paint_face},       {"ear", paint_ear},   {"eye_white", paint_eye_white},
    {"eyeball", paint_eyeball}, {"lid", paint_lid},   {"nose", paint_nose},
    {"mouth", paint_mouth},     {"brow", paint_brow}, {"eyes_pair", paint_eyes_pair},
};

}  // namespace

std::span<const Shape> face_shapes() { return kShapes; }

}  // namespace pictures
