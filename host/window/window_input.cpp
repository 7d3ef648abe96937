/*
 * Turns SDL's events into calls on the engine. handle sorts them by type; mouse and finger both
 * end in touch, where pointer_ records which of the two holds the single live touch from press to
 * release. Key and window events act at once, except that F11 and F12 only leave a request for the
 * frame loop to take. Positions are made relative to the view that fit stored, so fit has to run
 * before the first event.
 */
#include "window_input.h"

#include "engine/application.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "letterbox.h"

namespace host {

namespace {

constexpr int kTouchId = 0;

engine::Director& director() { return engine::Director::instance(); }

// Reading clears the flag, so two presses before one reading count as one.
bool takeOnce(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
}

}  // namespace

SDL_Rect WindowInput::fit(engine::Size window) {
    window_ = window;
    view_ = letterbox(window, director().winSize(), stretch_);
    return view_;
}

bool WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
        key(e.key);
        break;
    case SDL_WINDOWEVENT:
        window(e.window);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches reach us as fingers; SDL's mouse copies of them are dropped.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            if (pointer_ != Pointer::Finger) touch(e.type, {float(e.button.x - view_.x), float(e.button.y - view_.y)});
        break;
    case SDL_MOUSEMOTION:
        // Mouse movement matters only while a press is live; hovering sends nothing.
        if (e.motion.which != SDL_TOUCH_MOUSEID && pointer_ == Pointer::Mouse)
            touch(e.type, {float(e.motion.x - view_.x), float(e.motion.y - view_.y)});
        break;
    default:
        break;
    }
    return true;
}

bool WindowInput::takeScreenshotRequest() { return takeOnce(screenshotRequested_); }

bool WindowInput::takeFullScreenRequest() { return takeOnce(fullScreenRequested_); }

void WindowInput::key(const SDL_KeyboardEvent& k) {
    // A held key repeats its key-down event; without this, holding Escape would send a stream of
    // back keys and holding B would flip the squeeze to and fro.
    if (k.repeat) return;
    switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        director().touchDispatcher().backKey(director().runningScene());
        break;
    case SDLK_b:
        if (!keys_.bannerSqueeze) break;
        squeezed_ = !squeezed_;
        // The first press sends "90", the next "100", and so on in turn.
        director().java().callNative("ScaleMyView", squeezed_ ? "90" : "100");
        break;
    case SDLK_F11:
        fullScreenRequested_ = true;
        break;
    case SDLK_F12:
        // Copies the permission instead of setting true, so F12 asks for nothing when the key is
        // off.
        screenshotRequested_ = keys_.screenshot;
        break;
    default:
        break;
    }
}

void WindowInput::window(const SDL_WindowEvent& w) {
    engine::Application* app = engine::Application::instance();
    switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const SDL_Rect view = fit({float(w.data1), float(w.data2)});
        // The director's frame takes only the view's size; its offset in the window stays here, in
        // view_.
        director().setOpenGLView({float(view.w), float(view.h)});
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // Minimised and hidden may both arrive for one disappearance; hidden_ lets only the first
        // reach the application. The way back is guarded alike, so maximising a visible window
        // reports no return to the foreground.
        if (!hidden_ && app) app->applicationDidEnterBackground();
        hidden_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (hidden_ && app) app->applicationWillEnterForeground();
        hidden_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelTouch();
        break;
    default:
        break;
    }
}

void WindowInput::finger(const SDL_TouchFingerEvent& f) {
    if (pointer_ == Pointer::Mouse) return;
    // Other fingers are ignored until the first one lifts.
    if (pointer_ == Pointer::Finger && f.fingerId != finger_) return;
    if (pointer_ == Pointer::None) {
        // After a cancelled touch the finger may still be down; its moves and release are dropped
        // until a new press.
        if (f.type != SDL_FINGERDOWN) return;
        finger_ = f.fingerId;
    }
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide whose view
    // starts at 340 becomes 640 - 340 = 300.
    touch(f.type, {f.x * window_.width - float(view_.x), f.y * window_.height - float(view_.y)});
}

void WindowInput::touch(Uint32 type, engine::Vec2 view) {
    engine::TouchDispatcher& touches = director().touchDispatcher();
    engine::Scene* scene = director().runningScene();
    const bool mouse = type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION;
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
        if (pointer_ != Pointer::None) return;
        pointer_ = mouse ? Pointer::Mouse : Pointer::Finger;
        last_ = view;
        touches.touchBegan(scene, kTouchId, view);
        break;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
        // Relies on the callers to let movement through only for the live pointer.
        last_ = view;
        touches.touchMoved(scene, kTouchId, view);
        break;
    default:
        // A release that follows a cancelled touch ends here, so the engine never gets both for
        // one press.
        if (pointer_ == Pointer::None) return;
        pointer_ = Pointer::None;
        touches.touchEnded(scene, kTouchId, view);
        break;
    }
}

// Losing the focus brings no position, so the last one seen is sent.
void WindowInput::cancelTouch() {
    if (pointer_ == Pointer::None) return;
    pointer_ = Pointer::None;
    director().touchDispatcher().touchCancelled(director().runningScene(), kTouchId, last_);
}

}  // namespace host
