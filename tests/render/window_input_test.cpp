/*
 * Feeds hand-built SDL events to host::WindowInput and checks what comes out at the engine's end.
 * A layer in the running scene, an Application and a native Java handler append to one shared Log,
 * so a test can compare the order of touches, back keys, lifecycle changes and bridge calls as
 * plain strings. Touches are logged in design coordinates, with y pointing up, while the events
 * carry window coordinates or fractions with y pointing down. The full screen and screenshot keys
 * leave no log entry; they are requests read from the input object.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/recording_java_bridge.h"
#include "engine/scene.h"
#include "window/window_input.h"

namespace render_test {
namespace {

using testing::ElementsAre;

class Log : public std::vector<std::string> {
public:
    // Coordinates are cut to whole numbers, which keeps the expected strings short; the test
    // positions are chosen to map to whole design points.
    void add(const std::string& what, engine::Vec2 at) {
        push_back(what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }
};

// Writes down the touches and back keys that reach a layer. It keeps a reference, so the Log must
// outlive the scene that owns the layer.
class TouchLog : public engine::Layer {
public:
    explicit TouchLog(Log& log) : log_(log) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    // Here and below, the first touch of the set is enough, since the input passes on one finger
    // at a time.
    void touchesBegan(const engine::TouchSet& t) override { log_.add("began", t[0]->location()); }
    void touchesMoved(const engine::TouchSet& t) override { log_.add("moved", t[0]->location()); }
    void touchesEnded(const engine::TouchSet& t) override { log_.add("ended", t[0]->location()); }
    void touchesCancelled(const engine::TouchSet& t) override { log_.add("cancelled", t[0]->location()); }
    void keyBackClicked() override { log_.push_back("back"); }

private:
    Log& log_;
};

// Logs the switches between background and foreground into the same Log as the touches.
class LifecycleLog : public engine::Application {
public:
    explicit LifecycleLog(Log& log) : log_(log) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log_.push_back("background"); }
    void applicationWillEnterForeground() override { log_.push_back("foreground"); }

private:
    Log& log_;
};

// RecordingJavaBridge takes a trace sink; this one discards what it is given.
struct NoTrace : engine::TraceSink {
    void record(std::string_view, engine::TraceFields) override {}
};

// The which field tells a real mouse, 0 here, from the copies SDL makes of a finger, marked
// SDL_TOUCH_MOUSEID.
SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// The button state stays zero, so whether a drag is under way can be known only from the button
// events before it.
SDL_Event motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
// SDL carries the new width and height of a size change in data1 and data2; for the other window
// events used here they stay 0.
SDL_Event window(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// The window is half the design's size: view (x, y) is design (2x, 1024 - 2y).
class WindowInputTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Director& d = engine::Director::instance();
        d.reset();
        engine::Services services;
        services.java = &java;
        d.setServices(services);
        d.setDesignResolutionSize({768, 1024});
        // 384 x 512 has the design's 3:4 shape, so the view fills the window without bars. The
        // director is then given the size that fit() returned.
        const SDL_Rect view = input.fit({384, 512});
        d.setOpenGLView({float(view.w), float(view.h)});
        // A call without an argument would be logged with an empty one.
        java.registerNative("ScaleMyView", [this](const std::optional<std::string>& arg) {
            log.push_back("ScaleMyView " + arg.value_or(""));
        });
        auto scene = std::make_unique<engine::Scene>();
        scene->addChild(std::make_unique<TouchLog>(log));
        d.runWithScene(std::move(scene));
    }
    // Runs while log and java are still alive; the scene's layer and the director's services refer
    // to them.
    void TearDown() override { engine::Director::instance().reset(); }

    bool deliver(const std::vector<SDL_Event>& events) {
        // Returns true only if handle() did so for all events. handle() stands left of the && so
        // that the events after a false are still delivered.
        bool open = true;
        for (const SDL_Event& e : events) open = input.handle(e) && open;
        return open;
    }

    // Declared first, so it is built before and destroyed after the members that refer to it. In
    // the same way trace comes before java.
    Log log;
    NoTrace trace;
    engine::RecordingJavaBridge java{trace};
    LifecycleLog app{log};
    // Both optional keys, B and F12, are switched on here; the last test covers an input without
    // them.
    host::WindowInput input{false, {.bannerSqueeze = true, .screenshot = true}};
};

TEST_F(WindowInputTest, MouseAndTouchScreenAreTheOneFinger) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    // Mouse (100, 100) becomes (200, 1024 - 200 = 824); finger (0.5, 0.25) is view (192, 128),
    // hence (384, 768). A cancel reports the last known position, the 110 of the move and not the
    // 120 of the later release. The last case ends with finger 6 still down, so a case added after
    // it would start with a live touch.
    const std::vector<Case> cases = {
        {"a mouse drag",
         {button(SDL_MOUSEBUTTONDOWN, 100, 100), motion(110, 100), button(SDL_MOUSEBUTTONUP, 120, 90)},
         {"began 200,824", "moved 220,824", "ended 240,844"}},
        {"mouse moves without a button are not touches", {motion(10, 10), motion(20, 20)}, {}},
        {"a finger, in fractions of the view",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         {"began 384,768", "moved 384,512", "ended 384,512"}},
        {"a second finger is ignored while the first is down",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
          finger(SDL_FINGERUP, 2, 0.1f, 0.1f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
         {"began 384,512", "ended 384,512"}},
        {"the mouse copies of a finger are dropped",
         {finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), button(SDL_MOUSEBUTTONDOWN, 192, 256, SDL_TOUCH_MOUSEID),
          button(SDL_MOUSEBUTTONUP, 192, 256, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
         {"began 384,512", "ended 384,512"}},
        {"the mouse is ignored while a finger is down",
         {finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), button(SDL_MOUSEBUTTONDOWN, 10, 10), button(SDL_MOUSEBUTTONUP, 10, 10),
          finger(SDL_FINGERUP, 4, 0.5f, 0.5f)},
         {"began 384,512", "ended 384,512"}},
        {"a lost focus cancels the live touch; its release never comes",
         {button(SDL_MOUSEBUTTONDOWN, 100, 100), motion(110, 100), window(SDL_WINDOWEVENT_FOCUS_LOST),
          button(SDL_MOUSEBUTTONUP, 120, 90), window(SDL_WINDOWEVENT_FOCUS_LOST)},
         {"began 200,824", "moved 220,824", "cancelled 220,824"}},
        {"so does it for a finger",
         {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), window(SDL_WINDOWEVENT_FOCUS_LOST),
          finger(SDL_FINGERUP, 5, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 6, 0.5f, 0.25f)},
         {"began 384,512", "cancelled 384,512", "began 384,768"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log alone: the cases share one input, and a touch left down would carry over
        // into the next case.
        log.clear();
        EXPECT_TRUE(deliver(c.events));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(WindowInputTest, ResizingMovesTheViewUnderTheFinger) {
    // At 768 x 1024 the scale is 1, so (100, 100) is now (100, 1024 - 100 = 924) instead of the
    // (200, 824) of the half-size window.
    deliver({window(SDL_WINDOWEVENT_SIZE_CHANGED, 768, 1024), button(SDL_MOUSEBUTTONDOWN, 100, 100),
             button(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_THAT(log, ElementsAre("began 100,924", "ended 100,924"));
}

// A 1000 x 600 window shows the design 450 x 600 between bars of 275: view (x, y) is design
// ((x - 275) * 768 / 450, 1024 - y * 1024 / 600), for the mouse and the finger alike.
TEST_F(WindowInputTest, ALetterboxedWindowMapsTouchesThroughTheSameTransform) {
    // The height limits the scale: 600 / 1024 * 768 = 450 wide, which leaves (1000 - 450) / 2 =
    // 275 on either side.
    deliver({window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 600)});
    // The director's frame size is that of the view, without the bars.
    EXPECT_EQ(engine::Director::instance().frameSize(), (engine::Size{450, 600}));
    const SDL_Rect view = input.view();
    EXPECT_EQ((std::vector<int>{view.x, view.y, view.w, view.h}), (std::vector<int>{275, 0, 450, 600}));
    // Mouse x 500 gives (500 - 275) * 768 / 450 = 384. The release at (275, 600) is the view's
    // lower left corner, design (0, 0).
    deliver({button(SDL_MOUSEBUTTONDOWN, 500, 300), button(SDL_MOUSEBUTTONUP, 275, 600),
             finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_THAT(log, ElementsAre("began 384,512", "ended 0,0", "began 384,512", "ended 384,512"));
}

TEST_F(WindowInputTest, KeysAndWindowStates) {
    // Escape and Backspace both act as the back key, B switches between 90 and 100 on successive
    // presses, and X does nothing.
    EXPECT_TRUE(deliver({key(SDLK_ESCAPE), key(SDLK_BACKSPACE), key(SDLK_b), key(SDLK_b), key(SDLK_x)}));
    EXPECT_THAT(log, ElementsAre("back", "back", "ScaleMyView 90", "ScaleMyView 100"));

    log.clear();
    // Minimised or hidden, the window has nothing to draw; either way back is one foreground.
    EXPECT_FALSE(input.hidden());
    // Two events, but a single background: the second finds the window hidden already.
    deliver({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN)});
    EXPECT_TRUE(input.hidden());
    deliver({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(input.hidden());
    deliver({window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_THAT(log, ElementsAre("background", "foreground", "background", "foreground"));

    EXPECT_FALSE(input.takeScreenshotRequest());
    EXPECT_FALSE(input.takeFullScreenRequest());
    deliver({key(SDLK_F12), key(SDLK_F11)});
    // Taking a request also clears it, so one key press yields one screenshot; full screen works
    // the same way.
    EXPECT_TRUE(input.takeScreenshotRequest());
    EXPECT_FALSE(input.takeScreenshotRequest());
    EXPECT_TRUE(input.takeFullScreenRequest());
    EXPECT_FALSE(input.takeFullScreenRequest());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quit is the event for which handle() returns false, the sign to stop.
    EXPECT_FALSE(input.handle(quit));
}

// A child at the keyboard finds B and F12: without the options that ask for them they do
// nothing, while the back key and full screen stay.
TEST_F(WindowInputTest, TestAndScreenshotKeysOnlyWhenAskedFor) {
    // A second input with default options; it reaches the same director, so its events land in the
    // same log.
    host::WindowInput plain{false};
    plain.fit({384, 512});
    for (const SDL_Event& e : {key(SDLK_b), key(SDLK_F12), key(SDLK_F12), key(SDLK_ESCAPE), key(SDLK_F11)})
        EXPECT_TRUE(plain.handle(e));
    // The single entry shows that B made no ScaleMyView call.
    EXPECT_THAT(log, ElementsAre("back"));
    EXPECT_FALSE(plain.takeScreenshotRequest());
    EXPECT_TRUE(plain.takeFullScreenRequest());
}

}  // namespace
}  // namespace render_test
