// Mouse and keyboard of the window as the game's input: the left button is a finger (touches
// began, moved while pressed, ended) at design points; Escape and Backspace are the back key,
// F1 and M the menu key. While a text field is open, typed text goes to it, and Backspace, Return
// and Escape edit, commit and cancel it.
#pragma once

#include <SDL.h>

#include "engine/input/KeyDispatcher.h"
#include "engine/platform/sdl/DesignViewport.h"

namespace eng {

class SdlInput {
public:
    // The game key of a keyboard key; false for keys the game does not use.
    static bool gameKey(SDL_Keycode key, KeyDispatcher::Key& out);

    // Hands one event to the director's dispatchers. `windowSize` is in window points.
    void handle(const SDL_Event& e, const DesignViewport& viewport, const Size& windowSize);

private:
    // Backspace, Return and Escape for the open text field; false for other keys.
    static bool textKey(SDL_Keycode key);
    bool pressed_ = false;
};

}  // namespace eng
