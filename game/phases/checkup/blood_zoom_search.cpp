/*
 * Runs the search for germs under a movable glass. A touch or move inside the ground carries the
 * lens along, and the lens's bounding box then decides which pictures are raised by z-order. While
 * the finger moves, a germ under the glass is timed: its timer sets revealed, and a later move
 * over it sets found. Killing takes a new touch on a found germ. The handlers store location
 * first, because later steps read it.
 */
#include "engine/director.h"
#include "game/phases/checkup/blood_zoom.h"
#include "game/phases/checkup/blood_zoom_items.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

constexpr double kRevealInterval = 0.5;
constexpr int kShownZ = 1;
constexpr int kHiddenZ = -1;
constexpr int kRingZAfterTouch = 3;

}  // namespace

void zoom_view1::touchesBegan(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    if (ground->boundingBox().contains(location)) {
        lens.follow(*this, location);
        reorderChild(lens.ring, kRingZAfterTouch);
    }
    revealUnderGlass(true);
    completeWhenAllKilled();
}

void zoom_view1::touchesMoved(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    if (ground->boundingBox().contains(location)) lens.follow(*this, location);
    // Runs even when the finger has left the ground: the glass then keeps its last place, and a
    // germ under it goes on being timed.
    revealUnderGlass(false);
    sound();
}

void zoom_view1::touchesEnded(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    // Lifting the finger stops the timing of germs not yet revealed, but revealed and found keep
    // their values, so a later touch can still kill a found germ.
    for (int g = 0; g < kGerms; ++g) cancelGermTimer(g);
    if (!soundArmed) audio().stopEffect(searchingSound);
    soundArmed = true;
    if (ground->boundingBox().contains(location)) lens.follow(*this, location);
}

void zoom_view1::sound() {
    if (!soundArmed) return;
    searchingSound = audio().playEffect(sound_files::kThermometer, true);
    soundArmed = false;
}

void zoom_view1::revealCells(bool touchBegan) {
    const engine::Rect glass = lens.magnifier->boundingBox();
    // If the glass overlaps several areas, the last cell in the table wins: with cells 2 and 5
    // overlapped, 2 is raised, then 5 is raised and 2 put back.
    for (int i = 0; i < kCells; ++i) {
        if (!glass.intersects(kBloodCells[i].revealArea)) {
            reorderChild(cells[i], kHiddenZ);
            continue;
        }
        reorderChild(cells[i], kShownZ);
        for (int other = 0; other < kCells; ++other)
            if (other != i) reorderChild(cells[other], kHiddenZ);
        if (touchBegan) reorderChild(germs[0].sprite, kHiddenZ);
    }
}

void zoom_view1::revealUnderGlass(bool touchBegan) {
    revealCells(touchBegan);
    const engine::Rect glass = lens.magnifier->boundingBox();
    for (int g = 0; g < kGerms; ++g) {
        Germ& germ = germs[g];
        if (!glass.intersects(kGermItems[g].revealArea)) {
            reorderChild(germ.sprite, kHiddenZ);
            continue;
        }
        reorderChild(germ.sprite, kShownZ);
        // Puts back the cell that revealCells has just raised, so germs have to be handled after
        // cells.
        for (engine::Sprite* cell : cells) reorderChild(cell, kHiddenZ);
        if (!touchBegan) {
            if (germ.revealed) {
                cancelGermTimer(g);
                germ.found = true;
            } else {
                restartGermTimer(g);
            }
        } else if (germ.sprite->boundingBox().contains(location)) {
            cancelGermTimer(g);
            if (germ.found) killGerm(g);
        }
    }
}

void zoom_view1::germs1_sch() { schedule<&zoom_view1::germs1_hint>(kRevealInterval); }
void zoom_view1::germs2_sch() { schedule<&zoom_view1::germs2_hint>(kRevealInterval); }
void zoom_view1::germs3_sch() { schedule<&zoom_view1::germs3_hint>(kRevealInterval); }
void zoom_view1::germs4_sch() { schedule<&zoom_view1::germs4_hint>(kRevealInterval); }
void zoom_view1::germs1_hint() { germs[0].revealed = true; }
void zoom_view1::germs2_hint() { germs[1].revealed = true; }
void zoom_view1::germs3_hint() { germs[2].revealed = true; }
void zoom_view1::germs4_hint() { germs[3].revealed = true; }

// Schedule and unschedule take the callback as a template argument, so a run-time index needs a
// switch. An index outside 0 to 3 does nothing.
void zoom_view1::restartGermTimer(int g) {
    switch (g) {
    case 0:
        germs1_sch();
        break;
    case 1:
        germs2_sch();
        break;
    case 2:
        germs3_sch();
        break;
    case 3:
        germs4_sch();
        break;
    }
}

void zoom_view1::cancelGermTimer(int g) {
    switch (g) {
    case 0:
        unschedule<&zoom_view1::germs1_hint>();
        break;
    case 1:
        unschedule<&zoom_view1::germs2_hint>();
        break;
    case 2:
        unschedule<&zoom_view1::germs3_hint>();
        break;
    case 3:
        unschedule<&zoom_view1::germs4_hint>();
        break;
    }
}

}  // namespace game
