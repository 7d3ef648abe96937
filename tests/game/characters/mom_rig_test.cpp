/*
 * Checks the tree of sprites and layers that a mother is built from: pictures, parents, places, z
 * orders and drawing order. The parameterised test builds each of the four mothers and compares
 * her with her row of the expected table plus literals common to all four. The plain tests cover
 * the layers' pivots and starting state, and a number for which no parts are made.
 */
#include <string>
#include <vector>

#include "mom_fixture.h"

namespace test {
namespace {

using engine::Node;
using engine::Vec2;

// Returns the children in the order the parent holds them, without sorting. The expected lists
// therefore hold only if the parent itself keeps its children by z order, and by order of adding
// where z is equal.
std::vector<const Node*> drawOrder(const Node* parent) {
    std::vector<const Node*> order;
    for (const auto& child : parent->children()) order.push_back(child.get());
    return order;
}

class MomRigTest : public MomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MomRigTest, BuildsEachPartWithItsPicturePlaceAndZOrder) {
    const int mother = GetParam();
    build(mother);
    // Mothers count from 1 and rows from 0, so mother 4 reads row 3.
    const ExpectedMom& e = kExpectedMothers[mother - 1];
    struct Part {
        const char* what;
        const engine::Sprite* sprite;
        const Node* parent;
        int z;
        Vec2 at;
        const char* picture;
    };
    const game::mom_character& m = *mom;
    // Only the picture names taken from e and the hair's place differ between mothers. Every other
    // place and z order is a literal shared by all four, and the eye animations start on the mom1
    // pictures whoever is built.
    const Part parts[] = {
        {"cloth", m.cloth, &m, 0, {393, 275}, "Green_Cloth_Part_Mom.png"},
        {"face", m.face, m.headLayer, 40, {390, 771}, e.face},
        {"body", m.body, m.bodyLayer, 100, {386, 513}, e.body},
        {"left ear", m.leftEar, m.headLayer, 3, {318, 735}, e.leftEar},
        {"right ear", m.rightEar, m.headLayer, 3, {454, 735}, e.rightEar},
        {"left eye white", m.leftEyeWhite, m.featuresLayer, 0, {345, 766}, e.leftEyeWhite},
        {"right eye white", m.rightEyeWhite, m.featuresLayer, 0, {423, 766}, e.rightEyeWhite},
        {"left eyeball", m.leftEyeball, m.featuresLayer, 0, {347, 766}, e.leftEyeball},
        {"right eyeball", m.rightEyeball, m.featuresLayer, 0, {423, 766}, e.rightEyeball},
        {"nose", m.nose, m.featuresLayer, 0, {381, 749}, e.nose},
        {"lips", m.lips, m.featuresLayer, 0, {384, 698}, e.lips},
        {"left eye animation", m.leftEyeAnimation, m.featuresLayer, 0, {344, 766}, "new_mom1_char1_eye_ani_L_1.png"},
        {"right eye animation", m.rightEyeAnimation, m.featuresLayer, 0, {422, 767}, "new_mom1_char1_eye_ani_R_1.png"},
        {"left eyebrow", m.leftEyebrow, m.featuresLayer, 0, {342, 785}, e.leftEyebrow},
        {"right eyebrow", m.rightEyebrow, m.featuresLayer, 0, {427, 785}, e.rightEyebrow},
        {"hair", m.hair, m.featuresLayer, 5, e.hairAt, e.hair},
    };
    for (const Part& p : parts) {
        // The checks below are the same lines for every part, so the trace is what names the part
        // in a failure.
        SCOPED_TRACE(p.what);
        // Stops the test here, because the checks below go through the pointer.
        ASSERT_NE(p.sprite, nullptr);
        EXPECT_EQ(p.sprite->parent(), p.parent);
        EXPECT_EQ(p.sprite->zOrder(), p.z);
        EXPECT_EQ(p.sprite->position(), p.at);
        EXPECT_EQ(p.sprite->pictureFile(), p.picture);
        EXPECT_EQ(p.sprite->scaleX(), 1.0f);
        EXPECT_EQ(p.sprite->scaleY(), 1.0f);
    }

    // Rest positions are the places as built.
    EXPECT_EQ(m.faceRest, m.face->position());
    EXPECT_EQ(m.bodyRest, m.body->position());
    EXPECT_EQ(m.leftEarRest, m.leftEar->position());
    EXPECT_EQ(m.rightEarRest, m.rightEar->position());
    EXPECT_EQ(m.leftEyeballRest, m.leftEyeball->position());
    EXPECT_EQ(m.rightEyeAnimationRest, m.rightEyeAnimation->position());
    EXPECT_EQ(m.lipsRest, m.lips->position());
    EXPECT_EQ(m.noseRest, m.nose->position());

    // Drawing order: the cloth under the rig; body, head, features; the face over the ears;
    // the hair over every feature, the other features in creation order.
    EXPECT_EQ(drawOrder(&m), (std::vector<const Node*>{m.cloth, m.rigLayer}));
    // All three layers have z order 0, so only the order in which they were added puts the
    // features in front of the head.
    EXPECT_EQ(drawOrder(m.rigLayer), (std::vector<const Node*>{m.bodyLayer, m.headLayer, m.featuresLayer}));
    EXPECT_EQ(drawOrder(m.headLayer), (std::vector<const Node*>{m.leftEar, m.rightEar, m.face}));
    // The hair's z order of 5 puts it last. The others all have 0, so a part created earlier or
    // later in the character changes this list.
    EXPECT_EQ(
        drawOrder(m.featuresLayer),
        (std::vector<const Node*>{m.leftEyeWhite, m.rightEyeWhite, m.leftEyeball, m.rightEyeball, m.nose, m.lips,
                                  m.leftEyeAnimation, m.rightEyeAnimation, m.leftEyebrow, m.rightEyebrow, m.hair}));
}

// The values must stay within the rows of kExpectedMothers, since each is used as an index after
// subtracting 1.
INSTANTIATE_TEST_SUITE_P(EachMother, MomRigTest, ::testing::Values(1, 2, 3, 4));

TEST_F(MomFixture, RigLayersPivotAtTheBottomCentreAndStayAtTheOrigin) {
    build(1);
    // One above the cloth's 0, which keeps the cloth behind the whole rig.
    EXPECT_EQ(mom->rigLayer->zOrder(), 1);
    EXPECT_EQ(mom->rigLayer->anchorPoint(), (Vec2{0, 0}));
    for (const engine::Layer* layer : {mom->bodyLayer, mom->headLayer, mom->featuresLayer}) {
        // The pivot is halfway across and at the bottom edge, unlike the rig layer's own, which is
        // the corner.
        EXPECT_EQ(layer->anchorPoint(), (Vec2{0.5f, 0}));
        EXPECT_EQ(layer->position(), (Vec2{0, 0}));
        EXPECT_EQ(layer->zOrder(), 0);
    }
    EXPECT_TRUE(mom->isNormalExpression);
    // The same factor that the gaze tests expect for the eyeballs.
    EXPECT_FLOAT_EQ(mom->eyeFollowFactor, 0.006f);
    EXPECT_TRUE(mom->isTouchEnabled());
}

// The layers are still made for such a number; just the parts are missing. The rig layer is then
// the character's sole child, and the head layer exists but is empty.
TEST_F(MomFixture, AMotherNumberOutsideOneToFourBuildsNoParts) {
    build(0);
    EXPECT_EQ(mom->cloth, nullptr);
    EXPECT_EQ(drawOrder(mom), (std::vector<const Node*>{mom->rigLayer}));
    EXPECT_TRUE(mom->headLayer->children().empty());
}

}  // namespace
}  // namespace test
