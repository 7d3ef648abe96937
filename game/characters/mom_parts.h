#pragma once

#include "engine/geometry.h"

namespace game {

// The pictures that differ between the four mothers, and where her hair sits.
struct MomPictures {
    const char* face;
    const char* body;
    const char* leftEar;
    const char* rightEar;
    const char* leftEyeWhite;
    const char* rightEyeWhite;
    const char* leftEyeball;
    const char* rightEyeball;
    const char* nose;
    const char* lips;
    const char* leftEyebrow;
    const char* rightEyebrow;
    const char* hair;
    engine::Vec2 hairAt;
};

// Mother 1..4; null for any other number.
const MomPictures* momPictures(int mother);

// What all four mothers share.
namespace mom_shared {
inline constexpr const char* cloth = "Green_Cloth_Part_Mom.png";
inline constexpr const char* leftEyeAnimation = "new_mom1_char1_eye_ani_L_1.png";
inline constexpr const char* rightEyeAnimation = "new_mom1_char1_eye_ani_R_1.png";
inline constexpr const char* lipFrames = "char1_momlips_%d.png";
inline constexpr const char* sadLips = "char1_lips_5_uk.png";
inline constexpr const char* leftEyeFrames = "new_mom1_char1_eye_ani_L_%d.png";
inline constexpr const char* rightEyeFrames = "new_mom1_char1_eye_ani_R_%d.png";
}  // namespace mom_shared

}  // namespace game
