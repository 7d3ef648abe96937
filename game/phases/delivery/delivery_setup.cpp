/*
 * Assembles the delivery scene in two stages. init lays out the room, mother, opening sprites and
 * hint hands and starts the opening; the opening's callback later calls tools for the panel, the
 * tool pairs and the blanket. Both stages place things through ds, which is therefore read first.
 */
#include "engine/actions.h"
#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_mom.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_entry.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/sprites.h"

namespace game {

using namespace delivery;

bool level_3::init() {
    ds = DesignSpace::read();
    // Lasts only until the mother is added, which switches touches off again; baby() turns them
    // back on.
    setTouchEnabled(true);
    enterPhaseScene(*this);

    main_background1();
    audio().playBackgroundMusic(kMusic, true);
    demoClass::KivPromotion_HideMoreButton();
    addDeliveryBedMother();

    progress = ProgressBar::add(*this);
    // Has to precede runOpening, which runs its action on the clock created here.
    addOpeningSprites();
    runOpening();
    scheduleOnce<&level_3::blanket_sch>(0.5);
    addHintHands();

    settings.build(*this);
    runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([this] { titleSound2(); })));
    return true;
}

void level_3::main_background1() {
    for (const DesignPicture& picture : kRoom) addDesignPicture(*this, ds, picture, 0);
}

void level_3::addDeliveryBedMother() { addDeliveryMom(*this, gameState.lady); }

// The holding hands first, then the blanket and the veil over the mother, the clock over them.
void level_3::addOpeningSprites() {
    for (std::size_t k = 0; k < holdingHands.size(); ++k) {
        holdingHands[k] = addDesignPicture(*this, ds, kHoldingHandFile, kHoldingHands[k], kHoldingHandZ);
        holdingHands[k]->setVisible(false);
    }
    birthBlanket = addDesignPicture(*this, ds, kBirthBlanketFile, kBirthBlanketWaiting, kBirthBlanketZ);
    birthBlanket->setVisible(false);
    veil = addDesignPicture(*this, ds, kVeilFile, kScreenCentre, kVeilZ);
    // Replaces the scale given by addDesignPicture, so the design factors are multiplied in again.
    veil->setScale(kVeilScale * ds.sx, kVeilScale * ds.sy);
    auto watch = engine::Sprite::create(kClockFile);
    watch->setPosition(ds.point(kScreenCentre.x, kScreenCentre.y));
    watch->setScale(ds.uniform());
    clock = addChild(std::move(watch), kClockZ);
}

void level_3::addHintHands() {
    for (std::size_t k = 0; k < hands.size(); ++k) {
        // The index is also the Hand value, so kHands has to follow the order of that enum.
        const HandLayout& l = kHands[k];
        hands[k] = HintHand::shuttling(*this, l.rest, l.a, l.b, kHandZ);
        hands[k].sprite()->setRotation(l.rotation);
        hands[k].sprite()->setFlippedY(l.mirrored);
        if (Hand(k) == Hand::FirstClip) schedule<&level_3::hint_sch1>(kFirstClipHintEvery);
    }
    // These two are given their endless move between a and b at set-up.
    for (Hand h : {Hand::Blanket2, Hand::Blanket3}) {
        const HandLayout& l = kHands[std::size_t(h)];
        hand(h).sprite()->runAction(
            engine::repeatForever(engine::sequence(engine::moveTo(kShuttleSeconds, ds.point(l.a.x, l.a.y)),
                                                   engine::moveTo(kShuttleSeconds, ds.point(l.b.x, l.b.y)))));
    }
}

void level_3::tools() {
    // A non-null panel is what lets the touch handlers past their early return. The tools and
    // blanket pieces they use are filled in by the same call, before another touch can be handled.
    panel = addDesignPicture(*this, ds, kPanelFile, kPanelAt, kPanelZ);
    addToolPairs();
    addBlanket();
}

void level_3::addToolPairs() {
    for (std::size_t k = 0; k < toolSet.size(); ++k) {
        const DeliveryTool& l = kTools[k];
        ToolPair& pair = toolSet[k].pair;
        // Icon and in-use sprite share one home, so a lifted tool appears just where its icon lay.
        pair = addToolPair(*this, {l.iconFile, l.home, l.iconZ, l.inUseFile, l.home, l.inUseZ}, l.iconCode);
        // The opacity doubles as the tool's state code: dragging a cord tool requires the held
        // code on this sprite.
        pair.inUse->setOpacity(code::available);
    }
    // The chain starts here: completing each cord tool unlocks the next, ending with the bandage.
    tool(ToolId::FirstClip).unlocked = true;
}

void level_3::addBlanket() {
    auto icon = engine::Sprite::create(kBlanketIcon.file);
    icon->setPosition(ds.point(kBlanketIcon.at.x, kBlanketIcon.at.y));
    icon->setScale(ds.uniform());
    // Stays at this code until the bandage is released on its target, which sets it to available.
    icon->setOpacity(code::unavailable);
    blanketIcon = addChild(std::move(icon), kBlanketIconZ);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k] = addDesignPicture(*this, ds, kPieces[k].file, kPieces[k].at, kPieces[k].z);
        pieces[k]->setVisible(false);
        pieces[k]->setOpacity(code::available);
    }
}

}  // namespace game
