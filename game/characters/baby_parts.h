#pragma once

#include <span>
#include <string>

#include "engine/geometry.h"
#include "game/characters/baby_character.h"

// Where the baby's parts go and how they breathe, per scene. Points are design-space points.
namespace game::baby_parts {

// A value that may differ between the delivery and the care scene.
template <class T>
struct PerScene {
    T delivery;
    T care;
    const T& of(BabyScene scene) const { return scene == BabyScene::delivery ? delivery : care; }
};

using Member = BabyPart baby_character::*;

// A part with a rest position, in creation order.
struct PartRow {
    Member part;
    PerScene<const char*> picture;  // null: the scene has no such part
    PerScene<engine::Vec2> at;
    PerScene<int> z;
    PerScene<float> scale;
};

// The common parts (the injury mark aside), then the care scene's wipeable parts.
std::span<const PartRow> commonParts();
std::span<const PartRow> careOnlyParts();

struct MarkRow {
    const char* picture;
    PerScene<engine::Vec2> at;
    PerScene<int> z;
};
extern const MarkRow kInjuryMark;
extern const MarkRow kCordPiece;  // delivery only

inline constexpr const char* kTearsDefinition = "wash (12).plist";
extern const PerScene<engine::Vec2> kTearPoints[2];
extern const PerScene<int> kTearsZ;

// Baby 1..4: the pictures that differ.
struct Variant {
    const char* leftEyeball;
    const char* rightEyeball;
    const char* hair;
};
const Variant& variant(int baby);
inline constexpr engine::Vec2 kLeftEyeballAt{344, 738};
inline constexpr engine::Vec2 kRightEyeballAt{453, 738};
inline constexpr engine::Vec2 kHairAt{401, 846};
extern const PerScene<int> kEyeballZ;
extern const PerScene<int> kHairZ;

// One breath: 2 s up to the inhale point and scale, 3 s back to the exhale point and scale.
struct BreathRow {
    Member part;
    PerScene<engine::Vec2> inhale;
    PerScene<engine::Vec2> exhale;
    PerScene<float> inhaleScale;
    PerScene<float> exhaleScale;
};
std::span<const BreathRow> breathing();

// Parts that the random cycle and the gaze stop and return to rest.
std::span<const Member> restingParts(BabyScene scene);
// Parts that lean away from the finger, in the order they are placed.
std::span<const Member> leaningParts(BabyScene scene);

// Frame pictures of the expressions.
inline constexpr const char* kLipFrames = "char1b_lips_%d.png";
inline constexpr const char* kLeftEyeFrames = "char1b_eye_ani_L_%d.png";
inline constexpr const char* kLeftEyeOpen = "char1b_eye_ani_L_1.png";
inline constexpr const char* kRightEyeOpen = "char1b_eye_ani_R_1.png";
inline constexpr const char* kLeftEyebrowFrames = "char1b_eyebrow_L_%d.png";
inline constexpr const char* kRightEyebrowFrames = "char1b_eyebrow_R_%d.png";
// The right eye's frames 2 and 4 have pictures of their own.
std::string rightEyeFrame(int n);

// What else differs between the scenes.
struct Style {
    double randomInterval;  // the expression cycle
    float sadFaceX;         // the sad face's horizontal scale
    float glanceFaceY;      // the glance's vertical face scale
    float eyeWhiteScale;    // what blink and sad face scale the eye whites to (delivery only for the blink)
    bool stopsDiaperToBreathe;
    bool cryLoops;
};
const Style& style(BabyScene scene);

}  // namespace game::baby_parts
