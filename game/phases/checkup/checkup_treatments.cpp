/*
 * Plays out the timed treatments of the check-up: heartbeat, injection, gel and monitor trace. The
 * `*_sch` methods only arm a one-shot timer; the method it calls starts several sprite actions at
 * once, and these run side by side, held together by nothing but their durations. Heartbeat and
 * monitor switch touches off, then schedule touch() and the sparkle, and report progress through
 * all(). The injection and the scanner's zoom end in a change of scene instead.
 */
#include "engine/actions.h"
#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/shared/scene_registry.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/services.h"

namespace game {

namespace {

using checkup::ToolId;
using engine::delayTime;
using engine::hide;
using engine::moveTo;
using engine::scaleTo;
using engine::sequence;
using engine::show;

constexpr double kStethoHeartDelay = 0.01;
constexpr double kStethoLength = 4.4;
constexpr double kInjBloodDelay = 0.1;
constexpr double kInjSoundAt = 4.6;
constexpr double kInjLength = 5.2;
constexpr double kCreamSpreadDelay = 1.0;
constexpr double kCardioDelay = 0.01;
constexpr double kCardioLength = 3.0;
constexpr float kHeartSmall = 0.7f;
constexpr float kSceneZoom = 2.0f;
constexpr engine::Vec2 kSceneZoomPivot{0.2f, 0.2f};
// The trace window of "Bit.png", in texture pixels, and where its left edge wraps.
constexpr float kTraceWidth = 100;
constexpr float kTraceHeight = 23;
constexpr int kTraceWrap = 227;

// Numbers start at 1 without padding: frames("heart", 7, 0.2) names heart1.png to heart7.png and
// takes 1.4 s.
engine::Animation frames(const char* stem, int count, double delay) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(std::string(stem) + std::to_string(k) + ".png");
    return engine::Animation{std::move(names), delay, false};
}

}  // namespace

// The start is pending until the timer fires, so an unscheduleAllSelectors() in between, such as
// the one in arrive(), drops it.
void level_1::stetho_heart_sch() { scheduleOnce<&level_1::stetho_heart>(kStethoHeartDelay); }

void level_1::stetho_heart() {
    setTouchEnabled(false);
    const engine::Vec2 workingAt = working(ToolId::Stethoscope);
    stethoscope.inUse->setPosition(workingAt);

    heart->setVisible(true);
    heart->runAction(engine::animate(frames("heart", 7, 0.2)));
    const float small = kHeartSmall;
    // The 1.4 s wait lets the seven 0.2 s frames finish; five half-second scalings follow, so the
    // heart hides at 3.9 s.
    heart->runAction(sequence(delayTime(1.4), scaleTo(0.5, small * ds.sx, small * ds.sy), scaleTo(0.5, ds.sx, ds.sy),
                              scaleTo(0.5, small * ds.sx, small * ds.sy), scaleTo(0.5, ds.sx, ds.sy),
                              scaleTo(0.5, small * ds.sx, small * ds.sy), hide()));

    // In-use sprite and icon swap at the same moment: 0.1 + 3.4 + 0.5 = 4.0 s here, 3.9 + 0.1 =
    // 4.0 s for the icon. Change both sums together.
    stethoscope.inUse->runAction(
        sequence(moveTo(0.1, workingAt), delayTime(3.4), moveTo(0.5, ds.point(435, 155)), hide()));
    stethoscope.icon->runAction(sequence(delayTime(3.9), moveTo(0.1, stethoscope.home), show()));
    playEffect("ow heart beats.mp3");

    scheduleOnce<&level_1::touch>(kStethoLength);
    scheduleOnce<&level_1::tool_completion_p>(kStethoLength);
    unschedule<&level_1::stetho_hint>();
    // all() tests the task flags at the moment it is called, so the flag has to be set first.
    gameState.checkup.first = true;
    all();
    tool(ToolId::Stethoscope).task = true;
}

void level_1::tool1_complete() { putHome(ToolId::Stethoscope); }

void level_1::inj_blood_sch() { scheduleOnce<&level_1::inj_blood>(kInjBloodDelay); }

void level_1::inj_blood() {
    setTouchEnabled(false);

    // Scaling works around the anchor, so it is set before the zoom starts. The view is back at
    // normal size after 0.5 + 2.7 + 0.5 = 3.7 s.
    setAnchorPoint(kSceneZoomPivot);
    runAction(sequence(scaleTo(0.5, kSceneZoom), delayTime(2.7), scaleTo(0.5, 1.0f)));

    mother->NormalExpression();
    mother->SadExpression();

    injection.inUse->runAction(sequence(engine::animate(frames("Injection_Use_", 6, 0.5)),
                                        moveTo(1.0, ds.point(640, 208)), delayTime(0.5),
                                        engine::animate({{"Injection_Use_1.png"}, 1.0, false})));
    // The plate appears at 3.0 s, when the six half-second injection frames end and the syringe
    // starts to move away. The drop travels hidden and shows at 0.5 + 4.4 = 4.9 s, 0.3 s before
    // the blood zoom is presented.
    plate->runAction(sequence(delayTime(3.0), show()));
    bloodDrop->runAction(sequence(hide(), moveTo(0.5, ds.point(555, 283)), delayTime(4.4), show()));

    scheduleOnce<&level_1::inj_sound>(kInjSoundAt);
    scheduleOnce<&level_1::zoom_germs>(kInjLength);
    schedule<&level_1::touch>(kInjLength);
}

void level_1::inj_sound() { playEffect("injection 2.mp3"); }

void level_1::zoom_germs() { KivNavigation::presentView(makeScene(SceneId::BloodZoom)); }

void level_1::cream_spread_sch() { scheduleOnce<&level_1::cream_spread>(kCreamSpreadDelay); }

// Leaves touches and progress alone. The tube goes home and hides at 2.0 + 0.5 = 2.5 s, just as
// its icon returns.
void level_1::cream_spread() {
    gelStill->setPosition(ds.point(373, 410));
    gelStill->setVisible(true);
    tube.inUse->runAction(sequence(delayTime(2.0), moveTo(0.5, inUseHome(ToolId::Tube)), hide()));
    tube.icon->runAction(sequence(delayTime(2.5), show()));
}

void level_1::zoom() { KivNavigation::presentView(makeScene(SceneId::BabyZoom)); }

void level_1::cardio_gram_sch() { scheduleOnce<&level_1::cardio_gram>(kCardioDelay); }

void level_1::cardio_gram() {
    setTouchEnabled(false);
    // Starts the per-frame calls of update(), which scroll the trace.
    scheduleUpdate();
    const engine::Vec2 workingAt = working(ToolId::Monitor);
    monitor.inUse->setPosition(workingAt);

    monitorScreen->setVisible(true);
    // Screen and trace share the same timing, 0.5 s in and 3.0 s of rest, so they arrive and
    // vanish together.
    monitorScreen->runAction(sequence(moveTo(0.5, ds.point(785, 678)), delayTime(3.0), hide()));
    trace->setVisible(true);
    trace->runAction(sequence(moveTo(0.5, ds.point(619, 678)), delayTime(3.0), hide()));
    monitor.inUse->runAction(sequence(moveTo(0.1, workingAt), delayTime(3.0), moveTo(0.5, ds.point(750, 125)), hide()));
    monitor.icon->runAction(sequence(delayTime(3.5), moveTo(0.1, monitor.home), show()));

    scheduleOnce<&level_1::touch>(kCardioLength);
    scheduleOnce<&level_1::tool_completion_p>(kCardioLength);
    unschedule<&level_1::cardio_hint>();
    gameState.checkup.fifth = true;
    all();
    tool(ToolId::Monitor).task = true;
}

// Moves the window one texture pixel per call, so the speed follows the frame rate. The left edge
// runs from 0 to 227 inclusive and then restarts at 0, a cycle of 228 calls.
void level_1::update(float) {
    traceLeft = traceLeft >= kTraceWrap ? 0 : traceLeft + 1;
    trace->setTextureRect({float(traceLeft), 0, kTraceWidth, kTraceHeight});
}

}  // namespace game
