/*
 * Draws vector shapes and shaped text into one in-memory cairo ARGB image. The path methods
 * replace the context's current path, and the painting methods colour that path and leave it in
 * place, so several can be applied in turn. A line or a non-empty label builds its own path and
 * leaves none behind. Everything goes through one cairo context, so a transformation set on it
 * applies to all later drawing. Labels take their glyphs from HarfBuzz, and their final boxes are
 * collected in device pixels.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <hb.h>

namespace pictures {
namespace {

// The text's glyphs at `size` pixels, laid out left to right in visual order from the origin on
// the baseline.
std::vector<cairo_glyph_t> shape(const std::string& text, const Font& font, const std::string& language, double size) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), int(text.size()), 0, int(text.size()));
    // The language has to be set before the guess below, which fills in only the properties still
    // unset.
    if (!language.empty()) hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    // HarfBuzz answers in font units: at size 50 with 1000 units per em, k is 0.05 and an advance
    // of 600 moves the pen 30 pixels.
    const double k = size / font.units_per_em();
    std::vector<cairo_glyph_t> glyphs;
    double x = 0, y = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index of this font, not a character. HarfBuzz's y
        // grows upwards and cairo's downwards, hence the minus signs on y.
        glyphs.push_back({info[i].codepoint, x + position[i].x_offset * k, y - position[i].y_offset * k});
        x += position[i].x_advance * k;
        y -= position[i].y_advance * k;
    }
    // The info and position arrays belong to the buffer, so it can go only after the loop has read
    // them.
    hb_buffer_destroy(buffer);
    return glyphs;
}

}  // namespace

Canvas::Canvas(int width, int height, const FontSet& fonts)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      fonts_(fonts) {
    // cairo reports failure through a status on the returned surface, not through a null pointer.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create surface");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero radius would make the matrix singular and put the whole context into an error state,
    // so radii stop at a thousandth of a pixel.
    cairo_scale(cr_, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Points enter the path already transformed, so the ellipse keeps its shape here, while a
    // later stroke gets an even width instead of one stretched by rx and ry.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::rect(double x, double y, double w, double h) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
}

void Canvas::round_rect(double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side: a 40 x 20 box asked for 15 gets 10 and ends in
    // half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr_);
    // Four quarter circles, clockwise from the top right; cairo_arc itself draws the straight edge
    // from the end of one to the start of the next.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::fill(Rgba c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill_preserve(cr_);
}

void Canvas::stroke(Rgba c, double width) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, width);
    cairo_stroke_preserve(cr_);
}

void Canvas::fill_stroke(Rgba fill_colour, Rgba line_colour, double width) {
    fill(fill_colour);
    // The stroke is centred on the path, so its inner half covers the edge of the fill and must
    // come second.
    stroke(line_colour, width);
}

void Canvas::fill_vertical_gradient(double top, double bottom, Rgba a, Rgba b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(p);
}

void Canvas::fill_radial(double cx, double cy, double r, Rgba inner, Rgba outer) {
    // Both circles share a centre and the first has radius 0, so the blend runs from the middle to
    // r; beyond r the outer colour continues.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::line(double x0, double y0, double x1, double y1, Rgba c, double width) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    stroke(c, width);
    cairo_new_path(cr_);
}

// The shaped text's ink drawn at `scale`, centred on (cx, cy), grown by the outline: the bounding
// box of its four corners in device space.
Canvas::Box Canvas::text_box(const cairo_text_extents_t& ext, double scale, double cx, double cy,
                             double outline_width) const {
    // Only the ink is scaled, not the outline: width 100 at scale 0.5 with an outline of 3 gives a
    // half width of 28.
    const double hw = ext.width * scale / 2 + outline_width, hh = ext.height * scale / 2 + outline_width;
    Box box{1e300, 1e300, -1e300, -1e300};
    for (double dx : {-hw, hw}) {
        for (double dy : {-hh, hh}) {
            double x = cx + dx, y = cy + dy;
            cairo_user_to_device(cr_, &x, &y);
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    }
    return box;
}

void Canvas::label(const std::string& text, double cx, double cy, double size, double max_width, Rgba colour,
                   Rgba outline, double outline_width, const std::string& language) {
    if (text.empty()) return;
    // Glyph indices mean something only in the font that produced them, so shaping, measuring and
    // drawing all use this one Font at the same size.
    const Font& font = fonts_.for_language(language);
    const std::vector<cairo_glyph_t> glyphs = shape(text, font, language, size);
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_set_font_face(cr_, font.cairo_face());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr_, glyphs.data(), int(glyphs.size()), &ext);
    // max_width limits the ink without the outline: ink 100 wide with a limit of 80 starts at
    // scale 0.8.
    double scale = ext.width > max_width && ext.width > 0 ? max_width / ext.width : 1.0;
    double centre_x = cx, centre_y = cy;
    cairo_user_to_device(cr_, &centre_x, &centre_y);
    // A centre strictly inside keeps the four distances used as numerators below positive.
    if (centre_x <= 0 || centre_x >= width_ || centre_y <= 0 || centre_y >= height_) {
        cairo_restore(cr_);
        throw std::runtime_error("the label \"" + text + "\" is centred outside its picture");
    }
    // Shrunk about its centre until the whole label, outline and all, is inside the picture;
    // the outline keeps its width, so a few rounds close in on the fit.
    for (int round = 0; round < 8; ++round) {
        const Box box = text_box(ext, scale, cx, cy, outline_width);
        // Room is the smallest ratio of available to needed distance. With 20 pixels to the edge,
        // ink reaching 20 and an outline of 5, it is 0.8; the scale drops by 0.784, the reach
        // becomes 20.68, and a second round brings it under 20.
        const double room = std::min({centre_x / (centre_x - box.x0), (width_ - centre_x) / (box.x1 - centre_x),
                                      centre_y / (centre_y - box.y0), (height_ - centre_y) / (box.y1 - centre_y)});
        if (room >= 1) break;
        scale *= room * 0.98;
    }
    label_boxes_.push_back(text_box(ext, scale, cx, cy, outline_width));
    // Shrunk about the origin, the glyphs land centred on (cx, cy).
    cairo_translate(cr_, cx - (ext.x_bearing + ext.width / 2) * scale, cy - (ext.y_bearing + ext.height / 2) * scale);
    // Scaling after the translation leaves the shift in the caller's units. With bearing 2, width
    // 100, scale 0.5 and cx 60 the shift is 34, and the ink's middle at 52 lands on 34 + 26 = 60.
    cairo_scale(cr_, scale, scale);
    cairo_glyph_path(cr_, glyphs.data(), int(glyphs.size()));
    // The path is not part of the saved state, so it survives the restore, and the outline is then
    // stroked without the label's shrinking.
    cairo_restore(cr_);
    cairo_save(cr_);
    if (outline_width > 0) {
        cairo_set_source_rgba(cr_, outline.r, outline.g, outline.b, outline.a);
        // Half of the stroke falls inside the glyphs and is covered by the fill that follows, so
        // the width is doubled to leave outline_width showing.
        cairo_set_line_width(cr_, outline_width * 2);
        cairo_stroke_preserve(cr_);
    }
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// Blends all four channels linearly: t = 0 gives a and t = 1 gives b. t is not clamped, so values
// outside that range extrapolate.
Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba darker(Rgba c, double amount) { return mix(c, {0, 0, 0, c.a}, amount); }
Rgba lighter(Rgba c, double amount) { return mix(c, {1, 1, 1, c.a}, amount); }
Rgba alpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

}  // namespace pictures
