// A small input script ("wait 1.5", "touch 320 568", "swipe 300 600 370 600", "back", "menu",
// "frames 10", "shot NAME.png", '#' comments) turned into input events on the virtual clock,
// so that a run replays the same way every time.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

struct ScriptEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, Back, Menu, Shot };
    // Input is handed over once `at` frames have run, before the next one; a shot is taken
    // once that next frame has been drawn, and later input waits for it.
    long at = 0;
    Kind kind = Kind::Back;
    Vec2 point;        // design points
    std::string file;  // of a shot
};

class InputScript {
public:
    // A touch holds for one frame; a swipe moves the finger over this many frames.
    static constexpr int kSwipeFrames = 6;

    // Frames are counted with `interval` seconds each. False, with "line N: ..." in `error`,
    // on the first bad line.
    static bool parse(const std::string& text, double interval, InputScript& out,
                      std::string& error);
    static bool load(const std::string& path, double interval, InputScript& out,
                     std::string& error);

    const std::vector<ScriptEvent>& events() const { return events_; }
    // Frames the script needs for all of its events and waits.
    long length() const { return length_; }

private:
    bool parseLine(const std::string& line, double interval, std::string& error);
    void add(ScriptEvent::Kind kind, long at, const Vec2& p = {}, const std::string& file = "");

    std::vector<ScriptEvent> events_;
    long cursor_ = 0, length_ = 0;
};

// Plays a script's events into the director's touch and key dispatchers.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}
    // Hands over the input due once `framesRun` frames have run.
    void inputBefore(long framesRun);
    // Files of the shots due now that `framesRun` frames have been drawn.
    std::vector<std::string> shotsAfter(long framesRun);
    bool done(long framesRun) const {
        return next_ >= script_.events().size() && framesRun >= script_.length();
    }

private:
    const InputScript& script_;
    size_t next_ = 0;
};

}  // namespace eng
