// The zoom views: the glass can reveal every cell and germ with the item inside the magnified
// window, germs can be tapped while revealed, and the texture windows the lens cuts stay inside
// the magnified pictures.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

constexpr Point kMagnifierOffset{-13, 0};
// The blood window: a 260 x 230 texture window shown at 1.5 times, centred on the finger.
constexpr double kWindowWidth = 260 * 1.5, kWindowHeight = 230 * 1.5;

Box magnifier_at(Point finger) {
    static const PictureSize glass = picture_size("Magnifying-Glass.png");
    return box_of(glass, finger + kMagnifierOffset);
}

struct Reveal {
    std::string item;
    std::string picture;
    Point position;
    Box area;
};

void PrintTo(const Reveal& row, std::ostream* out) { *out << row.item; }

std::vector<Reveal> reveals() {
    std::vector<Reveal> rows;
    const Point cells[] = {{384, 512}, {492, 497}, {232, 742}, {239, 449}, {155, 196},
                           {373, 320}, {585, 199}, {168, 664}, {500, 642}};
    const Point cell_areas[] = {{384, 512}, {492, 497}, {232, 742}, {232, 442}, {155, 196},
                                {373, 320}, {585, 199}, {168, 664}, {500, 642}};
    for (int i = 0; i < 9; ++i)
        rows.push_back({"cell " + std::to_string(i + 1), "Bluad_(" + std::to_string(i + 1) + ").png", cells[i],
                        square(cell_areas[i], 50, 50)});
    const Point germs[] = {{257, 700}, {552, 600}, {422, 278}, {163, 391}};
    for (int i = 0; i < 4; ++i)
        rows.push_back({"germ " + std::to_string(i + 1), "Guams_(" + std::to_string(i + 1) + ")..png", germs[i],
                        square(germs[i])});
    return rows;
}

class BloodZoomReveal : public testing::TestWithParam<Reveal> {};

TEST_P(BloodZoomReveal, GlassRevealsItemInsideMagnifiedWindow) {
    const Reveal& r = GetParam();
    const auto finger = find_finger([&](Point f) {
        const Box window{f.x - kWindowWidth / 2, f.y - kWindowHeight / 2, f.x + kWindowWidth / 2,
                         f.y + kWindowHeight / 2};
        return magnifier_at(f).meets(r.area) && window.contains(r.position);
    });
    EXPECT_TRUE(finger) << "the glass cannot reveal " << r.item << " where it can be seen";
}

INSTANTIATE_TEST_SUITE_P(Items, BloodZoomReveal, testing::ValuesIn(reveals()),
                         [](const auto& info) { return test_name(info.param.item); });

// A revealed germ is killed by a touch inside its picture; that touch moves the glass too, which
// must still reveal it. Both frames of its wobble count.
TEST(BloodZoomGerms, TouchOnGermKeepsItRevealed) {
    const Point germs[] = {{257, 700}, {552, 600}, {422, 278}, {163, 391}};
    for (int i = 0; i < 4; ++i) {
        for (const std::string dots : {"..", "."}) {
            const std::string picture = "Guams_(" + std::to_string(i + 1) + ")" + dots + "png";
            const Box germ = sprite_box(picture, germs[i]);
            EXPECT_FALSE(germ.empty()) << picture;
            EXPECT_TRUE(find_finger([&](Point f) {
                return germ.contains(f) && magnifier_at(f).meets(square(germs[i]));
            })) << picture;
        }
    }
}

// The lens cuts the window (x - left, h + 700 - y, 260, 230) from the picture, h being the height
// of the window before (171 from the build's window, then 230), for every finger point (x, y).
// Near the screen's left and top edges the window starts before the picture's left or top edge
// whatever its size; the picture only decides that the far edges stay inside.
struct Lens {
    std::string view;
    std::string picture;
    double left;
};

void PrintTo(const Lens& row, std::ostream* out) { *out << row.view; }

class ZoomLens : public testing::TestWithParam<Lens> {};

TEST_P(ZoomLens, WindowFarEdgesStayInsidePicture) {
    const Lens& l = GetParam();
    const PictureSize size = picture_size(l.picture);
    for (const double previous_height : {171.0, 230.0}) {
        const double right = kScreen.right - l.left + 260;
        const double bottom = previous_height + 700 - kScreen.bottom + 230;
        EXPECT_GE(size.width, right) << "window height before: " << previous_height;
        EXPECT_GE(size.height, bottom) << "window height before: " << previous_height;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ZoomLens,
                         testing::Values(Lens{"blood", "BLOOD _ZoomView-_Background_I_Pad_Size_new.png", 130},
                                         Lens{"baby", "baby_New_zoom2.png", 90}),
                         [](const auto& info) { return test_name(info.param.view); });

}  // namespace
}  // namespace pack_test
