// The delivery's tools reach the cord and the navel, and the blanket's strokes can be made.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

// The targets are the same four points that releases() uses, so a target that moves has to be
// changed in both tables.
std::vector<Arrival> arrivals() {
    return {
        {"first clip", "use-clip-_1.png", 1, follow({5, 35}), square({389, 519})},
        {"second clip", "use-clip-_2.png", 1, follow({5, 20}), square({600, 385})},
        {"cutter", "Cutter_Use_1.png", 1, follow({5, 35}), square({435, 490})},
        {"bandage", "Bandage_Panel.png", 1, follow({5, 40}), square({396, 516})},
    };
}

// Each tool is put on its target, which is also the point its release is tested against.
std::vector<Release> releases() {
    // The cutter has two rows at one position because its picture differs between them: both the
    // first and the closed one must meet the target.
    return {
        {"first clip", "use-clip-_1.png", 1, {389, 519}, square({389, 519})},
        {"second clip", "use-clip-_2.png", 1, {600, 385}, square({600, 385})},
        {"cutter", "Cutter_Use_1.png", 1, {435, 490}, square({435, 490})},
        {"cutter closed", "Cutter_Use_4.png", 1, {435, 490}, square({435, 490})},
        {"bandage", "Bandage_Panel.png", 1, {396, 516}, square({396, 516})},
    };
}

class DeliveryArrival : public testing::TestWithParam<Arrival> {};
class DeliveryRelease : public testing::TestWithParam<Release> {};

TEST_P(DeliveryArrival, FingerBringsToolOntoTarget) { expect_arrival(GetParam()); }
TEST_P(DeliveryRelease, ToolOnTargetMeetsTarget) { expect_release(GetParam()); }

// GoogleTest needs parameter names that are unique within a suite and made of letters, digits and
// underscores. A row name such as "first clip" holds a space, so it goes through test_name()
// first. Both suites can use the same tool names because each has its own fixture class.
INSTANTIATE_TEST_SUITE_P(Tools, DeliveryArrival, testing::ValuesIn(arrivals()),
                         [](const auto& info) { return test_name(info.param.tool); });
INSTANTIATE_TEST_SUITE_P(Tools, DeliveryRelease, testing::ValuesIn(releases()),
                         [](const auto& info) { return test_name(info.param.tool); });

// A blanket stroke counts while the piece's box meets its check point and the finger is inside
// the same box.
struct Stroke {
    std::string stage;
    std::string picture;
    Point position;
    // The point the piece's box has to reach, which is well away from its position: in stage 1 it
    // lies 213 points to the left and 28 higher.
    Point check;
};

// GoogleTest finds this through the parameter's namespace and prints the stage instead of the raw
// bytes of the struct.
void PrintTo(const Stroke& row, std::ostream* out) { *out << row.stage; }

class BlanketStroke : public testing::TestWithParam<Stroke> {};

TEST_P(BlanketStroke, PieceMeetsCheckPointUnderTheFinger) {
    const Stroke& s = GetParam();
    const Box piece = sprite_box(s.picture, s.position);
    // The piece stays at its listed position here, so its picture alone must be large enough to
    // reach the check point. In stage 3 that point is 317 points below the position (507 to 190).
    EXPECT_TRUE(piece.meets(square(s.check))) << "\"" << s.picture << "\" spans x " << piece.left << ".." << piece.right
                                              << ", y " << piece.bottom << ".." << piece.top;
    // Overlap with the check point is not enough for a stroke: some finger point must also fall
    // inside the same box.
    EXPECT_TRUE(find_finger([&](Point f) { return piece.contains(f); })) << "no finger point inside the piece";
}

INSTANTIATE_TEST_SUITE_P(Stages, BlanketStroke,
                         testing::Values(Stroke{"stage 1", "Blancat_Use_011.png", {383, 532}, {170, 560}},
                                         Stroke{"stage 2", "Blancat_Use_033.png", {452, 515}, {600, 618}},
                                         Stroke{"stage 3", "Blancat_Use_055.png", {402, 507}, {389, 190}}),
                         [](const auto& info) { return test_name(info.param.stage); });

// Both clips use one picture at the same height, 123 points apart (129 to 252), so a box wider
// than that would make them overlap.
TEST(DeliveryPanel, IconsDoNotOverlap) {
    expect_apart({
        {"first clip", "thum-clip.png", 1, {129, 203}},
        {"second clip", "thum-clip.png", 1, {252, 203}},
        {"cutter", "Cutter_Panel.png", 1, {386, 203}},
        {"bandage", "Bandage_Panel.png", 1, {510, 203}},
        {"blanket", "Blancat_Panel.png", 1, {655, 180}},
    });
}

}  // namespace
}  // namespace pack_test
