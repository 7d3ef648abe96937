/*
 * Works out where pictures lie on the screen and turns that into test expectations. A picture name
 * leads to a size read from the image file and remembered, the size to a scaled and turned
 * axis-aligned box, and the box is tested against a target, another icon or the screen. Arrival
 * checks search a grid of finger points for one that works, while release and icon checks look at
 * one fixed position.
 */
#include "pack_geometry.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cctype>
#include <cmath>
#include <map>

namespace pack_test {

PictureSize picture_size(const std::string& name) {
    static std::map<std::string, PictureSize> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const std::string path = std::string(MATERNITY_PACK_DIR) + "/" + name;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(path.c_str(), &w, &h, &channels)) {
        ADD_FAILURE() << "cannot read the size of \"" << name << "\" in " << MATERNITY_PACK_DIR;
        w = h = 0;
    }
    // An unreadable picture is remembered as 0 x 0 too, so its failure is recorded on the first
    // call and later calls return the empty size silently.
    return known[name] = PictureSize{w, h};
}

Box sprite_box(const std::string& picture, Point centre, double scale_x, double scale_y, double rotation_degrees) {
    return box_of(picture_size(picture), centre, scale_x, scale_y, rotation_degrees);
}

Box box_of(PictureSize size, Point centre, double scale_x, double scale_y, double rotation_degrees) {
    // Absolute scales keep left <= right and bottom <= top for mirrored sprites.
    const double w = size.width * std::abs(scale_x), h = size.height * std::abs(scale_y);
    const double a = rotation_degrees * M_PI / 180;
    // Each half extent adds what both sides project onto that axis: 100 x 50 turned by 90 degrees
    // gives half_w 25 and half_h 50.
    const double half_w = (w * std::abs(std::cos(a)) + h * std::abs(std::sin(a))) / 2;
    const double half_h = (w * std::abs(std::sin(a)) + h * std::abs(std::cos(a))) / 2;
    return {centre.x - half_w, centre.y - half_h, centre.x + half_w, centre.y + half_h};
}

Placement follow(Point offset) {
    return [offset](Point finger) -> std::optional<Point> { return finger + offset; };
}

std::optional<Point> find_finger(const std::function<bool(Point)>& works, double step) {
    // Rows are tried from the bottom up and the first hit wins. A step of 2 divides 768 and 1024,
    // so the far edges are tried as well; the step must be above 0 or the loops never end.
    for (double y = kScreen.bottom; y <= kScreen.top; y += step)
        for (double x = kScreen.left; x <= kScreen.right; x += step)
            if (works({x, y})) return Point{x, y};
    return std::nullopt;
}

std::optional<Point> arrival_finger(const std::string& picture, double scale, const Placement& place,
                                    const Box& target) {
    const PictureSize size = picture_size(picture);
    return find_finger([&](Point finger) {
        const std::optional<Point> at = place(finger);
        return at && box_of(size, *at, scale, scale).meets(target);
    });
}

void expect_arrival(const Arrival& row) {
    EXPECT_TRUE(arrival_finger(row.picture, row.scale, row.place, row.target))
        << "no finger point on the screen brings \"" << row.picture << "\" onto the " << row.tool << "'s target ("
        << row.target.left << ", " << row.target.bottom << ")";
}

void expect_release(const Release& row) {
    const Box box = sprite_box(row.picture, row.working, row.scale, row.scale);
    EXPECT_TRUE(box.meets(row.target)) << "\"" << row.picture << "\" at (" << row.working.x << ", " << row.working.y
                                       << ") spans x " << box.left << ".." << box.right << ", y " << box.bottom << ".."
                                       << box.top << ": it misses (" << row.target.left << ", " << row.target.bottom
                                       << ")";
}

void expect_apart(const std::vector<Icon>& icons) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Box a = sprite_box(icons[i].picture, icons[i].home, icons[i].scale, icons[i].scale);
        // A box of no size can still meet or contain a point, so emptiness needs its own check.
        EXPECT_FALSE(a.empty()) << icons[i].tool;
        EXPECT_TRUE(a.contains(icons[i].home) && kScreen.contains(icons[i].home)) << icons[i].tool;
        // Starting at i + 1 takes each pair once; boxes that only share an edge count as
        // overlapping.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            const Box b = sprite_box(icons[j].picture, icons[j].home, icons[j].scale, icons[j].scale);
            EXPECT_FALSE(a.meets(b)) << icons[i].tool << " and " << icons[j].tool << " overlap";
        }
    }
}

void PrintTo(const Arrival& row, std::ostream* out) { *out << row.tool; }
void PrintTo(const Release& row, std::ostream* out) { *out << row.tool; }

std::string test_name(std::string_view text) {
    std::string name;
    for (char ch : text) {
        // std::isalnum is undefined for negative char values, hence the cast. A run of other
        // characters becomes one underscore, and none is put at the start.
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace pack_test
