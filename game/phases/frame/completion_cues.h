#pragma once

#include "engine/node.h"
#include "game/phases/frame/settings_bar.h"

namespace game {

// The end-of-phase cues (the bar unfolding by itself, the menu button's pulse), scheduled on
// a node of their own for scenes that cancel every callback of their layer at touches: the
// touch that follows the completion would otherwise cancel them.
class CompletionCues : public engine::Node {
  public:
    explicit CompletionCues(SettingsBar& bar) : bar_(bar) {}
    const char* className() const override { return "CompletionCues"; }

    void SettingAction() { bar_.SettingAction(); }
    void jelly() { bar_.jelly(); }

  private:
    SettingsBar& bar_;
};

}  // namespace game
