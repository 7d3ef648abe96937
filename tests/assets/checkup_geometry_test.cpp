// The check-up's tools can be dragged onto their targets with the finger on the screen, and still
// cover the release targets from their working positions.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

std::optional<Point> stethoscope(Point f) {
    Point at = f + Point{300, 0};
    if (f.y > 690 || f.x < 95) at = {f.x + 300, 690};
    if (f.x < 95) at = {395, f.y};
    return at;
}

// The probe follows the finger only above y = 300 or left of x = 555.
std::optional<Point> heart_monitor(Point f) {
    std::optional<Point> at;
    if (f.y > 300) at = Point{f.x + 20, 300};
    if (f.x < 555) at = Point{605, f.y};
    return at;
}

std::vector<Arrival> arrivals() {
    return {
        {"stethoscope", "Stethoscope_On_Use.png", 1, stethoscope, square({385, 515})},
        {"injection", "Injection_Use_1.png", 1, follow({-20, 15}), square({240, 476})},
        {"gel tube", "tube_1.png", 1, follow({-20, 30}), square({444, 347})},
        {"scanner", "Baby_Chack_Machin_Use.png", 1, follow({280, -300}), square({375, 435})},
        {"heart monitor", "HartBit_Type_Machin_Use_0.png", 1, heart_monitor, square({385, 300})},
    };
}

std::vector<Release> releases() {
    return {
        {"stethoscope", "Stethoscope_On_Use.png", 1, {710, 515}, square({385, 515})},
        {"injection", "Injection_Use_1.png", 1, {338, 405}, square({240, 476})},
        {"injection filled", "Injection_Use_6.png", 1, {338, 405}, square({240, 476})},
        {"gel tube", "tube_1.png", 1, {444, 347}, square({444, 347})},
        {"heart monitor", "HartBit_Type_Machin_Use_0.png", 1, {585, 300}, square({380, 300})},
    };
}

class CheckupArrival : public testing::TestWithParam<Arrival> {};
class CheckupRelease : public testing::TestWithParam<Release> {};

TEST_P(CheckupArrival, FingerBringsToolOntoTarget) { expect_arrival(GetParam()); }
TEST_P(CheckupRelease, ToolAtWorkingPositionMeetsTarget) { expect_release(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tools, CheckupArrival, testing::ValuesIn(arrivals()),
                         [](const auto& info) { return test_name(info.param.tool); });
INSTANTIATE_TEST_SUITE_P(Tools, CheckupRelease, testing::ValuesIn(releases()),
                         [](const auto& info) { return test_name(info.param.tool); });

TEST(CheckupPanel, IconsDoNotOverlap) {
    expect_apart({
        {"stethoscope", "Stethoscope_On_Panel.png", 1, {135, 155}},
        {"injection", "_Injection_On_Panel.png", 1, {289, 165}},
        {"gel tube", "Tube_On_Panel.png", 1, {410, 165}},
        {"scanner", "Baby_Chack_Machin_On_Panel.png", 1, {525, 100}},
        {"heart monitor", "HartBit_Type_Machin_On_Panel.png", 1, {685, 100}},
    });
}

// The trace shows a 100 x 23 window whose left edge runs from 0 to 227 (and 10 in the
// examination's monitor).
TEST(CheckupHeartTrace, ScrollingWindowStaysInsideTrace) {
    const PictureSize bit = picture_size("Bit.png");
    EXPECT_GE(bit.width, 227 + 100);
    EXPECT_GE(bit.height, 23);
}

}  // namespace
}  // namespace pack_test
