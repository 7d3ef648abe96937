#pragma once

namespace engine {

// What the game gives the engine: its reactions to the app's lifecycle. One exists at a
// time; the host reaches it through instance() to deliver background and foreground.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // Calls applicationDidFinishLaunching.
    bool run() { return applicationDidFinishLaunching(); }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
