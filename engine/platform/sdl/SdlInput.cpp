// Window input translation.
#include "engine/platform/sdl/SdlInput.h"

#include "engine/base/Director.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

// Translates SDL events into touches, text edits and game keys for the director's dispatchers.
// handle() is the entry point: mouse positions go through the viewport into design points, and a
// key press is offered to the open text field first, then looked up here as a game key. The one
// state kept between events is whether the left button is down, which makes a press, its moves and
// its release one touch.
bool SdlInput::gameKey(SDL_Keycode key, KeyDispatcher::Key& out) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            out = KeyDispatcher::Key::Back;
            return true;
        case SDLK_F1:
        case SDLK_m:
        case SDLK_MENU:
            out = KeyDispatcher::Key::Menu;
            return true;
        default:
            return false;
    }
}

// Returning true uses the key up, so Backspace in an open field deletes a character and does not
// also act as Back. The caller checks that a field is open.
bool SdlInput::textKey(SDL_Keycode key) {
    TextInput* input = TextInput::getInstance();
    switch (key) {
        case SDLK_BACKSPACE:
            input->deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input->commit();
            return true;
        case SDLK_ESCAPE:
            input->cancel();
            return true;
        default:
            return false;
    }
}

void SdlInput::handle(const SDL_Event& e, const DesignViewport& viewport, const Size& windowSize) {
    Director* d = Director::getInstance();
    TouchDispatcher* touches = d->getTouchDispatcher();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press before the release is ignored, so touch 0 never begins twice in a
            // row.
            if (e.button.button != SDL_BUTTON_LEFT || pressed_) return;
            pressed_ = true;
            touches->touchBegan(
                0, viewport.windowToDesign(Vec2(float(e.button.x), float(e.button.y)), windowSize));
            return;
        case SDL_MOUSEMOTION:
            // Moves without the button held are dropped, as a finger has no hover.
            if (!pressed_) return;
            touches->touchMoved(
                0, viewport.windowToDesign(Vec2(float(e.motion.x), float(e.motion.y)), windowSize));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pressed_) return;
            pressed_ = false;
            touches->touchEnded(
                0, viewport.windowToDesign(Vec2(float(e.button.x), float(e.button.y)), windowSize));
            return;
        case SDL_TEXTINPUT:
            TextInput::getInstance()->insertText(e.text.text);
            return;
        case SDL_KEYDOWN: {
            if (TextInput::getInstance()->isOpen() && textKey(e.key.keysym.sym)) return;
            KeyDispatcher::Key key;
            // Held keys repeat: the text field above takes the repeats, so holding Backspace goes
            // on deleting, while a game key is sent once per press.
            if (e.key.repeat == 0 && gameKey(e.key.keysym.sym, key)) {
                d->getKeyDispatcher()->dispatchKey(key);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace eng
