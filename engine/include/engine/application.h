#pragma once

namespace engine {

// What the game gives the engine: its reactions to the app's lifecycle. One exists at a
// time; engine::input delivers the lifecycle's events to it.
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
    // The GL context was made anew (after a loss); the running scene stays.
    virtual void applicationDidRestoreGLContext() = 0;
};

}  // namespace engine
