/*
 * A small phase layer for tests that need pick-up, drag and release working together. A touch on
 * the icon picks the tool up and starts the prompt and the hint, moves carry it until it meets the
 * target and locks there, and the release starts the treatment or sends the tool home. The tool's
 * code and the held, arrived and locked flags carry the state from one touch handler to the next.
 */
#pragma once

#include "engine/director.h"
#include "engine/layer.h"
#include "game/phases/frame/hint_hand.h"
#include "game/phases/frame/hit_test.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/phases/frame/tool_pair.h"
#include "game/toolkit/touch_point.h"

namespace test {

// A phase scene with one tool, written the way the phase scenes use the frame pieces:
// pick-up with the prompt latch and the hint, drag with the arrival test, release.
class OneToolScene : public engine::Layer {
public:
    static constexpr engine::Vec2 kHome{135, 155};
    // Added to the finger's point, so the tool rides 300 to its right: a finger at (90, 520) puts
    // it at (390, 520).
    static constexpr engine::Vec2 kOffset{300, 0};
    static constexpr engine::Vec2 kWorking{390, 520};  // still over the target
    static constexpr int kDragZ = 10;

    OneToolScene(game::Rearm rearm, bool releaseCancelsCallbacks)
        : rearm_(rearm), releaseCancelsCallbacks_(releaseCancelsCallbacks) {}

    // Has to run before the first touch, because tool and hand are only set up here.
    void build() {
        setTouchEnabled(true);
        tool = game::addToolPair(*this, {"tool_icon.png", kHome, 8, "tool_in_use.png", kHome, 8},
                                 game::tool_code::checkup::available);
        hand = game::HintHand::shuttling(*this, {488, 486}, {478, 486}, {488, 486}, 50);
    }
    engine::Rect target() const { return game::targetSquare(385, 515); }

    void touchesBegan(const engine::TouchSet& touches) override {
        const engine::Vec2 p = game::touchPoint(*this, touches);
        if (!game::touches(*tool.icon, p) || !tool.hasCode(game::tool_code::checkup::available)) return;
        audio().playEffect("2 select.mp3");
        prompt.pickUp(*this, {"tool1_sound_sch", "for_sound_t1"}, "check babys heart beat.mp3", 0.1, rearm_);
        tool.pickUp(p + kOffset, kDragZ);
        tool.setCode(game::tool_code::checkup::held);
        schedule<&OneToolScene::tool_hint>(0.2);
        held = true;
        locked = false;
    }
    void touchesMoved(const engine::TouchSet& touches) override {
        const engine::Vec2 p = game::touchPoint(*this, touches);
        if (!held || locked || !tool.hasCode(game::tool_code::checkup::held)) return;
        tool.follow(p + kOffset);
        if (tool.arrivedAt(target())) {
            // The hint timer goes first and the hand is hidden after it, so that no later
            // tool_hint() shows the hand again.
            unscheduleAllSelectors();
            hand.hide();
            tool.lockAt(kWorking);
            arrived = locked = true;
        }
    }
    void touchesEnded(const engine::TouchSet&) override {
        hand.hide();
        // Cancelling comes before the treatment is scheduled; the other way round it would cancel
        // the treatment too.
        if (releaseCancelsCallbacks_) unscheduleAllSelectors();
        if (game::meets(*tool.inUse, target()) && arrived) scheduleOnce<&OneToolScene::treatment>(0.01);
        else if (!locked) tool.sendHome();
        tool.setCode(game::tool_code::checkup::available);
        held = false;
    }

    void tool_hint() { hand.point(); }
    void treatment() { audio().playEffect("ow heart beats.mp3"); }

    game::ToolPair tool;
    game::HintHand hand;
    game::PromptLatch prompt;
    bool held = false, arrived = false, locked = false;

private:
    static engine::AudioEngine& audio() { return engine::Director::instance().audio(); }
    game::Rearm rearm_;
    bool releaseCancelsCallbacks_;
};

}  // namespace test
