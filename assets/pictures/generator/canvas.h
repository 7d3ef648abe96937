#pragma once

// A cairo surface of one picture and the drawing helpers every painter uses. Coordinates are
// pixels from the top-left corner, y downwards; px/py convert offsets from the picture's centre
// with y upwards, which is how the game places sprites (anchor at the centre).

#include <cairo.h>

#include <string>
#include <vector>

#include "manifest.h"

namespace pictures {

class Canvas {
public:
    Canvas(int width, int height, cairo_font_face_t* font);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    double w() const { return width_; }
    double h() const { return height_; }
    double px(double dx) const { return width_ / 2.0 + dx; }
    double py(double dy) const { return height_ / 2.0 - dy; }

    // Paths (they start a new path).
    void ellipse(double cx, double cy, double rx, double ry);
    void round_rect(double x, double y, double w, double h, double r);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void rect(double x, double y, double w, double h);

    // Painting of the current path; fill keeps the path so a stroke can follow.
    void fill(Rgba colour);
    void stroke(Rgba colour, double width);
    void fill_stroke(Rgba fill_colour, Rgba line_colour, double width);
    void fill_vertical_gradient(double top, double bottom, Rgba top_colour, Rgba bottom_colour);
    void fill_radial(double cx, double cy, double r, Rgba inner, Rgba outer);

    void line(double x0, double y0, double x1, double y1, Rgba colour, double width);

    // Centred text, shrunk to fit max_width and to lie whole inside the picture (whatever
    // transformation is in force); an outline of `outline_width` pixels keeps it readable on any
    // background. A centre outside the picture is an error.
    void label(const std::string& text, double cx, double cy, double size, double max_width, Rgba colour,
               Rgba outline = {1, 1, 1, 1}, double outline_width = 0);

    // Where the labels drawn so far lie, outline included, in the picture's pixels.
    struct Box {
        double x0, y0, x1, y1;
    };
    const std::vector<Box>& label_boxes() const { return label_boxes_; }

private:
    Box text_box(const std::string& text, double cx, double cy, double outline_width) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    cairo_font_face_t* font_;
    std::vector<Box> label_boxes_;
};

Rgba mix(Rgba a, Rgba b, double t);
Rgba darker(Rgba c, double amount);
Rgba lighter(Rgba c, double amount);
Rgba alpha(Rgba c, double a);

inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};
inline constexpr Rgba kInk{0.16, 0.14, 0.18, 1};

}  // namespace pictures
