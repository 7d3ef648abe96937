#include "painters.h"

#include <map>

namespace pictures {

void tool_label(Canvas& c, const PictureEntry& s, double cx, double cy, double size, double max_width) {
    c.label(s.text("label"), cx, cy, size, max_width, s.colour("label_colour", kInk),
            s.colour("label_outline", kWhite), size * 0.12);
}

Painter find_painter(const std::string& shape) {
    static const std::map<std::string, Painter> all = [] {
        std::map<std::string, Painter> m;
        for (auto group : {scenery_shapes(), interface_shapes(), checkup_shapes(), zoom_shapes(),
                           examination_shapes(), delivery_shapes(), care_shapes(), face_shapes(), mother_shapes(),
                           baby_shapes(), effect_shapes()})
            for (const Shape& s : group) m.emplace(s.name, s.paint);
        return m;
    }();
    const auto found = all.find(shape);
    return found == all.end() ? nullptr : found->second;
}

}  // namespace pictures
