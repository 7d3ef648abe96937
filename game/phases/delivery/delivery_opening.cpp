/*
 * Plays the wait for the birth and the birth itself. runOpening starts the ticking and the clock
 * animation side by side; when the animation ends, one callback stops the ticking, builds the tool
 * panel and brings in the baby. The clock sprite must exist before runOpening is called.
 */
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "game/characters/frame_names.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/phase_entry.h"

namespace game {

using namespace delivery;

// The clock runs down the last twelve seconds, ticking each second; then the birth.
void level_3::runOpening() {
    std::vector<std::string> frames;
    // Takes the even-numbered pictures: 2, 4, 6 and so on up to twice the frame count.
    for (int k = 1; k <= kClockFrameCount; ++k) frames.push_back(framePicture(kClockFrames, 2 * k));
    schedule<&level_3::clo_s>(1.0);
    clock->runAction(engine::sequence(engine::delayTime(kClockStartsAfter),
                                      engine::animate({std::move(frames), kClockFrameSeconds, false}),
                                      engine::callFunc([this] {
                                          // Touches come back in baby(), after tools() has set up
                                          // the panel and the tools that the touch handlers read.
                                          part_baby();
                                          tools();
                                          baby();
                                      }),
                                      engine::hide()));
}

void level_3::clo_s() { playEffect(kClockTick); }

void level_3::blanket_sch() {
    playEffect(kDeliveryTimeVoice);
    birthBlanket->setVisible(true);
    birthBlanket->setPosition(ds.point(kBirthBlanketOverMother.x, kBirthBlanketOverMother.y));
}

// The ticking ends with a burst of sparkle, silent.
void level_3::part_baby() {
    // The ticking repeats independently of the clock's action, so it has to be stopped explicitly.
    unschedule<&level_3::clo_s>();
    auto burst = engine::ParticleSystem::create("invitation_success_small.plist");
    burst->setPosition(ds.point(384, 602));
    sparkle = addChild(std::move(burst), kSparkleZ);
}

void level_3::baby() {
    playEffect(kBirthVoice);
    setTouchEnabled(true);
    birthBlanket->setPosition(ds.point(kBirthBlanketGone.x, kBirthBlanketGone.y));
    reorderChild(settings.settingsMenu(), kSettingsMenuZAfterBirth);
    settings.settingsMenu()->setEnabled(true);
    for (engine::Sprite* hand : holdingHands) hand->setVisible(true);
    buildBaby();
}

}  // namespace game
