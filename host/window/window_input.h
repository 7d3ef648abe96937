#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace host {

// What the window's events mean to the game. The mouse and the touch screen are the one
// finger, in view pixels (the dispatcher converts them to design space); Escape and
// Backspace are the back key; minimising and restoring are background and foreground;
// B squeezes the scene for a banner and releases it; F12 asks for a screenshot; a lost
// focus cancels the live touch, whose release the window will not see. The view is the
// director's frame, which follows the window's size.
class WindowInput {
public:
    // Delivers one event to the engine; false when the window is to close.
    bool handle(const SDL_Event& event);
    // True once for every press of the screenshot key.
    bool takeScreenshotRequest();

private:
    enum class Pointer { None, Mouse, Finger };

    void key(const SDL_KeyboardEvent& key);
    void window(const SDL_WindowEvent& window);
    void finger(const SDL_TouchFingerEvent& finger);
    void touch(Uint32 type, engine::Vec2 view);
    void cancelTouch();

    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    engine::Vec2 last_;  // where the live touch was last seen
    bool squeezed_ = false;
    bool background_ = false;
    bool screenshotRequested_ = false;
};

}  // namespace host
