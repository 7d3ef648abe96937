#include "game/phases/checkup/checkup_tools.h"

namespace game {

namespace {
using namespace tool_code::checkup;
}

// The scanner has no working position: it stays under the finger until the baby zoom opens.
// It is tested against a second release point as well (see the touch end).
const std::array<CheckupTool, kToolCount> kCheckupTools = {{
    {{"Stethoscope_On_Panel.png", {135, 155}, 8, "Stethoscope_On_Use.png", {135, 155}, 8},
     available,
     available,
     {300, 0},
     {385, 515},
     {385, 515},
     {710, 515}},
    {{"_Injection_On_Panel.png", {289, 165}, 8, "Injection_Use_1.png", {289, 165}, 9},
     available,
     available,
     {-20, 15},
     {240, 476},
     {240, 476},
     {338, 405}},
    {{"Tube_On_Panel.png", {410, 165}, 8, "tube_1.png", {410, 165}, 8},
     available,
     available,
     {-20, 30},
     {444, 347},
     {444, 347},
     {444, 347}},
    {{"Baby_Chack_Machin_On_Panel.png", {525, 100}, 8, "Baby_Chack_Machin_Use.png", {525, 145}, 8},
     done,
     available,
     {280, -300},
     {375, 435},
     {375, 435},
     {}},
    {{"HartBit_Type_Machin_On_Panel.png", {685, 100}, 9, "HartBit_Type_Machin_Use_0.png", {685, 125}, 9},
     available,
     available,
     {200, 0},
     {385, 300},
     {380, 300},
     {585, 300}},
}};

const std::array<CheckupHint, kHintCount> kCheckupHints = {{
    {{488, 486}, {478, 486}, {488, 486}, 50},
    {{322, 413}, {312, 413}, {322, 413}, 50},
    {{487, 361}, {477, 361}, {487, 361}, 50},
    {{487, 361}, {477, 361}, {487, 361}, 50},
    {{476, 373}, {466, 373}, {476, 373}, 50},
    {{415, 331}, {415, 312}, {415, 331}, 20},
}};

}  // namespace game
