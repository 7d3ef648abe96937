// The examination's instruments reach their target rectangles; the pump bulb can be tapped.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

// The mask follows the finger only while the finger is right of x = 430.
std::optional<Point> mask(Point f) {
    if (f.x > 430) return f + Point{100, -80};
    return std::nullopt;
}

std::vector<Arrival> arrivals() {
    return {
        {"blood pressure meter", "Chack_B.P_Machin_Panel.png", 1, follow({-10, 45}), square({216, 479}, 10, 10)},
        {"ECG", "HartBit_Type_Machin_Use_0.png", 1, follow({200, -10}), square({387, 394})},
        {"thermometer", "Head-Controller_Use.png", 1, follow({350, 20}), square({385, 791})},
        {"saline drip", "Pip_Machin__Use_1.png", 1, follow({50, -20}), square({571, 439})},
        {"oxygen mask", "Mask_Use.png", 1, mask, square({462, 542})},
    };
}

class ExaminationArrival : public testing::TestWithParam<Arrival> {};

TEST_P(ExaminationArrival, FingerBringsToolOntoTarget) { expect_arrival(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tools, ExaminationArrival, testing::ValuesIn(arrivals()),
                         [](const auto& info) { return test_name(info.param.tool); });

TEST(ExaminationPanel, IconsDoNotOverlap) {
    expect_apart({
        {"blood pressure meter", "Chack_B.P_Machin_Panel.png", 1, {128, 161}},
        {"ECG", "HartBit_Type_Machin_On_Panel.png", 0.6, {268, 146}},
        {"thermometer", "Head-Controller_Panel.png", 1, {410, 146}},
        {"saline drip", "Pip_Machin__Panel.png", 0.8, {590, 90}},
        {"oxygen mask", "Mask_Use copy 2.png", 0.7, {705, 120}},
    });
}

// The bulb is the first gauge mark's picture at 2.5 times its size once the cuff is on.
TEST(ExaminationPumpBulb, CanBeTappedForEveryMother) {
    for (const Point at : {Point{611, 289}, Point{619, 319}}) {
        const Box bulb = sprite_box("Red_Point_1.png", at, 2.5, 2.5);
        EXPECT_FALSE(bulb.empty());
        EXPECT_TRUE(kScreen.contains({bulb.left, bulb.bottom}) && kScreen.contains({bulb.right, bulb.top}));
        EXPECT_GE(bulb.right - bulb.left, 30) << "a finger needs room to tap the bulb";
    }
}

// The ECG trace is shown through the window (10, 0, 100, 23); the oxygen flow scrolls through
// (0, y, 100, 100) with y from 0 to 30, after starting at (0, 0, 50, 100).
TEST(ExaminationScrollingTextures, WindowsStayInsidePictures) {
    const PictureSize trace = picture_size("Bit.png");
    EXPECT_GE(trace.width, 10 + 100);
    EXPECT_GE(trace.height, 23);
    const PictureSize flow = picture_size("------.png");
    EXPECT_GE(flow.width, 100);
    EXPECT_GE(flow.height, 30 + 100);
}

}  // namespace
}  // namespace pack_test
