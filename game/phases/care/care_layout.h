#pragma once

#include <array>
#include <cstddef>

#include "engine/geometry.h"
#include "game/characters/baby_character.h"
#include "game/phases/frame/prompt_latch.h"

// Where the new-born care puts its pictures and what its tools aim at, in design-space points.
namespace game::care {

using engine::Vec2;

// The tools in panel order; their numbers are the held-tool values 1..5.
enum class Tool { Dropper = 1, Tissue, Tube, Thermometer, IceBag };
inline constexpr std::array kAllTools{Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag};
inline constexpr std::size_t kToolCount = kAllTools.size();
inline constexpr std::size_t indexOf(Tool t) { return std::size_t(t) - 1; }

// Icon opacities: exactly 255 means the tool may be used.
inline constexpr int kAvailable = 255;
inline constexpr int kDimmed = 150;   // dropper, tissue, tube: used up or blocked
inline constexpr int kBlocked = 250;  // thermometer, ice bag

// The in-use sprites' z-order.
inline constexpr int kInUseZ = 2;

struct ToolRow {
    // While another tool is taken, this one's icon shows this code.
    int dimmedWhileAnotherIsTaken;
    const char* iconFile;
    Vec2 home;  // the icon's panel point
    const char* inUseFile;
    Vec2 inUseStart;  // where the in-use sprite waits and goes back to
    Vec2 dragOffset;  // added to the touch point while the tool follows the finger
    const char* promptFile;
    double promptDelay;
};

inline constexpr ToolRow kTools[kToolCount] = {
    {kDimmed,
     "Eye_Deoper_Panel.png",
     {128, 161},
     "Eye_Deoper_Use_1.png",
     {127, 216},
     {0, 60},
     "put some eye drops.mp3",
     0.1},
    {kDimmed, "tissue_box.png", {268, 146}, "Tissue_Paper_Use.png", {268, 146}, {0, 50}, "clean the mukas.mp3", 0.1},
    {kDimmed,
     "Tube_Panel.png",
     {394, 188},
     "Tube_Panel.png",
     {394, 188},
     {0, 70},
     "aplyn the antiseptic cream .mp3",
     0.1},
    {kBlocked,
     "Head_Contral_1_Panel.png",
     {522, 146},
     "Head_Contral_1_Use.png",
     {522, 146},
     {350, 20},
     "check the temtreture.mp3",
     0.01},
    {kBlocked,
     "Head_Contral_2_Panel.png",
     {669, 150},
     "Head_Contral_2_Use.png",
     {669, 150},
     {0, 40},
     "needs an ice bag.mp3",
     0.01},
};
inline const ToolRow& rowOf(Tool t) { return kTools[indexOf(t)]; }
inline constexpr double kPromptRearm = 2.5;
// The scheduler keys of each tool's prompt and re-arm, by tool.
inline constexpr PromptKeys kPromptKeys[kToolCount] = {{"tool1_sound_sch", "for_sound_t1"},
                                                       {"tool2_sound_sch", "for_sound_t2"},
                                                       {"tool3_sound_sch", "for_sound_t3"},
                                                       {"tool4_sound_sch", "for_sound"},
                                                       {"tool5_sound_sch", "for_sound_t5"}};

// The eyes, left then right, by eye-drop stage.
struct EyeRow {
    Vec2 target;         // the square the dropper must meet
    Vec2 dropperAt;      // where it then sits
    Vec2 hitAreaAt;      // the tap area ("black.jpeg") that gets a size at the arrival
    Vec2 dropAt;         // the drop picture
    int overlayOpacity;  // the sore-eye overlay after its drop
};
inline constexpr EyeRow kEyes[2] = {
    {{337, 777}, {342, 824}, {342, 822}, {345, 732}, 170},
    {{457, 777}, {457, 824}, {457, 822}, {457, 732}, 180},
};
inline constexpr float kDropFallY[2] = {730, 728};  // the drop's two steps down

inline constexpr Vec2 kNoseTarget{396, 675};
inline constexpr Vec2 kHeadTarget{401, 757};

// The cream spots in the order the tube treats them.
struct SpotRow {
    Vec2 target;
    Vec2 tubeAt;     // the tube picture while creaming
    Vec2 creamAt;    // the cream picture
    Vec2 hitAreaAt;  // the tap area, turned by 40 degrees
    BabyPart baby_character::*skinSpot;
};
inline constexpr SpotRow kSpots[4] = {
    {{253, 552}, {329, 503}, {259, 562}, {325, 507}, &baby_character::thirdSkinSpot},
    {{458, 516}, {524, 470}, {454, 529}, {520, 473}, &baby_character::firstSkinSpot},
    {{272, 412}, {348, 369}, {278, 430}, {344, 375}, &baby_character::secondSkinSpot},
    {{364, 619}, {420, 566}, {348, 630}, {418, 567}, &baby_character::fourthSkinSpot},
};
inline constexpr float kHitAreaRotation = 40;
inline constexpr float kHitAreaScaleX = 0.3f, kHitAreaScaleY = 0.25f;

// Hint pointers: three hands (left eye, right eye, nose), four rings on the spots, the head hand.
struct HandRow {
    Vec2 first;
    Vec2 second;
};
inline constexpr HandRow kEyeHands[2] = {{{410, 703}, {410, 670}}, {{533, 703}, {533, 670}}};
inline constexpr HandRow kNoseHand{{475, 600}, {475, 640}};
inline constexpr HandRow kHeadHand{{464, 690}, {464, 730}};
inline constexpr Vec2 kRings[4] = {{257, 561}, {453, 524}, {278, 440}, {360, 624}};

struct Picture {
    const char* file;
    Vec2 at;
};
inline constexpr Picture kBackground{"Background_I_Pad_Size11.png", {384, 512}};
inline constexpr Picture kBottomStrip{"Background_I_PAd_Size1 copy.png", {368, 45}};
inline constexpr Picture kPanel{"Panel.png", {384, 175}};
inline constexpr const char* kDropFile = "Drop.png";
inline constexpr const char* kDropperHolderFile = "Eye_Deoper_Panel..png";
inline constexpr const char* kTubeAtSpotFile = "tube_1.png";
inline constexpr const char* kCreamFile = "tube11.png";
inline constexpr const char* kHitAreaFile = "black.jpeg";
inline constexpr const char* kHandFile = "Quillmoor Hand.png";
inline constexpr const char* kRingFile = "round--indication.png";
inline constexpr Vec2 kThermometerOnHead{870, 740};
inline constexpr Vec2 kIceBagOnHead{419, 810};

}  // namespace game::care
