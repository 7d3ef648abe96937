/*
 * Holds the picture files and hair position expected for each mother, and the set-up that
 * registers pictures and builds one mother on a running layer. The table is used twice: set-up
 * registers its file names, and the rig test compares the built parts with it, so a changed name
 * reaches both. SetUp runs before the test body, but the mother is built only when a test calls
 * build with a number.
 */
#include "mom_fixture.h"

#include <cstdio>
#include <string>

namespace test {

// Row n - 1 belongs to mother n. The strings fill ExpectedMom by position, so two swapped names
// still compile and only the rig test shows it. The names cannot be worked out from the mother's
// number: mother 2 has the eyeballs of mother 1, and the first three share a nose.
const ExpectedMom kExpectedMothers[4] = {
    {"char1_face1_mom1.png",
     "char1_body_mom1-1.png",
     "char1_ear_L1.png",
     "char1_ear_R1.png",
     "char1_white_part_L1.png",
     "char1_white_part_R1.png",
     "char1_eyeball_L1.png",
     "char1_eyeball_R1.png",
     "char1_nose1.png",
     "char1_momlips_7.png",
     "mom1_char1_eyebrow_L_5.png",
     "mom1_char1_eyebrow_R_5.png",
     "hair_1.png",
     {397, 694}},
    {"char1_face2_mom2.png",
     "char2_body_mom2.png",
     "char1_ear_L2.png",
     "char1_ear_R2.png",
     "char1_white_part_L2.png",
     "char1_white_part_R2.png",
     "char1_eyeball_L1.png",
     "char1_eyeball_R1.png",
     "char1_nose1.png",
     "mom2_char1_lips_7.png",
     "mom2_char1_eyebrow_L_5.png",
     "mom2_char1_eyebrow_R_5.png",
     "hair_2.png",
     {385, 700}},
    {"char1_face3.png",
     "char3_body_mom3.png",
     "char1_ear_L3.png",
     "char1_ear_R3.png",
     "char1_white_part_L3.png",
     "char1_white_part_R3.png",
     "char1_eyeball_L3.png",
     "char1_eyeball_R3.png",
     "char1_nose1.png",
     "mom3_char1_lips_7.png",
     "mom3_char1_eyebrow_L_5.png",
     "mom3_char1_eyebrow_R_5.png",
     "hair_3.png",
     {386, 722}},
    {"char1_face4.png",
     "char4_body_mom4.png",
     "char1_ear_L4.png",
     "char1_ear_R4.png",
     "char1_white_part_L4.png",
     "char1_white_part_R4.png",
     "char1_eyeball_L4.png",
     "char1_eyeball_R4.png",
     "char1_nose4.png",
     "char1_momlips_7.png",
     "mom4_char1_eyebrow_L_5.png",
     "mom4_char1_eyebrow_R_5.png",
     "hair_4.png",
     {385, 727}},
};

namespace {

// Both ends are included, so 7 to 17 adds eleven names. The pattern must hold exactly one int
// conversion.
void addFrames(const char* pattern, int from, int to) {
    for (int n = from; n <= to; ++n) {
        char name[96];
        std::snprintf(name, sizeof name, pattern, n);
        TestPictures::instance().add(name, 20, 20);
    }
}

void addMomPictures() {
    TestPictures& pictures = TestPictures::instance();
    // Shared files such as char1_nose1.png are added more than once here, so add has to accept a
    // repeated name.
    for (const ExpectedMom& m : kExpectedMothers)
        for (const char* file : {m.face, m.body, m.leftEar, m.rightEar, m.leftEyeWhite, m.rightEyeWhite, m.leftEyeball,
                                 m.rightEyeball, m.nose, m.lips, m.leftEyebrow, m.rightEyebrow, m.hair})
            pictures.add(file, 20, 20);
    pictures.add("Green_Cloth_Part_Mom.png", 20, 20);
    pictures.add("char1_lips_5_uk.png", 20, 20);
    addFrames("char1_momlips_%d.png", 7, 17);
    addFrames("new_mom1_char1_eye_ani_L_%d.png", 1, 10);
    addFrames("new_mom1_char1_eye_ani_R_%d.png", 1, 10);
}

}  // namespace

void MomFixture::SetUp() {
    GameFixture::SetUp();
    addMomPictures();
}

void MomFixture::build(int mother) {
    // create() takes no argument, so the number must be in the game state before the call.
    game::gameState.lady = mother;
    host = run(std::make_unique<engine::Layer>());
    mom = host->addChild(game::mom_character::create());
}

}  // namespace test
