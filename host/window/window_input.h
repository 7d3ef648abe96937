#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace host {

// The keys for testing and for grown-ups, which work only when asked for: a child at the
// keyboard finds them.
struct ExtraKeys {
    bool bannerSqueeze = false;  // B squeezes the scene for a banner and releases it
    bool screenshot = false;     // F12 asks for a screenshot
};

// What the window's events mean to the game. The mouse and the touch screen are the one
// finger, in view pixels (the dispatcher converts them to design space); Escape and
// Backspace are the back key; minimising or hiding and restoring are background and
// foreground; F11 asks for full screen and back; a lost focus cancels the live touch, whose
// release the window will not see. The view is the director's frame: the letterbox of the
// window (see letterbox.h), which follows the window's size; touches in the bars land outside
// the design.
class WindowInput {
public:
    explicit WindowInput(bool stretch, ExtraKeys keys = {}) : stretch_(stretch), keys_(keys) {}

    // The view for a window of this many pixels, kept for the touches; the director's frame is
    // the caller's to set.
    SDL_Rect fit(engine::Size window);
    const SDL_Rect& view() const { return view_; }

    // Delivers one event to the engine; false when the window is to close.
    bool handle(const SDL_Event& event);
    // True while the window is minimised or hidden: nothing to draw.
    bool hidden() const { return hidden_; }
    // True once for every press of the screenshot key.
    bool takeScreenshotRequest();
    // True once for every press of the full-screen key.
    bool takeFullScreenRequest();

private:
    enum class Pointer { None, Mouse, Finger };

    void key(const SDL_KeyboardEvent& key);
    void window(const SDL_WindowEvent& window);
    void finger(const SDL_TouchFingerEvent& finger);
    void touch(Uint32 type, engine::Vec2 view);
    void cancelTouch();

    const bool stretch_;
    const ExtraKeys keys_;
    engine::Size window_;
    SDL_Rect view_{0, 0, 0, 0};
    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    engine::Vec2 last_;  // where the live touch was last seen
    bool squeezed_ = false;
    bool hidden_ = false;
    bool screenshotRequested_ = false;
    bool fullScreenRequested_ = false;
};

}  // namespace host
