// The mothers' own pictures: hair, body and the title picture of a mother with her baby.

#include <algorithm>
#include <cmath>
#include <string>

#include "face_parts.h"
#include "painters.h"

namespace pictures {
namespace {

constexpr Rgba kSkin{0.96, 0.80, 0.68, 1};

void fill_hair(Canvas& c, Rgba colour) { c.fill_stroke(colour, darker(colour, 0.35), 2); }

// Hair lies over the face parts, so it frames the face and leaves it free below the fringe.
// face=X,Y is the face centre relative to this picture's centre (y up); face_size=RX,RY its radii.
// style: long, pixie, curly or bun.
void paint_hair(Canvas& c, const PictureEntry& s) {
    const Rgba colour = s.colour("fill", {0.35, 0.2, 0.1, 1});
    const auto [fx, fy] = s.point("face", {0, 0});
    const auto [rx, ry] = s.point("face_size", {73, 97});
    const std::string style = s.text("style", "long");
    const double cx = c.px(fx), cy = c.py(fy);
    const double fringe = cy - ry * 0.42;
    cairo_t* cr = c.cr();

    const double crown_rx = rx * (style == "curly" ? 1.35 : style == "bun" ? 1.12 : 1.25);
    // side locks first, so the crown's outline covers where they join it
    if (style == "long") {
        // wavy locks from the crown over the shoulders, widening towards their ends
        for (double side : {-1.0, 1.0}) {
            const double inner = cx + side * rx * 0.8, bottom = c.h() - 6;
            cairo_new_path(cr);
            cairo_move_to(cr, inner, fringe);
            cairo_curve_to(cr, cx + side * (crown_rx + 4), cy - ry * 0.1, cx + side * (crown_rx - 6), cy + ry * 0.7,
                           cx + side * (crown_rx + 36), bottom - 20);
            cairo_curve_to(cr, cx + side * (crown_rx + 30), bottom, cx + side * (crown_rx + 4), bottom + 4,
                           cx + side * (crown_rx - 14), bottom - 10);
            cairo_curve_to(cr, cx + side * (crown_rx - 4), cy + ry * 0.7, cx + side * (rx + 6), cy, inner - side * 20,
                           fringe);
            cairo_close_path(cr);
            fill_hair(c, colour);
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * (crown_rx - 2), cy);
            cairo_curve_to(cr, cx + side * (crown_rx - 10), cy + ry * 0.6, cx + side * (crown_rx + 10), cy + ry * 1.0,
                           cx + side * (crown_rx + 8), bottom - 16);
            c.stroke(darker(colour, 0.25), 2);
            cairo_new_path(cr);
        }
    } else if (style == "pixie") {
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * rx * 0.75, fringe - 6);
            cairo_curve_to(cr, cx + side * (rx + 14), fringe, cx + side * (rx + 10), cy + ry * 0.05,
                           cx + side * (rx - 2), cy + ry * 0.12);
            cairo_line_to(cr, cx + side * (rx - 12), cy - ry * 0.05);
            cairo_close_path(cr);
            fill_hair(c, colour);
        }
    } else if (style == "curly") {
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 4; ++i) {
                c.circle(cx + side * (rx + 2 + (i % 2) * 10), cy - ry * 0.45 + i * ry * 0.32, 24);
                fill_hair(c, colour);
            }
    }

    // crown, cut off straight at the fringe
    cairo_save(cr);
    c.rect(0, 0, c.w(), fringe);
    cairo_clip(cr);
    c.ellipse(cx, cy - ry * 0.12, crown_rx, ry * 1.08);
    fill_hair(c, colour);
    cairo_restore(cr);
    cairo_new_path(cr);
    // fringe: scallops hanging a little below the cut
    const int scallops = style == "curly" ? 7 : 5;
    for (int i = 0; i < scallops; ++i) {
        const double t = (i + 0.5) / scallops;
        const double x = cx - rx * 0.92 + t * rx * 1.84;
        if (style == "curly") {
            c.circle(x, fringe - 2, rx * 0.2);
        } else {
            c.ellipse(x, fringe - 4, rx * 0.22, 12);
        }
        c.fill(colour);
        cairo_new_path(cr);
    }
    if (style == "curly") {
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI * (1.05 + i * 0.15);
            c.circle(cx + std::cos(a) * crown_rx * 0.92, cy - ry * 0.15 + std::sin(a) * ry * 0.98, 27);
            fill_hair(c, colour);
        }
    }
    if (style == "bun") {
        c.circle(cx, cy - ry * 1.12 - 30, 36);
        fill_hair(c, colour);
        c.ellipse(cx, cy - ry * 1.12 + 2, 30, 8);
        c.fill(s.colour("band", {0.9, 0.3, 0.5, 1}));
    }
    // a shine on the crown
    c.ellipse(cx - rx * 0.35, cy - ry * 0.8, rx * 0.3, ry * 0.08);
    c.fill(alpha(lighter(colour, 0.5), 0.5));
}

// Torso in a gown with the big belly of late pregnancy and both arms. The belly centre is 88
// points below the picture's centre and its radius 132; the arms pass 158 points left and 178
// points right of the centre, where the arm treatments go.
void paint_mom_body(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kSkin);
    const Rgba gown = s.colour("fill", {0.95, 0.6, 0.7, 1});
    const Rgba line = darker(gown, 0.35);
    cairo_t* cr = c.cr();
    // neck
    c.round_rect(c.px(-28), c.py(230), 56, 120, 20);
    c.fill_stroke(skin, darker(skin, 0.3), 2);
    // arms: upper arm, elbow and forearm as one thick stroke, outlined
    for (double side : {-1.0, 1.0}) {
        const double elbow_x = side < 0 ? -160 : 176;
        cairo_new_path(cr);
        cairo_move_to(cr, c.px(side * 128), c.py(118));
        cairo_curve_to(cr, c.px(elbow_x + side * 6), c.py(80), c.px(elbow_x + side * 4), c.py(0), c.px(elbow_x),
                       c.py(-40));
        cairo_curve_to(cr, c.px(elbow_x - side * 4), c.py(-100), c.px(side * 150), c.py(-150), c.px(side * 120),
                       c.py(-168));
        cairo_set_source_rgba(cr, darker(skin, 0.3).r, darker(skin, 0.3).g, darker(skin, 0.3).b, 1);
        cairo_set_line_width(cr, 44);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
        cairo_set_line_width(cr, 40);
        cairo_stroke(cr);
        c.ellipse(c.px(side * 116), c.py(-172), 22, 16);  // hand
        c.fill_stroke(skin, darker(skin, 0.3), 2);
    }
    // gown: shoulders to hips
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-40), c.py(178));
    cairo_curve_to(cr, c.px(-120), c.py(172), c.px(-150), c.py(140), c.px(-148), c.py(90));
    cairo_line_to(cr, c.px(-150), c.py(-190));
    cairo_curve_to(cr, c.px(-120), c.py(-228), c.px(120), c.py(-228), c.px(150), c.py(-190));
    cairo_line_to(cr, c.px(148), c.py(90));
    cairo_curve_to(cr, c.px(150), c.py(140), c.px(120), c.py(172), c.px(40), c.py(178));
    cairo_curve_to(cr, c.px(20), c.py(150), c.px(-20), c.py(150), c.px(-40), c.py(178));
    cairo_close_path(cr);
    c.fill_stroke(gown, line, 3);
    // short sleeves
    for (double side : {-1.0, 1.0}) {
        c.ellipse(c.px(side * 134), c.py(104), 26, 30);
        c.fill_stroke(darker(gown, 0.08), line, 2.5);
    }
    // the belly
    c.circle(c.px(0), c.py(-88), 132);
    c.fill_radial(c.px(-40), c.py(-40), 170, lighter(gown, 0.3), darker(gown, 0.05));
    c.stroke(line, 3);
    const Rgba dots = s.colour("dots", alpha(kWhite, 0.55));
    for (int i = 0; i < 9; ++i) {
        const double a = i * 0.7, r = 30 + (i * 37) % 90;
        c.circle(c.px(std::cos(a) * r), c.py(-88 + std::sin(a) * r), 6);
        c.fill(dots);
    }
    c.ellipse(c.px(-50), c.py(-20), 34, 18);
    c.fill(alpha(kWhite, 0.35));
}

// The title's mother holding her baby. The mother's eyes are 30 points left of and 189 points
// above the picture's centre, the baby's eyes 65 right and 35 up: the title lays its blinking
// eye pictures exactly there.
void paint_family(Canvas& c, const PictureEntry& s) {
    const Rgba skin = s.colour("skin", kSkin);
    const Rgba baby_skin = s.colour("baby_skin", {1, 0.86, 0.78, 1});
    const Rgba dress = s.colour("fill", {0.95, 0.55, 0.68, 1});
    const Rgba hair = s.colour("hair", {0.4, 0.22, 0.1, 1});
    const Rgba wrap = s.colour("wrap", {0.6, 0.8, 0.98, 1});
    cairo_t* cr = c.cr();
    // long hair behind the head
    c.ellipse(c.px(-30), c.py(140), 74, 108);
    c.fill_stroke(hair, darker(hair, 0.35), 2);
    // dress
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-70), c.py(110));
    cairo_curve_to(cr, c.px(-150), c.py(90), c.px(-160), c.py(-120), c.px(-150), c.py(-236));
    cairo_line_to(cr, c.px(120), c.py(-236));
    cairo_curve_to(cr, c.px(130), c.py(-100), c.px(80), c.py(90), c.px(10), c.py(110));
    cairo_close_path(cr);
    c.fill_stroke(dress, darker(dress, 0.35), 3);
    // neck and head, the hair framing the forehead
    c.round_rect(c.px(-46), c.py(128), 32, 34, 12);
    c.fill_stroke(skin, darker(skin, 0.3), 2);
    c.ellipse(c.px(-30), c.py(172), 50, 58);
    c.fill_stroke(skin, darker(skin, 0.3), 2);
    cairo_save(cr);
    c.rect(0, 0, c.w(), c.py(204));
    cairo_clip(cr);
    c.ellipse(c.px(-30), c.py(180), 56, 62);
    c.fill_stroke(hair, darker(hair, 0.35), 2);
    cairo_restore(cr);
    eye_pair(c, c.px(-30), c.py(189), 64, 22, 34, 0, skin, {0.35, 0.22, 0.1, 1});
    cairo_new_path(cr);
    cairo_arc(cr, c.px(-30), c.py(158), 12, 0.2 * M_PI, 0.8 * M_PI);
    c.stroke({0.8, 0.3, 0.35, 1}, 3);
    cairo_new_path(cr);
    // the baby in its wrap, cradled in her arms
    c.ellipse(c.px(40), c.py(-10), 95, 70);
    c.fill_stroke(wrap, darker(wrap, 0.35), 3);
    c.circle(c.px(65), c.py(30), 40);
    c.fill_stroke(baby_skin, darker(baby_skin, 0.3), 2);
    eye_pair(c, c.px(65), c.py(35), 50, 18, 26, 0, baby_skin, {0.3, 0.2, 0.15, 1});
    cairo_new_path(cr);
    cairo_arc(cr, c.px(65), c.py(18), 8, 0.2 * M_PI, 0.8 * M_PI);
    c.stroke({0.8, 0.35, 0.4, 1}, 2.5);
    cairo_new_path(cr);
    // her arm around the wrap
    cairo_new_path(cr);
    cairo_move_to(cr, c.px(-110), c.py(60));
    cairo_curve_to(cr, c.px(-120), c.py(-60), c.px(40), c.py(-90), c.px(110), c.py(-40));
    cairo_set_line_width(cr, 30);
    cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
    cairo_stroke(cr);
}

constexpr Shape kShapes[] = {
    {"hair", paint_hair},
    {"mom_body", paint_mom_body},
    {"family", paint_family},
};

}  // namespace

std::span<const Shape> mother_shapes() { return kShapes; }

}  // namespace pictures
