#pragma once

#include "engine/application.h"

namespace game {

// The application object: the launch sequence and the reactions to background and foreground.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace game
