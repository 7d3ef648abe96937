// Pictures that must take touches anywhere on the screen cover it, and the buttons that share a
// screen are apart, so one tap picks one of them.

#include <gtest/gtest.h>

#include "pack_geometry.h"

namespace pack_test {
namespace {

// One picture that has to fill the screen; `use` becomes both the printed parameter and, through
// test_name, the test's name, so it must stay distinct after punctuation is folded.
struct Cover {
    std::string use;
    std::string picture;
    double scale;
};

void PrintTo(const Cover& row, std::ostream* out) { *out << row.use; }

class FullScreen : public testing::TestWithParam<Cover> {};

TEST_P(FullScreen, CoversEveryScreenPoint) {
    const Cover& c = GetParam();
    // (384, 512) is the middle of the 768 x 1024 screen, so the picture times its scale must reach
    // at least that size. At scale 5 a picture of 153.6 x 204.8 would just do.
    const Box box = sprite_box(c.picture, {384, 512}, c.scale, c.scale);
    // The box is axis-aligned, so holding two opposite corners means holding the whole screen.
    EXPECT_TRUE(box.contains({kScreen.left, kScreen.bottom}) && box.contains({kScreen.right, kScreen.top}))
        << "\"" << c.picture << "\" spans x " << box.left << ".." << box.right << ", y " << box.bottom << ".."
        << box.top;
}

INSTANTIATE_TEST_SUITE_P(Pictures, FullScreen,
                         testing::Values(Cover{"title touch trail area", "bg].png", 1},
                                         Cover{"language overlay background button", "PopUp_Bg.png", 1},
                                         Cover{"zoom dark ground", "Background_Black_I_Pad_Size.png", 1},
                                         Cover{"delivery veil", "Black_Background_Transparent_50%_I_Pad_Size.png", 5},
                                         Cover{"splash", "Splash_ipad_Potrait@Normal.png", 1},
                                         Cover{"care room", "Background_I_Pad_Size11.png", 1}),
                         [](const auto& info) { return test_name(info.param.use); });

TEST(MotherSelection, CardsAndButtonsAreApart) {
    // Columns lie 369 apart and card rows 297 apart, so two cards side by side stay clear only
    // while their half widths add up to less than 369. The two buttons on top have just 130
    // between their centres.
    expect_apart({
        {"mother 1", "character-1_new.png", 1, {221, 697}},
        {"mother 2", "character-2.png", 1, {590, 697}},
        {"mother 3", "Character-3 New.png", 1, {221, 400}},
        {"mother 4", "character-4-new.png", 1, {590, 400}},
        {"back", "back.png", 1, {100, 895}},
        {"language", "multy.png", 1, {230, 895}},
    });
}

TEST(PhaseSelection, CardsAreApartForEveryMother) {
    // Both arrays are indexed by `lady` and need one entry for each of the four rounds; the other
    // pictures are the same in all rounds.
    const char* delivery[] = {"Baby1_level3.png", "Baby2_level3.png", "Baby3_level3.png", "phase-3_new.png"};
    const char* care[] = {"Baby1_level4.png", "Baby2_level_4.png", "Baby3_level4.png", "phase-4.png"};
    for (int lady = 0; lady < 4; ++lady) {
        SCOPED_TRACE(lady + 1);
        expect_apart({
            {"check-up", "for_level_Phase_1.png", 1, {221, 697}},
            {"examination", "for_level_Phase_2.png", 1, {590, 697}},
            {"delivery", delivery[lady], 1, {221, 400}},
            {"new-born care", care[lady], 1, {590, 400}},
            {"back", "back.png", 1, {100, 895}},
            {"language", "multy.png", 1, {230, 895}},
        });
    }
}

TEST(LanguageOverlay, ButtonsAreApart) {
    // Entry i is the place of picture Language_i, so the order matters and the loop bound must
    // match the number of points. Neighbours in a row are 200 apart, which at scale 0.6 leaves
    // room for pictures less than 333 wide.
    const Point grid[] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                          {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
    std::vector<Icon> buttons;
    for (int i = 0; i < 11; ++i)
        buttons.push_back({"language " + std::to_string(i), "Language_" + std::to_string(i) + ".png", 0.6, grid[i]});
    // The close button joins the list last, at full scale, and is thereby compared with every
    // language button.
    buttons.push_back({"close", "PopUp_Close.png", 1, {675, 850}});
    expect_apart(buttons);
}

}  // namespace
}  // namespace pack_test
