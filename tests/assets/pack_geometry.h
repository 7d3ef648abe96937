#pragma once

// Geometry of sprites made from the pictures of the pack, the way the game tests touches: a
// sprite's box is its picture's size times its scale, centred on its position (bounding box of
// the turned rectangle when it is rotated); rectangle tests include their edges.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pack_test {

struct Point {
    double x = 0, y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
};

struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool meets(const Box& o) const { return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool empty() const { return right <= left || top <= bottom; }
};

inline constexpr Box kScreen{0, 0, 768, 1024};

// A target rectangle given by its lower-left corner.
inline Box square(Point corner, double w = 1, double h = 1) { return {corner.x, corner.y, corner.x + w, corner.y + h}; }

struct PictureSize {
    int width = 0, height = 0;
};

// The real size of a picture of the pack; records a test failure and gives 0 x 0 when it cannot
// be read.
PictureSize picture_size(const std::string& name);

Box box_of(PictureSize size, Point centre, double scale_x = 1, double scale_y = 1, double rotation_degrees = 0);
Box sprite_box(const std::string& picture, Point centre, double scale_x = 1, double scale_y = 1,
               double rotation_degrees = 0);

// Where a dragged sprite is for a finger point; none where the sprite does not follow the finger.
using Placement = std::function<std::optional<Point>(Point finger)>;

// The sprite sits at the finger plus a fixed offset.
Placement follow(Point offset);

// A finger point on the screen (searched on a grid, edges included) for which `works` holds.
std::optional<Point> find_finger(const std::function<bool(Point)>& works, double step = 2);

// A finger point that brings the sprite's box onto the target.
std::optional<Point> arrival_finger(const std::string& picture, double scale, const Placement& place,
                                    const Box& target);

// One drag of a tool: its in-use picture, moved by the finger, must come to cover the target.
struct Arrival {
    std::string tool;
    std::string picture;
    double scale;
    Placement place;
    Box target;
};

// The tool let go at its working position: its box must still meet the target.
struct Release {
    std::string tool;
    std::string picture;
    double scale;
    Point working;
    Box target;
};

// A panel icon (or card) at its home position.
struct Icon {
    std::string tool;
    std::string picture;
    double scale;
    Point home;
};

void expect_arrival(const Arrival& row);
void expect_release(const Release& row);
// A touch anywhere on one icon must not also land on another.
void expect_apart(const std::vector<Icon>& icons);

void PrintTo(const Arrival& row, std::ostream* out);
void PrintTo(const Release& row, std::ostream* out);

// "heart monitor (release)" -> "heart_monitor_release", for test names.
std::string test_name(std::string_view text);

}  // namespace pack_test
