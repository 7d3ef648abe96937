#pragma once

#include "engine/application.h"

namespace game {

// The application object: the launch sequence and the reactions to background, foreground and
// a new GL context.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidRestoreGLContext() override;
};

}  // namespace game
