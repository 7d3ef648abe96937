/*
 * Builds the check-up scene and brings it into line with the game-wide check-up variables, which
 * outlive the scene when a zoom view replaces it. Background, mother, tools, hint hands and props
 * are created first, then the progress bar. Only after that can the finished tasks be counted and
 * the tool codes restored, since both steps write to objects made before. The destructor gives up
 * the shared pointer to the bar that init published.
 */
#include "engine/actions.h"
#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_entry.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"

namespace game {

namespace {

using namespace checkup;
using namespace tool_code::checkup;

// These three delays run from the start of the scene. A touch end unschedules all selectors, so
// the prompts are for a player who has not yet finished a touch.
constexpr double kContinuePromptAt = 70;
constexpr double kWaitingPromptAt = 75;
constexpr double kWhereAreYouPromptAt = 80;
constexpr double kOpeningPromptAt = 0.8;
constexpr double kMusicRestartAt = 0.5;

}  // namespace

level_1::~level_1() {
    // A newer check-up may already have published its own bar by the time this one is destroyed;
    // the comparison keeps that pointer from being cleared.
    if (gameState.progressTimer == progress.fill()) gameState.progressTimer = nullptr;
}

bool level_1::init() {
    director().purgeTextureCache();
    auto mom = mom_character::create();
    enterPhaseScene(*this);

    endOfPhaseCounter = 1;
    endOfPhaseOnce = true;
    // Has to be 1 before all() runs below: all() calls completePhase only at 1, and from 0 it
    // would not advance the counter.
    fullCounter = 1;

    ds = DesignSpace::read();
    setTouchEnabled(true);

    scheduleOnce<&level_1::continuesound>(kContinuePromptAt);
    scheduleOnce<&level_1::waitingsound>(kWaitingPromptAt);
    scheduleOnce<&level_1::whererusound>(kWhereAreYouPromptAt);
    audio().playBackgroundMusic(sound_files::kMainScreenMusic, true);

    main_background1();
    mom->setPosition(ds.point(7, -7));
    mother = addChild(std::move(mom), 0);
    mother->NormalExpressionScheduled();

    if (gameState.checkup.s1) {
        scheduleOnce<&level_1::title_s>(kOpeningPromptAt);
        // Cleared so that a check-up rebuilt after a zoom does not speak the opening line again.
        gameState.checkup.s1 = false;
    }

    rubPermission1 = true;
    rubPermission2 = true;
    tools();
    stethoFresh = true;

    addHintsAndProps();
    progress = ProgressBar::add(*this);
    gameState.progressTimer = progress.fill();

    settings.build(*this);
    runAction(engine::sequence(engine::delayTime(kMusicRestartAt), engine::callFunc([this] { titleSound2(); })));

    // The new bar is empty, and each task that is done with its token ready adds 20 % here. Three
    // such tasks bring it to 60 %; all five fill it and complete the phase during init.
    all();
    restoreToolCodes();

    settings.applySoundState();
    demoClass::KivPromotion_HideMoreButton();
    return true;
}

void level_1::main_background1() {
    auto add = [this](const char* file, float x, float y) {
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition(ds.point(x, y));
        sprite->setScale(ds.sx, ds.sy);
        return addChild(std::move(sprite));
    };
    room = add("Background_D_I_PAd_Size.png", 384, 602);
    machine = add("Machin.png", 713, 376);
    machineScreen = add("Masking_Screen.png", 736, 479);
    screenStrip = add("------.png", 810, 440);
    floorStrip = add("Background_I_PAd_Size1 copy.png", 384, 45);
}

void level_1::tools() {
    auto panelSprite = engine::Sprite::create("Panel.png");
    panelSprite->setPosition(ds.point(385, 175));
    panelSprite->setScale(ds.sx, ds.sy);
    panel = addChild(std::move(panelSprite), 7);

    for (ToolId id : kAllTools) {
        const CheckupTool& row = layoutOf(id);
        ToolPair& pair = tool(id).pair;
        // Assigned into the existing pair, because members such as stethoscope and tube are
        // references to it.
        pair = addToolPair(*this, row.layout, row.inUseCode);
        pair.icon->setOpacity(row.iconCode);
    }
    setTouchEnabled(true);
}

void level_1::addHintsAndProps() {
    auto addHand = [this](const CheckupHint& hint) {
        return HintHand::shuttling(*this, hint.rest, hint.a, hint.b, hint.z);
    };
    for (ToolId id : kHintHandsInBuildOrder) tool(id).hand = addHand(layoutOf(id).hint);
    gelFirstHand = addHand(kGelFirstHint);
    gelFirstHand.sprite()->setRotation(kGelFirstHandRotation);

    const float u = ds.uniform();
    auto rub = engine::Sprite::create("Quillmoor Hand.png");
    rub->setPosition(ds.point(440, 380));
    rub->setScale(0.5f * u);
    rub->setVisible(false);
    gelRubHand = addChild(std::move(rub), 11);
    // The hand shuttles from the start while hidden, so showing it takes no more than setVisible.
    // From x 440 it goes to 460, then sweeps between 430 and 460.
    gelRubHand->runAction(engine::repeatForever(
        engine::sequence(engine::moveTo(0.2, ds.point(460, 380)), engine::moveTo(0.4, ds.point(430, 380)))));

    auto prop = [this](const char* file, float x, float y, int z) {
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition(ds.point(x, y));
        sprite->setScale(ds.sx, ds.sy);
        sprite->setVisible(false);
        return addChild(std::move(sprite), z);
    };
    heart = prop("Hart.png", 75, 425, 2);
    plate = prop("Plate.png", 550, 200, 8);
    bloodDrop = prop("Bluad_On_Plate.png", 505, 250, 9);
    gelStill = prop("Tube_Cream_1.png", 373, 410, 8);
    gelBlob = prop("Tube_Cream_1.png", 373, 410, 8);
    monitorScreen = prop("HartBit_Type_Machin_Use_1.png", 785, 678, 5);
    trace = prop("Bit.png", 619, 678, 5);
}

// Provisional: every touch end writes the codes again.
void level_1::restoreToolCodes() {
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) {
        injection.setCode(done);
        tube.setCode(available);
        stethoscope.setCode(available);
    }
    // Later blocks override earlier ones. With for_sono set and the gel rubbed in, the scanner's
    // icon goes to done here and to available below, while the tube goes from available to done.
    if (gameState.checkup.for_sono) {
        tube.setCode(available);
        scanner.icon->setOpacity(done);
        monitor.setCode(available);
        stethoscope.setCode(available);
    }
    if (gameState.checkup.pop == GelOnBelly::RubbedIn) {
        gelBlob->setTexture("Tube_Cream_4.png");
        gelBlob->setPosition(ds.point(380, 410));
        showGelOnBellyAfterRebuild();
        // From now on touchesBegan and rewriteToolCodes show the gel again at every touch, which
        // is needed because gelPlaced starts false in a rebuilt scene and rubGel then calls
        // hideGel.
        gameState.checkup.pop = GelOnBelly::ShownAgain;
        scanner.icon->setOpacity(available);
        tube.setCode(done);
    }
}

}  // namespace game
