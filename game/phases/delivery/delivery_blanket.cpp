/*
 * Wraps the baby in three stages, each needing a touch of its own; the begin, move and end
 * handlers do nothing until blanketUnlocked is set. A piece's opacity doubles as its state: touch
 * begin writes the held code and moveBlanket looks for it. A counted stroke raises the stage's
 * done flag, which both lets touch end show the next pieces and lets a later touch begin arm them,
 * so the stages cannot be skipped. The third stroke moves completionStage to 2, and the touch end
 * after it fills the bar.
 */
#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/hit_test.h"

// The blanket is not dragged: the player strokes the piece of each stage in turn. A touch begin
// inside a piece arms it (held code), the stroke counts on a move inside it, and the next touch
// end lays the next stage's pieces.
namespace game {

using namespace delivery;

// Compares the piece with a fixed point and ignores the finger; strokes adds the finger test.
bool level_3::meetsCheck(Piece p, engine::Vec2 check) const { return meets(*piece(p), targetSquare(check.x, check.y)); }

bool level_3::strokes(Piece p, engine::Vec2 check) const {
    return meetsCheck(p, check) && game::touches(*piece(p), touch_point);
}

void level_3::keepBandageOnNavel() { putOnTarget(ToolId::Bandage); }

// Once the third stroke is done the phase stays complete: a later touch in an earlier piece
// must not hold back its end.
void level_3::strokeUnderWay() {
    if (!stage3Done) completionStage = 1;
}

// Bringing a sprite back takes both a scale and a visibility call, as endBlanket does for the
// icon.
void level_3::shrinkAway(engine::Sprite* sprite) {
    sprite->setVisible(false);
    sprite->setScale(0);
}

void level_3::beginBlanket() {
    if (!blanketUnlocked) return;
    cordIconsHome();
    keepBandageOnNavel();
    // Has to come before the pick-up below, which schedules the towel prompt; cancelling
    // afterwards would silence it.
    cancelAllTimed();
    if (game::touches(*blanketIcon, touch_point) && !blanketPicked) {
        keepBandageOnNavel();
        playEffect(kSelectSound);
        scheduleOnce<&level_3::towel_sound>(kTowelPromptAfter);
        blanketIcon->setOpacity(code::held);
        shrinkAway(blanketIcon);
        // Stage 1 is armed by touching the icon, not the piece itself, and blanketPicked lets that
        // happen once. The later stages are armed by a touch on their own piece.
        piece(Piece::Stage1)->setOpacity(code::held);
        piece(Piece::Stage1)->setVisible(true);
        blanketActive = true;
        strokeUnderWay();
        bend1();
        blanketPicked = true;
    }
    if (game::touches(*piece(Piece::Stage2Back), touch_point) && meetsCheck(Piece::Stage2Back, kStage2Check) &&
        stage1Done) {
        keepBandageOnNavel();
        cancelAllTimed();
        piece(Piece::Stage2Front)->setOpacity(code::held);
        piece(Piece::Stage2Back)->setOpacity(code::held);
        blanketIcon->setScale(0);
        piece(Piece::Stage1)->setScale(0);
        strokeUnderWay();
    }
    if (game::touches(*piece(Piece::Stage3), touch_point) && meetsCheck(Piece::Stage3, kStage3Check) && stage2Done) {
        keepBandageOnNavel();
        cancelAllTimed();
        piece(Piece::Stage3Front)->setOpacity(code::held);
        piece(Piece::Stage3)->setOpacity(code::held);
        blanketIcon->setScale(0);
        piece(Piece::Stage1)->setScale(0);
        strokeUnderWay();
    }
}

// One drag cannot finish two stages, since the held code is written only at touch begin. Touch 1
// arms Stage1 and sets stage1Done; only touch 2 can then arm Stage2Back, and touch 3 Stage3.
void level_3::moveBlanket() {
    if (!blanketUnlocked) return;
    if (piece(Piece::Stage1)->opacity() == code::held) {
        shrinkAway(blanketIcon);
        if (strokes(Piece::Stage1, kStage1Check) && blanketActive) {
            keepBandageOnNavel();
            stage1Done = true;
            // Moves inside a piece keep coming, so the counter lets the pop sound once per stage:
            // 1 to 2 here, then 2 to 3 and 3 to 4 below.
            if (blanketSoundStep == 1) {
                playEffect(kPopSound);
                blanketSoundStep = 2;
            }
            shrinkAway(hand(Hand::Blanket1).sprite());
            hand(Hand::Blanket2).show();
            strokeUnderWay();
        }
    }
    if (piece(Piece::Stage2Back)->opacity() == code::held) {
        shrinkAway(piece(Piece::Stage1));
        shrinkAway(blanketIcon);
        if (strokes(Piece::Stage2Back, kStage2Check)) {
            keepBandageOnNavel();
            cancelAllTimed();
            if (blanketSoundStep == 2) {
                playEffect(kPopSound);
                blanketSoundStep = 3;
            }
            shrinkAway(hand(Hand::Blanket2).sprite());
            hand(Hand::Blanket3).show();
            stage2Done = true;
            strokeUnderWay();
        }
    }
    if (piece(Piece::Stage3)->opacity() == code::held && strokes(Piece::Stage3, kStage3Check)) {
        stage3Done = true;
        cancelAllTimed();
        shrinkAway(hand(Hand::Blanket3).sprite());
        if (blanketSoundStep == 3) {
            playEffect(kPopSound);
            blanketSoundStep = 4;
        }
        completionStage = 2;
    }
}

void level_3::endBlanket() {
    if (!blanketUnlocked) return;
    if (meetsCheck(Piece::Stage1, kStage1Check) && stage1Done) {
        keepBandageOnNavel();
        shrinkAway(piece(Piece::Stage1));
        shrinkAway(blanketIcon);
        piece(Piece::Stage2Front)->setVisible(true);
        piece(Piece::Stage2Back)->setVisible(true);
    } else if (!meetsCheck(Piece::Stage1, kStage1Check) && !blanketPicked) {
        // Reached only while the blanket has not been picked up; after that the icon must stay
        // away, as the stage pieces take its place.
        blanketIcon->setScale(ds.uniform());
        blanketIcon->setVisible(true);
    }
    if (meetsCheck(Piece::Stage2Back, kStage2Check) && stage2Done) {
        keepBandageOnNavel();
        shrinkAway(piece(Piece::Stage1));
        blanketIcon->setScale(0);
        piece(Piece::Stage2Front)->setVisible(false);
        piece(Piece::Stage2Back)->setVisible(false);
        piece(Piece::Stage3Front)->setVisible(true);
        piece(Piece::Stage3)->setVisible(true);
    }
    if (meetsCheck(Piece::Stage3, kStage3Check) && stage3Done) {
        keepBandageOnNavel();
        for (Piece p : {Piece::Stage1, Piece::Stage2Front, Piece::Stage2Back, Piece::Stage3Front, Piece::Stage3})
            piece(p)->setVisible(false);
        hand(Hand::Blanket2).hide();
        hand(Hand::Blanket3).hide();
        piece(Piece::WrappedFront)->setVisible(true);
        piece(Piece::WrappedBack)->setVisible(true);
        // Sets an absolute percentage instead of adding a step, so running this branch again at a
        // later touch end leaves the bar at 100.
        setProgress(100);
    }
}

}  // namespace game
