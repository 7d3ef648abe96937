#pragma once

#include <array>
#include <cstddef>

#include "engine/geometry.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/toolkit/sprites.h"

// Where everything of the delivery lies and how each of its tools behaves, in design-space
// points. The scene reads these tables; its handlers keep the order of their steps.
namespace game::delivery {

// Tool state codes carried by opacity, compared exactly by the handlers.
namespace code {
inline constexpr int available = 245;
inline constexpr int held = 254;         // the move handler moves a tool or strokes a piece only at this code
inline constexpr int unavailable = 150;  // not yet available, or used up after the cut
inline constexpr int bandageDragged = 255;
}  // namespace code

// What a tool's held code says once it is no longer in the hand.
namespace held {
inline constexpr int none = 0;
inline constexpr int releasedOnTool = 500;
inline constexpr int usedUp = 5;  // after the cut
}  // namespace held

inline constexpr std::array<DesignPicture, 5> kRoom = {{
    {"Background_D_I_PAd_Size.png", {384, 602}},
    {"Machin.png", {713, 376}},
    {"Masking_Screen.png", {736, 479}},
    {"------.png", {810, 440}},
    {"Background_I_PAd_Size1 copy.png", {384, 45}},
}};

// --- the opening ----------------------------------------------------------------------------
inline constexpr engine::Vec2 kScreenCentre{384, 512};
inline constexpr const char* kBirthBlanketFile = "new_h_Blancat_.png";
inline constexpr engine::Vec2 kBirthBlanketWaiting{-2713, 376};
inline constexpr engine::Vec2 kBirthBlanketOverMother{377, 294};
inline constexpr engine::Vec2 kBirthBlanketGone{3377, 294};
inline constexpr int kBirthBlanketZ = 5;
inline constexpr const char* kVeilFile = "Black_Background_Transparent_50%_I_Pad_Size.png";
inline constexpr float kVeilScale = 5;
inline constexpr int kVeilZ = 5;
inline constexpr const char* kClockFile = "watch_animation_ (1).png";
inline constexpr const char* kClockFrames = "watch_animation_ (%d).png";
inline constexpr int kClockFrameCount = 12;  // the even frames 2 .. 24
inline constexpr double kClockStartsAfter = 0.5;
inline constexpr double kClockFrameSeconds = 1.0;
inline constexpr int kClockZ = 6;
inline constexpr const char* kHoldingHandFile = "Hand_Catch_On_Baby..png";
inline constexpr std::array<engine::Vec2, 2> kHoldingHands = {{{195, 685}, {195, 439}}};
inline constexpr int kHoldingHandZ = 7;
inline constexpr int kSparkleZ = 15;
inline constexpr int kSettingsMenuZAfterBirth = 100;

// The hint hands, in the order they are built.
enum class Hand {
    FirstClip,
    SecondClip,
    Bandage,
    Blanket1,
    Blanket2,
    Blanket3,
    Clip1Target,
    Clip2Target,
    CutterTarget,
    BandageTarget,
};
inline constexpr std::size_t kHandCount = 10;

// --- the tools ------------------------------------------------------------------------------
inline constexpr const char* kPanelFile = "Panel.png";
inline constexpr engine::Vec2 kPanelAt{383, 175};
inline constexpr int kPanelZ = 7;

// The four dragged tools in panel order; each one's step unlocks the next.
enum class ToolId { FirstClip, SecondClip, Cutter, Bandage };
inline constexpr std::size_t kToolCount = 4;
inline constexpr ToolId kAllTools[kToolCount] = {ToolId::FirstClip, ToolId::SecondClip, ToolId::Cutter,
                                                 ToolId::Bandage};
inline constexpr ToolId kCordTools[] = {ToolId::FirstClip, ToolId::SecondClip, ToolId::Cutter};

struct DeliveryTool {
    const char* iconFile;
    engine::Vec2 home;  // also where the in-use sprite starts and goes back to
    int iconCode;
    int iconZ;
    const char* inUseFile;
    int inUseZ;
    engine::Vec2 target;  // the working position; arrival covers this point
    engine::Vec2 dragOffset;
    int heldCode;                       // while the tool is in the hand
    std::size_t clipsHeldWhileDragged;  // the clips already on the cord stay there meanwhile
    Hand targetHand;                    // hidden at the arrival
    const char* arrivalSound;           // or null
};

inline constexpr int kDragZ = 15;

inline constexpr std::array<DeliveryTool, kToolCount> kTools = {{
    {.iconFile = "thum-clip.png",
     .home = {129, 203},
     .iconCode = code::available,
     .iconZ = 11,
     .inUseFile = "use-clip-_1.png",
     .inUseZ = 11,
     .target = {389, 519},
     .dragOffset = {5, 35},
     .heldCode = 1,
     .clipsHeldWhileDragged = 0,
     .targetHand = Hand::Clip1Target,
     .arrivalSound = nullptr},
    {.iconFile = "thum-clip.png",
     .home = {252, 203},
     .iconCode = code::unavailable,
     .iconZ = 11,
     .inUseFile = "use-clip-_2.png",
     .inUseZ = 11,
     .target = {600, 385},
     .dragOffset = {5, 20},
     .heldCode = 2,
     .clipsHeldWhileDragged = 1,
     .targetHand = Hand::Clip2Target,
     .arrivalSound = nullptr},
    {.iconFile = "Cutter_Panel.png",
     .home = {386, 203},
     .iconCode = code::unavailable,
     .iconZ = 8,
     .inUseFile = "Cutter_Use_1.png",
     .inUseZ = 11,
     .target = {435, 490},
     .dragOffset = {5, 35},
     .heldCode = 3,
     .clipsHeldWhileDragged = 2,
     .targetHand = Hand::CutterTarget,
     .arrivalSound = nullptr},
    {.iconFile = "Bandage_Panel.png",
     .home = {510, 203},
     .iconCode = code::unavailable,
     .iconZ = 11,
     .inUseFile = "Bandage_Panel.png",
     .inUseZ = 11,
     .target = {396, 516},
     .dragOffset = {5, 40},
     .heldCode = 4,
     .clipsHeldWhileDragged = 0,
     .targetHand = Hand::BandageTarget,
     .arrivalSound = kPopSound},
}};

inline const DeliveryTool& layoutOf(ToolId id) { return kTools[std::size_t(id)]; }

inline constexpr const char* kCutterFrames = "Cutter_Use_%d.png";
inline constexpr int kCutterFrameCount = 4;
inline constexpr double kCutterFrameSeconds = 0.5;
inline constexpr engine::Vec2 kCordGone{597, -2000};
inline constexpr double kCordFallsAfter = 1.9;
inline constexpr double kCordFallSeconds = 1.0;
inline constexpr double kAftermathAfter = 1.9;
inline constexpr double kCutSparkleAfter = 2.1;
inline constexpr double kTouchesBackAfter = 3.0;
inline constexpr int kBandageZOnNavel = 10;

// --- the baby blanket -----------------------------------------------------------------------
inline constexpr DesignPicture kBlanketIcon{"Blancat_Panel.png", {655, 180}};
inline constexpr int kBlanketIconZ = 11;

enum class Piece { Stage1, Stage2Front, Stage2Back, Stage3Front, Stage3, WrappedFront, WrappedBack };
inline constexpr std::size_t kPieceCount = 7;

struct PieceLayout {
    const char* file;
    engine::Vec2 at;
    int z;
};

inline constexpr std::array<PieceLayout, kPieceCount> kPieces = {{
    {"Blancat_Use_011.png", {383, 532}, 6},
    {"Blancat_Use_022.png", {313, 486}, 12},
    {"Blancat_Use_033.png", {452, 515}, 6},
    {"Blancat_Use_044.png", {402, 462}, 12},
    {"Blancat_Use_055.png", {402, 507}, 8},
    {"Blancat_Use_066.png", {396, 567}, 12},
    {"Blancat_Use_Back_Part1.png", {400, 614}, 6},
}};

// A stroke counts while the tested piece's box meets the check point and the finger is inside it.
inline constexpr engine::Vec2 kStage1Check{170, 560};
inline constexpr engine::Vec2 kStage2Check{600, 618};
inline constexpr engine::Vec2 kStage3Check{389, 190};

// --- hint hands -----------------------------------------------------------------------------
struct HandLayout {
    engine::Vec2 rest;
    float rotation;
    bool mirrored;   // vertically
    engine::Vec2 a;  // each pointing moves to A, then to B
    engine::Vec2 b;
};

inline constexpr std::array<HandLayout, kHandCount> kHands = {{
    {{155, 350}, -90, false, {155, 360}, {155, 340}},
    {{290, 371}, -90, false, {290, 351}, {290, 331}},
    {{538, 345}, -90, false, {538, 355}, {538, 345}},
    {{145, 545}, -180, true, {135, 545}, {145, 545}},
    // Blanket hands 2 and 3 shuttle from the build on and are only shown and hidden.
    {{581, 545}, -180, true, {574, 545}, {581, 545}},
    {{351, 259}, -90, true, {341, 259}, {351, 259}},
    {{495, 446}, 0, false, {485, 446}, {495, 446}},
    {{652, 373}, 0, false, {642, 373}, {652, 373}},
    {{570, 443}, 0, false, {580, 443}, {570, 443}},
    {{505, 446}, 0, false, {515, 446}, {505, 446}},
}};

inline constexpr int kHandZ = 50;
inline constexpr double kFirstClipHintEvery = 13;
inline constexpr double kSlowHintEvery = 0.5;
inline constexpr double kQuickHintEvery = 0.2;
inline constexpr double kShuttleSeconds = 0.5;

// --- the baby -------------------------------------------------------------------------------
inline constexpr double kExpressionsEvery = 3.0;
inline constexpr double kExpressionsEveryBeforeCompletion = 5.0;
inline constexpr double kCompletionSparkleAfter = 0.2;
inline constexpr float kGazeFrom = 300;  // a finger lower than this leaves the baby's face at rest

}  // namespace game::delivery
