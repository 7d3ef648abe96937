/*
 * Builds the examination scene: init turns the layout tables into sprites and leaves the scene
 * ready for touches. Design-space points become screen positions through ds, so ds is read before
 * any picture is added. The mother is created first of all the pictures, because her failure is
 * the one case that ends the build with false. Each add step stores plain pointers in members,
 * while the nodes belong to the layer or to a parent sprite. Props and in-use sprites start hidden
 * and wait for their tool.
 */
#include "engine/actions.h"
#include "game/characters/mom_character.h"
#include "game/phases/examination/examination.h"
#include "game/phases/examination/examination_sounds.h"
#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_entry.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/sprites.h"

namespace game {

using namespace examination;

bool New_Phase2::init() {
    ds = DesignSpace::read();
    enterPhaseScene(*this);
    std::unique_ptr<mom_character> mom = mom_character::create();
    if (!mom) return false;

    // Each tool starts with its voice prompt armed and a token of 1, so nothing depends on what
    // the members held before init.
    for (Tool& t : tools) {
        t.latch.rearm();
        t.token = 1;
    }

    audio().playBackgroundMusic(kMusic, true);
    scheduleOnce<&New_Phase2::title_s>(0.8);
    setTouchEnabled(true);

    addRoom();
    addMother(std::move(mom));

    progress = ProgressBar::add(*this);
    addPanelAndIcons();
    addHintHands();
    addProps();
    addInUseSprites();
    settings.build(*this);

    // build has already created the sound button whose picture this call sets, so the order of the
    // two matters.
    settings.applySoundState();
    runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([this] { titleSound2(); })));
    demoClass::KivPromotion_HideMoreButton();
    return true;
}

// Only the position is converted here. The scales go through as given, so a caller that wants
// design scaling multiplies by ds.sx and ds.sy itself.
engine::Sprite* New_Phase2::addPicture(const char* file, engine::Vec2 at, int z, float scaleX, float scaleY) {
    return addSprite(this, file, ds.point(at.x, at.y), scaleX, scaleY, z);
}

void New_Phase2::addRoom() {
    for (const DesignPicture& picture : kRoom) addDesignPicture(*this, ds, picture, 0);
}

void New_Phase2::addMother(std::unique_ptr<mom_character> mom) {
    mom->setPosition(ds.point(kMotherAt.x, kMotherAt.y));
    // After the move, mom is empty; only the pointer returned by addChild may be used from here
    // on.
    mother = addChild(std::move(mom), 0);
    mother->Character_Breathing();
    mother->scheduleOnce<&mom_character::LeftEyeExpression>(1.0);
    mother->scheduleOnce<&mom_character::tiredExpression>(2.0);
    mother->scheduleOnce<&mom_character::RightEyeExpression>(4.0);
    mother->scheduleOnce<&mom_character::SadExpression>(4.0);
}

void New_Phase2::addPanelAndIcons() {
    addDesignPicture(*this, ds, kPanel, 0);
    for (Instrument i : kAllInstruments) {
        const InstrumentLayout& l = layoutOf(i);
        // A plain scale ignores the screen's proportions. With iconScale 0.5 and ds.sx 2, a plain
        // icon gets 0.5 and the others get 1.0 across.
        const float sx = l.iconScalePlain ? l.iconScale : l.iconScale * ds.sx;
        const float sy = l.iconScalePlain ? l.iconScale : l.iconScale * ds.sy;
        ToolPair& pair = tool(i).pair;
        pair.icon = addPicture(l.iconFile, l.home, kIconZ, sx, sy);
        pair.icon->setOpacity(tool_code::examination::available);
        // Taken from the sprite, so home is a converted screen position, unlike l.home in the
        // layout.
        pair.home = pair.icon->position();
        // A tool without a picture of its own for use shares its icon; addInUseSprites skips it,
        // which keeps the icon visible.
        if (!l.inUseFile) pair.inUse = pair.icon;
    }
}

void New_Phase2::addHintHands() {
    for (Instrument i : kAllInstruments) {
        const HintLayout& hint = layoutOf(i).hint;
        tool(i).hand = HintHand::looping(*this, hint.first, hint.second, 50);
        tool(i).hand.sprite()->setRotation(hint.rotation);
    }
    // The pump's hand belongs to no instrument, so it has its own member and gets no rotation
    // here.
    pumpHand = HintHand::looping(*this, kPumpHint.first, kPumpHint.second, 50);
}

void New_Phase2::addProps() {
    // Hides the sprite and hands it back, so that creating, hiding and storing fit in one
    // expression.
    const auto hidden = [](engine::Sprite* sprite) {
        sprite->setVisible(false);
        return sprite;
    };
    cuff = hidden(addPicture(kCuffFile, kCuff.forLady(gameState.lady), 0, ds.sx, ds.sy));
    bulb = hidden(addPicture(kBulbFile, kBulb.forLady(gameState.lady), 0, kBulbIdleScale, kBulbIdleScale));
    bulb->setOpacity(kBulbOpacity);
    for (std::size_t k = 0; k < gaugeMarks.size(); ++k)
        gaugeMarks[k] =
            hidden(addPicture(kGaugeMarks[k].file, kGaugeMarks[k].at.forLady(gameState.lady), 0, ds.sx, ds.sy));

    monitor = hidden(addPicture(kMonitorFile, kMonitorOffScreen, 0, ds.sx, ds.sy));
    auto mask = engine::Sprite::create(kMonitorMaskFile);
    // The mask is a child of the monitor and the trace a child of the mask, so their positions are
    // relative to the parent and skip ds.point.
    mask->setPosition(kMonitorMaskInScreen);
    monitorMask = monitor->addChild(std::move(mask));
    auto bit = engine::Sprite::create(kTraceFile);
    bit->setPosition(kTraceInMask);
    bit->setTextureRect(kTraceWindow);
    trace = monitorMask->addChild(std::move(bit));

    for (std::size_t k = 0; k < bandages.size(); ++k)
        bandages[k] = hidden(addPicture(kBandageFile, kBandages[k].forLady(gameState.lady), kBandageZ, ds.sx, ds.sy));
    oxygenFlow = hidden(addPicture(kOxygenFlowFile, kOxygenFlowAt, 0, ds.sx, ds.sy));
    oxygenFlow->setTextureRect(kOxygenFlowWindow);
}

void New_Phase2::addInUseSprites() {
    for (Instrument i : kAllInstruments) {
        const InstrumentLayout& l = layoutOf(i);
        if (!l.inUseFile) continue;
        ToolPair& pair = tool(i).pair;
        pair.inUse = addPicture(l.inUseFile, l.inUseStart, l.inUseZ, l.inUseScale * ds.sx, l.inUseScale * ds.sy);
        pair.inUse->setVisible(false);
        pair.idleZ = l.inUseZ;
    }
}

}  // namespace game
