#pragma once

#include "engine/node.h"
#include "game/phases/frame/settings_bar.h"

namespace game::delivery {

// The end-of-phase cues (the bar unfolding by itself, the menu button's pulse), scheduled on a
// node of their own: the scene cancels every callback of its layer at each touch begin and end
// of the blanket step, which would otherwise end the pulse at the next touch.
class CompletionCues : public engine::Node {
  public:
    explicit CompletionCues(SettingsBar& bar) : bar_(bar) {}
    const char* className() const override { return "CompletionCues"; }

    void SettingAction() { bar_.SettingAction(); }
    void jelly() { bar_.jelly(); }

  private:
    SettingsBar& bar_;
};

} // namespace game::delivery
