// The game in a desktop window: command-line options of the window and the frame loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct WindowOptions {
    int width = 405, height = 720;  // window size in points
    long frames = -1;               // end after this many frames; -1 runs until the game ends
    std::string screenshot;         // PNG of the last frame, written at exit
    std::string script;             // input script played on the virtual clock
};

// Takes the window options out of `args`: --window WxH, --frames N, --screenshot FILE,
// --script FILE (also written --name=value). False with a message on a bad value.
bool parseWindowArgs(std::vector<std::string>& args, WindowOptions& out, std::string& error);

// A window without a display (SDL's dummy or offscreen driver) keeps real time too, so that an
// open-ended run does not spin a core; only a run with a set number of frames goes flat out.
bool pacedByRealTime(const WindowOptions& options, bool withoutDisplay);

// True when a window can be opened here: an X11 or Wayland display is named, or SDL_VIDEODRIVER
// picks a driver on purpose (a dummy or offscreen run).
bool displayAvailable();

// What the game does at the moments of the window's life; any of them may be empty.
struct WindowHooks {
    std::function<void()> launch;      // the window is open: run the first scene
    std::function<void()> close;       // the window was closed (the director just ends if empty)
    std::function<void()> background;  // the window was minimised
    std::function<void()> foreground;  // the window was restored
};

// Opens the window, gives the director its frame size, renderer and sound, calls the launch
// hook and steps the director by its animation interval until the game ends, the frames are
// done or, without --frames, the script has played. Writes the screenshot at exit. Returns 0,
// or 1 when no window could be opened and 2 for an unreadable script.
int runWindow(const WindowOptions& options, const WindowHooks& hooks);

}  // namespace eng
