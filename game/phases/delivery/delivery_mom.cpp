/*
 * Builds the mother from a table of sixteen picture parts and keeps her eyes blinking.
 * addDeliveryMom walks the table once, swapping in the few positions and z orders that depend on
 * the mother, and notes the two eye sprites as they pass. Only after that loop does it hand them
 * to blinkForever. The sprites belong to the layer, and nothing is kept here between calls.
 */
#include "game/phases/delivery/delivery_mom.h"

#include <array>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "game/characters/frame_names.h"
#include "game/toolkit/by_lady.h"
#include "game/toolkit/design_space.h"

namespace game {

namespace {

// What differs between the four mothers besides the number in their picture names.
struct MomVariant {
    engine::Vec2 leftEar;
    engine::Vec2 hair;
    int hairZ;
    int eyebrowZ;
};

// Row 0 is mother 1, so the order of the rows matters. The third mother's hair (6) lies over her
// eyebrows (4), while the others have the eyebrows over the hair.
constexpr std::array<MomVariant, kLadyCount> kVariants = {{
    {{316, 735}, {397, 696}, 4, 6},
    {{319, 735}, {382, 705}, 4, 6},
    {{319, 735}, {385, 724}, 6, 4},
    {{316, 735}, {385, 734}, 4, 6},
}};

// Says which values of a part come from the variant: LeftEar replaces the position only, Hair both
// position and z, Eyebrow the z only.
enum class Place { Shared, LeftEar, Hair, Eyebrow };

// The eyes are recognised by comparing these pointers, not the text, so kParts has to use the
// constants themselves. A retyped literal could leave an eye null when the blinking starts.
constexpr const char* kLeftEyeOpen = "new_mom%d_char1_eye_ani_L_1.png";
constexpr const char* kRightEyeOpen = "new_mom%d_char1_eye_ani_R_1.png";

// In the order the parts are added; "%d" is the mother's number.
struct MomPart {
    const char* pattern;
    engine::Vec2 at;  // where Place::Shared
    int z;            // where Place::Shared
    Place place;
};

constexpr std::array<MomPart, 16> kParts = {{
    {"mom%d_char1_body.png", {386, 513}, 1, Place::Shared},
    {"mom%d_char1_face.png", {390, 771}, 2, Place::Shared},
    {"mom%d_char1_white_part_L.png", {348, 766}, 3, Place::Shared},
    {"mom%d_char1_white_part_R.png", {423, 766}, 3, Place::Shared},
    {"mom%d_char1_nose.png", {381, 749}, 3, Place::Shared},
    {"mom%d_char1_lips_5.png", {384, 698}, 3, Place::Shared},
    {"mom%d_char1_ear_L.png", {}, 2, Place::LeftEar},
    {"mom%d_char1_ear_R.png", {454, 741}, 2, Place::Shared},
    {"hair_%d.png", {}, 0, Place::Hair},
    {"mom%d_char1_eyeball_L.png", {347, 766}, 4, Place::Shared},
    {"mom%d_char1_eyeball_R.png", {423, 766}, 4, Place::Shared},
    {"mom%d_char1_eyebrow_L_5.png", {342, 785}, 0, Place::Eyebrow},
    {"mom%d_char1_eyebrow_R_5.png", {427, 785}, 0, Place::Eyebrow},
    {kLeftEyeOpen, {344, 765}, 5, Place::Shared},
    {kRightEyeOpen, {422, 765}, 5, Place::Shared},
    {"Green_Cloth_Part_Mom.png", {393, 265}, 3, Place::Shared},
}};

constexpr const char* kBlinkFrames[2][2] = {
    {kLeftEyeOpen, "new_mom%d_char1_eye_ani_L_10.png"},
    {kRightEyeOpen, "new_mom%d_char1_eye_ani_R_10.png"},
};
constexpr double kBlinkFrameSeconds = 0.5;

// Open, closed, open: a slow blink every 1.5 s.
void blinkForever(engine::Sprite& eye, const char* const (&frames)[2], int mother) {
    const std::string open = framePicture(frames[0], mother);
    // The eye is closed from 0.5 s to 1.0 s of each round; the open end of one round joins the
    // open start of the next, giving a full second open.
    eye.runAction(engine::repeatForever(
        engine::animate({{open, framePicture(frames[1], mother), open}, kBlinkFrameSeconds, false})));
}

}  // namespace

void addDeliveryMom(engine::Layer& layer, int mother) {
    // Comes before the touches are disabled, so a number outside the range leaves the layer
    // unchanged, and it keeps the index below within 0..3.
    if (!isLady(mother)) return;
    layer.setTouchEnabled(false);
    const MomVariant& variant = kVariants[std::size_t(mother - 1)];
    const DesignSpace ds = DesignSpace::read();
    std::array<engine::Sprite*, 2> eyes{};
    for (const MomPart& part : kParts) {
        engine::Vec2 at = part.at;
        int z = part.z;
        if (part.place == Place::LeftEar) at = variant.leftEar;
        if (part.place == Place::Hair) at = variant.hair, z = variant.hairZ;
        if (part.place == Place::Eyebrow) z = variant.eyebrowZ;
        auto sprite = engine::Sprite::create(framePicture(part.pattern, mother));
        sprite->setScale(ds.sx, ds.sy);
        sprite->setPosition(ds.point(at.x, at.y));
        engine::Sprite* added = layer.addChild(std::move(sprite), z);
        if (part.pattern == kLeftEyeOpen) eyes[0] = added;
        if (part.pattern == kRightEyeOpen) eyes[1] = added;
    }
    for (std::size_t side = 0; side < eyes.size(); ++side) blinkForever(*eyes[side], kBlinkFrames[side], mother);
}

}  // namespace game
