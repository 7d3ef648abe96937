#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "engine/geometry.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/toolkit/sprites.h"

// Where everything of the examination lies and how each instrument behaves, in design-space
// points. The scene reads these tables; its handlers keep the order of their steps.
namespace game::examination {

// The five instruments in panel order; a tool's number (the scene's selection) is its index + 1.
enum class Instrument { Meter, Ecg, Thermometer, Saline, Mask };
inline constexpr std::size_t kInstrumentCount = 5;
inline constexpr int number(Instrument i) { return int(i) + 1; }
inline constexpr Instrument kAllInstruments[kInstrumentCount] = {
    Instrument::Meter, Instrument::Ecg, Instrument::Thermometer, Instrument::Saline, Instrument::Mask};

// The selection after the saline was released before its target.
inline constexpr int kSalinePutBack = 10;

// A point that the fourth mother, drawn larger, has somewhere else.
struct MotherPoint {
    engine::Vec2 standard;
    engine::Vec2 fourthMother;
    engine::Vec2 forLady(int lady) const { return lady == 4 ? fourthMother : standard; }
};

struct HintLayout {
    engine::Vec2 first;
    engine::Vec2 second;
    float rotation = 0;
};

struct InstrumentLayout {
    const char* iconFile;
    engine::Vec2 home;
    float iconScale;  // times the design factors, or as it stands where `iconScalePlain`
    bool iconScalePlain;
    const char* inUseFile;  // null: the icon itself is dragged
    engine::Vec2 inUseStart;
    float inUseScale;  // times the design factors; 0 keeps it collapsed until picked up
    int inUseZ;
    engine::Vec2 dragOffset;
    float followsRightOf;  // the in-use sprite follows only a finger right of this line
    int dragZ;
    engine::Rect target;  // corner and size
    MotherPoint working;
    engine::Vec2 releasedAt;      // where the in-use sprite waits after an early release
    engine::Vec2 afterTreatment;  // where it waits after its treatment
    double treatmentSeconds;      // from arrival to the member that ends the treatment
    int restingIconZ;             // while no drag lifts it
    bool collapsesWhenPutBack;    // another tool's pick-up also collapses the in-use sprite
    HintLayout hint;
    const char* promptFile;
    Rearm rearm;
};

inline constexpr int kIconZ = 15;
inline constexpr float kAnywhere = std::numeric_limits<float>::lowest();
// The mask follows the finger only right of this line.
inline constexpr float kMaskFollowsRightOf = 430;

inline const std::array<InstrumentLayout, kInstrumentCount> kInstruments = {{
    {.iconFile = "Chack_B.P_Machin_Panel.png",
     .home = {128, 161},
     .iconScale = 1,
     .iconScalePlain = false,
     .inUseFile = nullptr,
     .inUseStart = {},
     .inUseScale = 0,
     .inUseZ = kIconZ,
     .dragOffset = {-10, 45},
     .followsRightOf = kAnywhere,
     .dragZ = 15,
     .target = {216, 479, 10, 10},
     .working = {},
     .releasedAt = {},
     .afterTreatment = {},
     .treatmentSeconds = 0,
     .restingIconZ = 5,
     .collapsesWhenPutBack = false,
     .hint = {{305, 389}, {305, 329}},
     .promptFile = "check the blooD pressure.mp3",
     .rearm = Rearm::every(0.7)},
    {.iconFile = "HartBit_Type_Machin_On_Panel.png",
     .home = {268, 146},
     .iconScale = 0.6f,
     .iconScalePlain = true,
     .inUseFile = "HartBit_Type_Machin_Use_0.png",
     .inUseStart = {456, 153},
     .inUseScale = 1,
     .inUseZ = 15,
     .dragOffset = {200, -10},
     .followsRightOf = kAnywhere,
     .dragZ = 25,
     .target = {387, 394, 1, 1},
     .working = {{591, 294}, {591, 294}},
     .releasedAt = {456, 153},
     .afterTreatment = {456, 103},
     .treatmentSeconds = 5,
     .restingIconZ = 4,
     .collapsesWhenPutBack = false,
     .hint = {{465, 308}, {465, 380}},
     .promptFile = "need to check the ecg.mp3",
     .rearm = Rearm::every(0.7)},
    {.iconFile = "Head-Controller_Panel.png",
     .home = {410, 146},
     .iconScale = 1,
     .iconScalePlain = false,
     .inUseFile = "Head-Controller_Use.png",
     .inUseStart = {797, 165},
     .inUseScale = 0,
     .inUseZ = 5,
     .dragOffset = {350, 20},
     .followsRightOf = kAnywhere,
     .dragZ = 35,
     .target = {385, 791, 1, 1},
     .working = {{861, 753}, {861, 753}},
     .releasedAt = {797, 165},
     .afterTreatment = {797, 165},
     .treatmentSeconds = 2,
     .restingIconZ = 3,
     .collapsesWhenPutBack = false,
     .hint = {{450, 708}, {450, 748}},
     .promptFile = "check the temreture.mp3",
     .rearm = Rearm::once(0.7)},
    {.iconFile = "Pip_Machin__Panel.png",
     .home = {590, 90},
     .iconScale = 0.8f,
     .iconScalePlain = false,
     .inUseFile = "Pip_Machin__Use_1.png",
     .inUseStart = {630, 153},
     .inUseScale = 1,
     .inUseZ = 5,
     .dragOffset = {50, -20},
     .followsRightOf = kAnywhere,
     .dragZ = 25,
     .target = {571, 439, 1, 1},
     .working = {{695, 319}, {685, 366}},
     .releasedAt = {630, 153},
     .afterTreatment = {630, 153},
     .treatmentSeconds = 2,
     .restingIconZ = 2,
     .collapsesWhenPutBack = false,
     .hint = {{610, 351}, {610, 401}, 30},
     .promptFile = "need to have some saline.mp3",
     .rearm = Rearm::once(0.2)},
    {.iconFile = "Mask_Use copy 2.png",
     .home = {705, 120},
     .iconScale = 0.7f,
     .iconScalePlain = false,
     .inUseFile = "Mask_Use.png",
     .inUseStart = {705, 131},
     .inUseScale = 0,
     .inUseZ = 5,
     .dragOffset = {100, -80},
     .followsRightOf = kMaskFollowsRightOf,
     .dragZ = 25,
     .target = {462, 542, 1, 1},
     .working = {{562, 555}, {562, 555}},
     .releasedAt = {705, 131},
     .afterTreatment = {705, 131},
     .treatmentSeconds = 4,
     .restingIconZ = 1,
     .collapsesWhenPutBack = true,
     .hint = {{460, 669}, {460, 649}},
     .promptFile = "i need to have some oxigen.mp3",
     .rearm = Rearm::once(0.5)},
}};

inline const InstrumentLayout& layoutOf(Instrument i) { return kInstruments[std::size_t(i)]; }

// The saline picks the in-use sprite up a little off the finger, then drags it further off.
inline constexpr engine::Vec2 kSalinePickUpOffset{10, -10};

// --- the blood-pressure meter's props ---------------------------------------------------
inline constexpr const char* kCuffFile = "Chack_B.P_Machin_Use_1.png";
inline constexpr const char* kCuffPumpingFile = "Chack_B.P_Machin_Use_2.png";
inline constexpr MotherPoint kCuff{{409, 389}, {413, 422}};
// The bulb is an invisible touch area: hidden, nearly transparent.
inline constexpr const char* kBulbFile = "Red_Point_1.png";
inline constexpr MotherPoint kBulb{{611, 289}, {619, 319}};
inline constexpr float kBulbIdleScale = 4.5f;
inline constexpr float kBulbCuffOnScale = 2.5f;
inline constexpr int kBulbOpacity = 10;
struct GaugeMark {
    const char* file;
    MotherPoint at;
};
inline constexpr std::array<GaugeMark, 4> kGaugeMarks = {{
    {"Red_Point_1.png", {{360, 339}, {366, 369}}},
    {"Red_Point_2.png", {{360, 352}, {366, 382}}},
    {"Red_Point_3.png", {{360, 365}, {366, 394}}},
    {"Red_Point_4.png", {{360, 379}, {366, 406}}},
}};
// Pumps 1..4 each raise a gauge mark; the sixth completes the measurement.
inline constexpr int kPumpsToMeasure = 6;
inline constexpr HintLayout kPumpHint{{703, 239}, {703, 249}};

// --- the ECG monitor -------------------------------------------------------------------
inline constexpr const char* kMonitorFile = "HartBit_Type_Machin_Use_1.png";
inline constexpr engine::Vec2 kMonitorOffScreen{1000, 678};
inline constexpr engine::Vec2 kMonitorShown{820, 678};
inline constexpr engine::Vec2 kMonitorGone{1200, 678};
inline constexpr double kMonitorSlideSeconds = 1.0;
inline constexpr const char* kMonitorMaskFile = "HartBit_Type_Machin_Use_Mask.png";
inline constexpr engine::Vec2 kMonitorMaskInScreen{81, 85};
inline constexpr const char* kTraceFile = "Bit.png";
inline constexpr engine::Vec2 kTraceInMask{60, 90};
inline constexpr engine::Rect kTraceWindow{10, 0, 100, 23};
inline constexpr float kTraceWrapsAfter = 227;
inline constexpr double kTraceScrollInterval = 0.1;

// One pixel further; back to 0 from the last position.
inline constexpr float scrolled(float at, float wrapsAfter) { return at >= wrapsAfter ? 0 : at + 1; }

// --- the saline's bandages and the mask's oxygen flow -----------------------------------
inline constexpr const char* kBandageFile = "Bandage1.png";
inline constexpr std::array<MotherPoint, 2> kBandages = {{{{560, 447}, {561, 479}}, {{550, 465}, {550, 495}}}};
inline constexpr int kBandageZ = 35;
inline constexpr const char* kOxygenFlowFile = "------.png";
inline constexpr engine::Vec2 kOxygenFlowAt{770, 399};
inline constexpr engine::Rect kOxygenFlowWindow{0, 0, 50, 100};
inline constexpr float kOxygenFlowWrapsAfter = 30;

// --- room -------------------------------------------------------------------------------
inline constexpr std::array<DesignPicture, 3> kRoom = {{
    {"Background_D_I_PAd_Size.png", {384, 602}},
    {"Background_I_PAd_Size1 copy.png", {368, 45}},
    {"Machin.png", {719, 312}},
}};
inline constexpr DesignPicture kPanel{"Panel.png", {384, 175}};
inline constexpr engine::Vec2 kMotherAt{-7, -14};

}  // namespace game::examination
