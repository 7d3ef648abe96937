/*
 * Holds one row per check-up tool, from which the scene builds the sprites and the touch handlers
 * take offsets, targets, sounds and prompts. layoutOf uses the ToolId as index, so the rows must
 * stand in the order of that enum. A field left out takes its default from CheckupTool: the
 * injection names no prompt, so its file is null and beginPickUp skips the latch. Named fields
 * must also follow the order in which the struct declares them, or the table does not compile.
 */
#include "game/phases/checkup/checkup_tools.h"

namespace game::checkup {

namespace {

// Above the panel at 7, the tools at 8 and 9 and a dragged tool at 10, so a hand is drawn over the
// tool it guides.
constexpr int kHandZ = 50;
// Shared by the tube, scanner and monitor; the stethoscope's row gives its own shorter delay.
constexpr double kPromptDelay = 0.1;

}  // namespace

// The scanner has no working position: it stays under the finger until the baby zoom opens.
// The heart monitor is lifted to the top of its own z-order when picked up, and its probe
// keeps its place in the drawing order while dragged.
const std::array<CheckupTool, kToolCount> kTools = {{
    {.layout = {"Stethoscope_On_Panel.png", {135, 155}, 8, "Stethoscope_On_Use.png", {135, 155}, 8},
     .dragOffset = {300, 0},
     .pickUpZ = kDragZ,
     .limits = FollowLimits{690, 300, 95, 395},
     .homesOtherTools = true,
     .dragsOnlyInHand = true,
     .arrivalTarget = {385, 515},
     .working = engine::Vec2{710, 515},
     .releaseTarget = {385, 515},
     .homeRestoresZ = true,
     .hint = {{488, 486}, {478, 486}, {488, 486}, kHandZ},
     .prompt = {"check babys heart beat.mp3", {"tool1_sound_sch", "for_sound_t1"}, 0.001, Rearm::every(1.0)}},
    {.layout = {"_Injection_On_Panel.png", {289, 165}, 8, "Injection_Use_1.png", {289, 165}, 9},
     .dragOffset = {-20, 15},
     .dragsOnlyInHand = true,
     .arrivalTarget = {240, 476},
     .working = engine::Vec2{338, 405},
     .arrivalSound = "aahh its pain full.mp3",
     .releaseTarget = {240, 476},
     .hint = {{322, 413}, {312, 413}, {322, 413}, kHandZ}},
    {.layout = {"Tube_On_Panel.png", {410, 165}, 8, "tube_1.png", {410, 165}, 8},
     .dragOffset = {-20, 30},
     .arrivalTarget = {444, 347},
     .working = engine::Vec2{444, 347},
     .arrivalSound = "8 cream.mp3",
     .releaseTarget = {444, 347},
     .homeRestoresInUse = true,
     .hint = {{487, 361}, {477, 361}, {487, 361}, kHandZ},
     .prompt = {"aply some jell.mp3", {"tool3_sound_sch", "for_sound_t3"}, kPromptDelay, Rearm::once(0.7)}},
    {.layout = {"Baby_Chack_Machin_On_Panel.png", {525, 100}, 8, "Baby_Chack_Machin_Use.png", {525, 145}, 8},
     .iconCode = tool_code::checkup::done,
     .dragOffset = {280, -300},
     .arrivalTarget = {375, 435},
     .startsOnArrival = true,
     .releaseTarget = {375, 415},
     .hint = {{476, 373}, {466, 373}, {476, 373}, kHandZ},
     .prompt = {"its sonography time.mp3", {"tool4_sound_sch", "for_sound_t4"}, kPromptDelay, Rearm::once(0.7)}},
    {.layout = {"HartBit_Type_Machin_On_Panel.png", {685, 100}, 9, "HartBit_Type_Machin_Use_0.png", {685, 125}, 9},
     .dragOffset = {200, 0},
     .pickUpZ = 9,
     .followsFinger = false,
     .limits = FollowLimits{300, 20, 555, 605},
     .dragZ = std::nullopt,
     .arrivalTarget = {385, 300},
     .working = engine::Vec2{585, 300},
     .releaseTarget = {380, 300},
     .hint = {{487, 361}, {477, 361}, {487, 361}, kHandZ},
     .prompt = {"need to check the ecg.mp3", {"tool5_sound_sch", "for_sound_t5"}, kPromptDelay, Rearm::every(1.0)}},
}};

}  // namespace game::checkup
