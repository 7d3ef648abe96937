/*
 * Holds the layout of the blood zoom: pictures, positions and reveal areas, read by index when
 * sprites are built and when the glass is tested.
 */
#include "game/phases/checkup/blood_zoom_items.h"

namespace game {

// Each area is 50 by 50 and starts at the cell's position, except the fourth: 232, 442 against
// 239, 449.
const std::array<BloodItem, 9> kBloodCells = {{
    {"Bluad_(1).png", {384, 512}, {384, 512, 50, 50}},
    {"Bluad_(2).png", {492, 497}, {492, 497, 50, 50}},
    {"Bluad_(3).png", {232, 742}, {232, 742, 50, 50}},
    {"Bluad_(4).png", {239, 449}, {232, 442, 50, 50}},
    {"Bluad_(5).png", {155, 196}, {155, 196, 50, 50}},
    {"Bluad_(6).png", {373, 320}, {373, 320, 50, 50}},
    {"Bluad_(7).png", {585, 199}, {585, 199, 50, 50}},
    {"Bluad_(8).png", {168, 664}, {168, 664, 50, 50}},
    {"Bluad_(9).png", {500, 642}, {500, 642, 50, 50}},
}};

// The first picture of each germ has two dots before the extension.
const std::array<BloodItem, 4> kGermItems = {{
    {"Guams_(1)..png", {257, 700}, {257, 700, 1, 1}},
    {"Guams_(2)..png", {552, 600}, {552, 600, 1, 1}},
    {"Guams_(3)..png", {422, 278}, {422, 278, 1, 1}},
    {"Guams_(4)..png", {163, 391}, {163, 391, 1, 1}},
}};

// Same order as kGermItems, because one index selects both frames of a germ.
const std::array<const char*, 4> kGermSecondFrames = {
    "Guams_(1).png",
    "Guams_(2).png",
    "Guams_(3).png",
    "Guams_(4).png",
};

}  // namespace game
