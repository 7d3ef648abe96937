/*
 * Strokes cables and turns a shape's name into its painter, looked up in one table gathered from
 * the shape groups.
 */
#include "painters.h"

#include <map>

namespace pictures {

void cable(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
           Rgba colour, double width) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    // The wide dark stroke goes first so that it shows as an edge: width 10 lies on 13, leaving
    // 1.5 each side.
    c.stroke(darker(colour, 0.4), width + 3);
    c.stroke(colour, width);
    cairo_new_path(cr);
}

Painter find_painter(const std::string& shape) {
    // Built on the first call; emplace keeps the earlier group's painter if a name repeats.
    static const std::map<std::string, Painter> all = [] {
        std::map<std::string, Painter> m;
        for (auto group :
             {scenery_shapes(), interface_shapes(), checkup_shapes(), zoom_shapes(), examination_shapes(),
              delivery_shapes(), care_shapes(), face_shapes(), mother_shapes(), baby_shapes(), effect_shapes()})
            for (const Shape& s : group) m.emplace(s.name, s.paint);
        return m;
    }();
    const auto found = all.find(shape);
    return found == all.end() ? nullptr : found->second;
}

}  // namespace pictures
