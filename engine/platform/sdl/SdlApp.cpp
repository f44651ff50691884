// Window options and the window's frame loop.
#include "engine/platform/sdl/SdlApp.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/platform/headless/InputScript.h"
#include "engine/platform/sdl/FrameClock.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace eng {
namespace {
// Parses the window's command-line options, then opens the window and moves the director on in
// steps of its animation interval. runWindow connects the window's renderer, the sound and the
// clipboard to the shared singletons, calls the launch hook, loads the script and hands over to a
// FrameLoop, whose passes poll events, run the steps due and present. The loop's frame counter
// ties the rest together: the frame limit, the script's input and its screenshots are read against
// it. The director must have the renderer before launch and lose it before the window goes out of
// scope.
constexpr int kMaxWindowSide = 16384;

// Accepts a decimal number with nothing after it: "12" passes, "12x" and "" fail. strtol reports
// overflow through errno, which is therefore cleared first. `out` may be overwritten even when the
// result is false.
bool parseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Splits at the first x, so 405x720x2 fails because "720x2" is not a number. w and h are written
// once both sides have passed, so a bad value leaves the earlier size in place.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    long lw = 0, lh = 0;
    if (x == std::string::npos || !parseLong(s.substr(0, x), lw) ||
        !parseLong(s.substr(x + 1), lh)) {
        return false;
    }
    if (lw < 1 || lh < 1 || lw > kMaxWindowSide || lh > kMaxWindowSide) return false;
    w = int(lw);
    h = int(lh);
    return true;
}

bool applyOption(const std::string& name, const std::string& value, WindowOptions& out,
                 std::string& error) {
    if (name == "--window") {
        if (parseSize(value, out.width, out.height)) return true;
        error = "--window needs WIDTHxHEIGHT, for example 405x720";
    } else if (name == "--frames") {
        // A negative count is refused although -1 is the default: an open-ended run is had by
        // leaving the option out.
        if (parseLong(value, out.frames) && out.frames >= 0) return true;
        error = "--frames needs a number of at least 0";
    } else if (name == "--screenshot" || name == "--script") {
        if (!value.empty()) {
            (name == "--screenshot" ? out.screenshot : out.script) = value;
            return true;
        }
        error = name + " needs a file name";
    }
    return false;
}

// Runs frames until the game ends or the limits are reached.
class FrameLoop {
public:
    FrameLoop(SdlWindow& window, const WindowOptions& options, ScriptPlayer* script,
              const WindowHooks& hooks)
        : window_(window),
          options_(options),
          script_(script),
          hooks_(hooks),
          clock_(Director::getInstance()->getAnimationInterval()),
          paced_(pacedByRealTime(options, window.isWithoutDisplay())) {}

    void run() {
        while (pass()) {
        }
    }

    // One pass of the loop: events, the steps due, a present. False once the game has ended
    // or the limits are reached.
    bool pass() {
        Director* d = Director::getInstance();
        if (d->isEnded() || limitReached()) return false;
        pollEvents();
        // The events just handled may have ended the game; leaving here skips the wait and the
        // present.
        if (d->isEnded()) return false;
        int steps = paced_ ? clock_.stepsDue(now()) : 1;
        // The wait is cut to whole milliseconds: with 0.0127 s left it sleeps 12 ms, and the
        // following passes cover the remainder.
        if (steps == 0) {
            // A page's passes come with the browser's frames, which keep the pace themselves.
#ifndef __EMSCRIPTEN__
            SDL_Delay(Uint32(clock_.untilNext(now()) * 1000));
#endif
            return true;
        }
        // Both limits are checked before each step, so catching up cannot overrun: with a limit of
        // 10, 9 frames done and 3 steps due, one more runs. A pass presents once however many
        // steps it ran.
        for (int i = 0; i < steps && !d->isEnded() && !limitReached(); ++i) step();
        window_.renderer().present();
        return true;
    }

private:
    static double now() {
        return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }

    // A frame count overrides the script's own end: with --frames 60 a shorter script does not
    // stop the run early, and a longer one is cut off. With --frames 0 the first pass already ends
    // the loop.
    bool limitReached() const {
        if (options_.frames >= 0) return frames_ >= options_.frames;
        return script_ && script_->done(frames_);
    }

    void pollEvents() {
        Director* d = Director::getInstance();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                // With a close hook the game decides whether to end; the loop goes on until the
                // director says it has.
                hooks_.close ? hooks_.close() : d->end();
            } else if (e.type == SDL_WINDOWEVENT) {
                windowEvent(e.window.event);
            } else {
                input_.handle(e, window_.renderer().viewport(), window_.windowSize());
            }
        }
    }

    // minimised_ keeps the two hooks in pairs. SDL also sends RESTORED when a maximised window
    // returns to its normal size, which must not call foreground without an earlier background.
    void windowEvent(Uint8 event) {
        if (event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Director::getInstance()->setFrameSize(window_.pixelSize());
        } else if (event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            if (hooks_.background) hooks_.background();
        } else if (event == SDL_WINDOWEVENT_RESTORED && minimised_) {
            minimised_ = false;
            if (hooks_.foreground) hooks_.foreground();
        }
    }

    // The counter moves between the script's two calls: the first step takes the input before
    // frame 0 and the shots after frame 1. Shots are saved here, not after the present, because
    // one pass may run several steps.
    void step() {
        Director* d = Director::getInstance();
        if (script_) script_->inputBefore(frames_);
        d->mainLoop(float(d->getAnimationInterval()));
        ++frames_;
        if (!script_) return;
        for (const std::string& shot : script_->shotsAfter(frames_)) {
            if (window_.renderer().saveFrame(shot)) log("wrote %s", shot.c_str());
        }
    }

    SdlWindow& window_;
    const WindowOptions& options_;
    ScriptPlayer* script_;
    const WindowHooks& hooks_;
    FrameClock clock_;
    bool paced_;
    SdlInput input_;
    long frames_ = 0;
    bool minimised_ = false;
};
}  // namespace

// False just for a run that has both no display and a frame count; a script alone does not lift
// the pacing.
bool pacedByRealTime(const WindowOptions& options, bool withoutDisplay) {
    return !withoutDisplay || options.frames < 0;
}

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// Options already handled stay removed from `args` and set in `out` when a later one fails. A
// repeated option takes its last value.
bool parseWindowArgs(std::vector<std::string>& args, WindowOptions& out, std::string& error) {
    static const char* names[] = {"--window", "--frames", "--screenshot", "--script"};
    for (size_t i = 0; i < args.size();) {
        std::string name = args[i], value;
        size_t eq = name.find('=');
        bool inlineValue = eq != std::string::npos;
        if (inlineValue) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        bool known = false;
        for (const char* n : names) known = known || name == n;
        if (!known) {
            ++i;
            continue;
        }
        if (!inlineValue && i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        if (!inlineValue) value = args[i + 1];
        if (!applyOption(name, value, out, error)) return false;
        // i stays put, since the next argument slides into its place: {"--frames", "60", "a"}
        // becomes {"a"}, while --frames=60 removes a single entry.
        args.erase(args.begin() + long(i), args.begin() + long(i) + (inlineValue ? 1 : 2));
    }
    return true;
}

int runWindow(const WindowOptions& options, const WindowHooks& hooks) {
    SdlWindow window(options.width, options.height, "Orchard Pop");
    if (!window.isOpen()) return 1;
    Director* d = Director::getInstance();
    d->setFrameSize(window.pixelSize());
    d->setRenderer(&window.renderer());
    AudioEngine::getInstance()->setBackend(std::make_unique<SdlAudio>());
    Clipboard::getInstance()->setBackend(
        {[] {
             char* text = SDL_GetClipboardText();
             std::string copy = text ? text : "";
             SDL_free(text);
             return copy;
         },
         [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    // Launch comes before the script is loaded and the loop is built, so an animation interval it
    // sets is the one both of them read.
    if (hooks.launch) hooks.launch();

    int rc = 0;
    InputScript script;
    std::unique_ptr<ScriptPlayer> player;
    std::string error;
    if (!options.script.empty()) {
        if (InputScript::load(options.script, d->getAnimationInterval(), script, error)) {
            player = std::make_unique<ScriptPlayer>(script);
        } else {
            log("%s", error.c_str());
            // A script that fails to load skips the loop and the screenshot but still goes through
            // the teardown below.
            rc = 2;
        }
    }
#ifdef __EMSCRIPTEN__
    // In a page the browser calls each pass; this call never returns, and what this function
    // made stays where it is for the page's life.
    if (rc == 0) {
        FrameLoop loop(window, options, player.get(), hooks);
        emscripten_set_main_loop_arg(
            [](void* l) {
                if (!static_cast<FrameLoop*>(l)->pass()) emscripten_cancel_main_loop();
            },
            &loop, 0, 1);
    }
#else
    if (rc == 0) FrameLoop(window, options, player.get(), hooks).run();
#endif
    if (rc == 0 && !options.screenshot.empty() && window.renderer().saveFrame(options.screenshot)) {
        log("wrote %s", options.screenshot.c_str());
    }
    AudioEngine::getInstance()->end();
    Clipboard::getInstance()->setBackend({});
    // The window and its renderer are destroyed on return, so the director must not keep the
    // pointer.
    d->setRenderer(nullptr);
    return rc;
}

}  // namespace eng
