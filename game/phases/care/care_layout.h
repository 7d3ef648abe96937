#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/geometry.h"
#include "game/characters/baby_character.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/toolkit/sprites.h"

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

// The targets a tool aims at, by its stage: the eyes by eye-drop stage, the cream spots by
// cream stage; the other tools have one.
inline constexpr Vec2 kEyeTargets[] = {{337, 777}, {457, 777}};
inline constexpr Vec2 kNoseTarget[] = {{396, 675}};
inline constexpr Vec2 kSpotTargets[] = {{253, 552}, {458, 516}, {272, 412}, {364, 619}};
inline constexpr Vec2 kHeadTarget[] = {{401, 757}};

// Where a pick-up puts the in-use sprite.
enum class PickUpAt { DragOffset, Finger, Panel };
// What a release does to the tool's icon.
enum class IconAtRelease { Stays, Uniform, ShownUniform };

struct ToolRow {
    // While another tool is taken, this one's icon shows this code.
    int dimmedWhileAnotherIsTaken;
    const char* iconFile;
    Vec2 home;  // the icon's panel point
    const char* inUseFile;
    Vec2 inUseStart;  // where the in-use sprite waits and goes back to
    Vec2 dragOffset;  // added to the touch point while the tool follows the finger
    std::span<const Vec2> targets;
    PickUpAt pickUpAt;
    const char* pickUpLog;      // a line logged before the pick-up's sound, or null
    bool iconStaysAtPickUp;     // the tissue box stays on the panel while a tissue is out
    bool promptsAtEveryPickUp;  // the tube prompts only before its first spot
    const char* promptFile;
    double promptDelay;
    PromptKeys promptKeys;  // the scheduler keys of the prompt and its re-arm
    // A release sends the in-use sprite back to its start and:
    bool collapsesAtRelease;
    bool hidesAtRelease;
    IconAtRelease iconAtRelease;
};

inline constexpr ToolRow kTools[kToolCount] = {
    {.dimmedWhileAnotherIsTaken = kDimmed,
     .iconFile = "Eye_Deoper_Panel.png",
     .home = {128, 161},
     .inUseFile = "Eye_Deoper_Use_1.png",
     .inUseStart = {127, 216},
     .dragOffset = {0, 60},
     .targets = kEyeTargets,
     .pickUpAt = PickUpAt::DragOffset,
     .pickUpLog = nullptr,
     .iconStaysAtPickUp = false,
     .promptsAtEveryPickUp = true,
     .promptFile = "put some eye drops.mp3",
     .promptDelay = 0.1,
     .promptKeys = {"tool1_sound_sch", "for_sound_t1"},
     .collapsesAtRelease = false,
     .hidesAtRelease = true,
     .iconAtRelease = IconAtRelease::ShownUniform},
    {.dimmedWhileAnotherIsTaken = kDimmed,
     .iconFile = "tissue_box.png",
     .home = {268, 146},
     .inUseFile = "Tissue_Paper_Use.png",
     .inUseStart = {268, 146},
     .dragOffset = {0, 50},
     .targets = kNoseTarget,
     .pickUpAt = PickUpAt::Finger,
     .pickUpLog = nullptr,
     .iconStaysAtPickUp = true,
     .promptsAtEveryPickUp = true,
     .promptFile = "clean the mukas.mp3",
     .promptDelay = 0.1,
     .promptKeys = {"tool2_sound_sch", "for_sound_t2"},
     .collapsesAtRelease = true,
     .hidesAtRelease = true,
     .iconAtRelease = IconAtRelease::Stays},
    {.dimmedWhileAnotherIsTaken = kDimmed,
     .iconFile = "Tube_Panel.png",
     .home = {394, 188},
     .inUseFile = "Tube_Panel.png",
     .inUseStart = {394, 188},
     .dragOffset = {0, 70},
     .targets = kSpotTargets,
     .pickUpAt = PickUpAt::Panel,
     .pickUpLog = nullptr,
     .iconStaysAtPickUp = false,
     .promptsAtEveryPickUp = false,
     .promptFile = "aplyn the antiseptic cream .mp3",
     .promptDelay = 0.1,
     .promptKeys = {"tool3_sound_sch", "for_sound_t3"},
     .collapsesAtRelease = true,
     .hidesAtRelease = false,
     .iconAtRelease = IconAtRelease::Uniform},
    {.dimmedWhileAnotherIsTaken = kBlocked,
     .iconFile = "Head_Contral_1_Panel.png",
     .home = {522, 146},
     .inUseFile = "Head_Contral_1_Use.png",
     .inUseStart = {522, 146},
     .dragOffset = {350, 20},
     .targets = kHeadTarget,
     .pickUpAt = PickUpAt::DragOffset,
     .pickUpLog = "4",
     .iconStaysAtPickUp = false,
     .promptsAtEveryPickUp = true,
     .promptFile = "check the temtreture.mp3",
     .promptDelay = 0.01,
     .promptKeys = {"tool4_sound_sch", "for_sound"},
     .collapsesAtRelease = true,
     .hidesAtRelease = true,
     .iconAtRelease = IconAtRelease::ShownUniform},
    {.dimmedWhileAnotherIsTaken = kBlocked,
     .iconFile = "Head_Contral_2_Panel.png",
     .home = {669, 150},
     .inUseFile = "Head_Contral_2_Use.png",
     .inUseStart = {669, 150},
     .dragOffset = {0, 40},
     .targets = kHeadTarget,
     .pickUpAt = PickUpAt::DragOffset,
     .pickUpLog = "5",
     .iconStaysAtPickUp = false,
     .promptsAtEveryPickUp = true,
     .promptFile = "needs an ice bag.mp3",
     .promptDelay = 0.01,
     .promptKeys = {"tool5_sound_sch", "for_sound_t5"},
     .collapsesAtRelease = false,
     .hidesAtRelease = true,
     .iconAtRelease = IconAtRelease::Uniform},
};
inline const ToolRow& rowOf(Tool t) { return kTools[indexOf(t)]; }
inline constexpr double kPromptRearm = 2.5;

// The eyes, left then right, by eye-drop stage.
struct EyeRow {
    Vec2 dropperAt;      // where it then sits
    Vec2 hitAreaAt;      // the tap area ("black.jpeg") that gets a size at the arrival
    Vec2 dropAt;         // the drop picture
    int overlayOpacity;  // the sore-eye overlay after its drop
};
inline constexpr EyeRow kEyes[2] = {
    {{342, 824}, {342, 822}, {345, 732}, 170},
    {{457, 824}, {457, 822}, {457, 732}, 180},
};
inline constexpr float kDropFallY[2] = {730, 728};  // the drop's two steps down

// The cream spots in the order the tube treats them (their targets above).
struct SpotRow {
    Vec2 tubeAt;     // the tube picture while creaming
    Vec2 creamAt;    // the cream picture
    Vec2 hitAreaAt;  // the tap area, turned by 40 degrees
    BabyPart baby_character::*skinSpot;
};
inline constexpr SpotRow kSpots[4] = {
    {{329, 503}, {259, 562}, {325, 507}, &baby_character::thirdSkinSpot},
    {{524, 470}, {454, 529}, {520, 473}, &baby_character::firstSkinSpot},
    {{348, 369}, {278, 430}, {344, 375}, &baby_character::secondSkinSpot},
    {{420, 566}, {348, 630}, {418, 567}, &baby_character::fourthSkinSpot},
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

inline constexpr DesignPicture kBackground{"Background_I_Pad_Size11.png", {384, 512}};
inline constexpr DesignPicture kBottomStrip{"Background_I_PAd_Size1 copy.png", {368, 45}};
inline constexpr DesignPicture kPanel{"Panel.png", {384, 175}};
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
