// The new-born care's tools: taken up in the touch that picks them, dragged onto the baby, and
// the eye drops and cream taps land in their hit areas.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

std::vector<Arrival> arrivals() {
    return {
        {"dropper left eye", "Eye_Deoper_Use_1.png", 1, follow({0, 60}), square({337, 777})},
        {"dropper right eye", "Eye_Deoper_Use_1.png", 1, follow({0, 60}), square({457, 777})},
        {"tissue", "Tissue_Paper_Use.png", 1, follow({0, 50}), square({396, 675})},
        {"tube spot 1", "Tube_Panel.png", 1, follow({0, 70}), square({253, 552})},
        {"tube spot 2", "Tube_Panel.png", 1, follow({0, 70}), square({458, 516})},
        {"tube spot 3", "Tube_Panel.png", 1, follow({0, 70}), square({272, 412})},
        {"tube spot 4", "Tube_Panel.png", 1, follow({0, 70}), square({364, 619})},
        {"thermometer", "Head_Contral_1_Use.png", 1, follow({350, 20}), square({401, 757})},
        {"ice bag", "Head_Contral_2_Use.png", 1, follow({0, 40}), square({401, 757})},
    };
}

class CareArrival : public testing::TestWithParam<Arrival> {};

TEST_P(CareArrival, FingerBringsToolOntoTarget) { expect_arrival(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tools, CareArrival, testing::ValuesIn(arrivals()),
                         [](const auto& info) { return test_name(info.param.tool); });

// The pick-up puts the in-use sprite at the touch point plus an offset; the take that follows in
// the same touch needs the point inside that sprite.
struct Take {
    std::string tool;
    std::string picture;
    Point icon;
    Point offset;
};

void PrintTo(const Take& row, std::ostream* out) { *out << row.tool; }

class CareTake : public testing::TestWithParam<Take> {};

TEST_P(CareTake, PickUpPointLiesInInUseSprite) {
    const Take& t = GetParam();
    EXPECT_TRUE(sprite_box(t.picture, t.icon + t.offset).contains(t.icon));
}

INSTANTIATE_TEST_SUITE_P(Tools, CareTake,
                         testing::Values(Take{"dropper", "Eye_Deoper_Use_1.png", {128, 161}, {0, 60}},
                                         Take{"tissue", "Tissue_Paper_Use.png", {268, 146}, {0, 0}},
                                         Take{"tube", "Tube_Panel.png", {394, 188}, {0, 0}},
                                         Take{"thermometer", "Head_Contral_1_Use.png", {522, 146}, {350, 20}},
                                         Take{"ice bag", "Head_Contral_2_Use.png", {669, 150}, {0, 40}}),
                         [](const auto& info) { return test_name(info.param.tool); });

// After its arrival the dropper sits over the eye and the eye's hit area gets its size: a tap on
// the dropper must land in it. The cream's hit areas are "black.jpeg" at (0.3, 0.25), turned by
// 40 degrees, over the tube shown at the spot.
struct Tap {
    std::string tool;
    std::string area;
    Point area_at;
    double scale_x, scale_y, rotation;
    Point tap;
};

void PrintTo(const Tap& row, std::ostream* out) { *out << row.tool; }

class CareTap : public testing::TestWithParam<Tap> {};

TEST_P(CareTap, TapLandsInHitArea) {
    const Tap& t = GetParam();
    const Box area = sprite_box(t.area, t.area_at, t.scale_x, t.scale_y, t.rotation);
    EXPECT_TRUE(area.contains(t.tap)) << "hit area spans x " << area.left << ".." << area.right << ", y " << area.bottom
                                      << ".." << area.top;
    EXPECT_GE(area.right - area.left, 40) << "too small to tap";
}

INSTANTIATE_TEST_SUITE_P(Taps, CareTap,
                         testing::Values(Tap{"left eye drop", "black.jpeg", {342, 822}, 1, 1, 0, {342, 824}},
                                         Tap{"right eye drop", "black.jpeg", {457, 822}, 1, 1, 0, {457, 824}},
                                         Tap{"cream spot 1", "black.jpeg", {325, 507}, 0.3, 0.25, 40, {329, 503}},
                                         Tap{"cream spot 2", "black.jpeg", {520, 473}, 0.3, 0.25, 40, {524, 470}},
                                         Tap{"cream spot 3", "black.jpeg", {344, 375}, 0.3, 0.25, 40, {348, 369}},
                                         Tap{"cream spot 4", "black.jpeg", {418, 567}, 0.3, 0.25, 40, {420, 566}}),
                         [](const auto& info) { return test_name(info.param.tool); });

// The whole dropper, where the player taps, lies in the eye's hit area; the two eyes' areas are
// apart, so one tap never drops into both.
TEST(CareEyeDrops, DropperLiesInEyeAreaAndEyesAreApart) {
    const Box left = sprite_box("black.jpeg", {342, 822});
    const Box right = sprite_box("black.jpeg", {457, 822});
    const Box dropper = sprite_box("Eye_Deoper_Use_1.png", {342, 824});
    EXPECT_TRUE(left.contains({dropper.left, dropper.bottom}) && left.contains({dropper.right, dropper.top}));
    EXPECT_FALSE(left.meets(right));
}

TEST(CarePanel, IconsDoNotOverlap) {
    expect_apart({
        {"dropper", "Eye_Deoper_Panel.png", 1, {128, 161}},
        {"tissue", "tissue_box.png", 1, {268, 146}},
        {"tube", "Tube_Panel.png", 1, {394, 188}},
        {"thermometer", "Head_Contral_1_Panel.png", 1, {522, 146}},
        {"ice bag", "Head_Contral_2_Panel.png", 1, {669, 150}},
    });
}

}  // namespace
}  // namespace pack_test
