// Input script parsing and playback.
#include "engine/platform/headless/InputScript.h"

#include <cmath>
#include <sstream>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {
namespace {
// Reads exactly `n` finite numbers and nothing else from the rest of the line.
bool numbers(std::istringstream& in, int n, double* out) {
    for (int i = 0; i < n; ++i) {
        if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
    }
    std::string extra;
    // Succeeding in reading one more word means there is trailing text, which makes the line
    // invalid.
    return !(in >> extra);
}
}  // namespace

bool InputScript::load(const std::string& path, double interval, InputScript& out,
                       std::string& error) {
    std::string text;
    if (!FileUtils::readFile(path, text)) {
        error = "cannot read script " + path;
        return false;
    }
    return parse(text, interval, out, error);
}

bool InputScript::parse(const std::string& text, double interval, InputScript& out,
                        std::string& error) {
    // Starts from an empty script, so that events and cursor of an earlier parse do not carry
    // over.
    out = InputScript();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', `find` gives npos and `substr` keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::string why;
        if (!out.parseLine(line, interval, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    // A wait moves the cursor without adding an event; this counts a wait at the end of the script
    // in the length.
    out.length_ = std::max(out.length_, out.cursor_);
    return true;
}

void InputScript::add(ScriptEvent::Kind kind, long at, const Vec2& p, const std::string& file) {
    // Commands add events in order of their frame, so the list stays sorted by `at`; the player
    // relies on this, as it walks the list with a single index.
    events_.push_back({at, kind, p, file});
    // Input acts in the frame after it, which a shot waits for as well.
    length_ = std::max(length_, at + 1);
}

bool InputScript::parseLine(const std::string& line, double interval, std::string& error) {
    using Kind = ScriptEvent::Kind;
    std::istringstream in(line);
    std::string command;
    // Blank lines and lines holding just a comment are valid and do nothing.
    if (!(in >> command)) return true;
    double v[4];
    if (command == "wait" || command == "frames") {
        bool ok = numbers(in, 1, v) && v[0] >= 0;
        if (!ok) {
            error = command + " needs one number of at least 0";
            return false;
        }
        // Each wait is rounded to whole frames on its own: at an interval of 1/60, "wait 1.5" adds
        // 90 frames, and two waits of 0.4 frames add none.
        cursor_ += command == "wait" ? std::lround(v[0] / interval) : std::lround(v[0]);
    } else if (command == "touch") {
        if (!numbers(in, 2, v)) {
            error = "touch needs X Y";
            return false;
        }
        Vec2 p(static_cast<float>(v[0]), static_cast<float>(v[1]));
        add(Kind::TouchBegan, cursor_, p);
        // The cursor moves on to the release frame: a touch begun at frame 10 ends at 11, where
        // the next command starts.
        add(Kind::TouchEnded, ++cursor_, p);
    } else if (command == "swipe") {
        if (!numbers(in, 4, v)) {
            error = "swipe needs X1 Y1 X2 Y2";
            return false;
        }
        Vec2 from(static_cast<float>(v[0]), static_cast<float>(v[1]));
        Vec2 to(static_cast<float>(v[2]), static_cast<float>(v[3]));
        add(Kind::TouchBegan, cursor_, from);
        for (int k = 1; k <= kSwipeFrames; ++k) {
            // The cast keeps the fraction from being an integer division. From x 300 to 370, step
            // 3 of 6 gives 335, and step 6 lands on the end point.
            add(Kind::TouchMoved, cursor_ + k, from + (to - from) * (float(k) / kSwipeFrames));
        }
        cursor_ += kSwipeFrames;
        // Shares its frame with the last move; being added after it, the release is played second.
        add(Kind::TouchEnded, cursor_, to);
    } else if (command == "back" || command == "menu") {
        std::string extra;
        if (in >> extra) {
            error = command + " takes nothing";
            return false;
        }
        // The event gets the current frame and the cursor then moves on, so a following command
        // acts one frame later.
        add(command == "back" ? Kind::Back : Kind::Menu, cursor_++);
    } else if (command == "shot") {
        std::string file, extra;
        if (!(in >> file) || (in >> extra)) {
            error = "shot needs one file name";
            return false;
        }
        add(Kind::Shot, cursor_++, {}, file);
    } else {
        error = "unknown command '" + command + "'";
        return false;
    }
    return true;
}

void ScriptPlayer::inputBefore(long framesRun) {
    Director* d = Director::getInstance();
    const auto& events = script_.events();
    // Uses `<=` rather than equality, so input held back by a shot is caught up on a later call
    // instead of being lost.
    for (; next_ < events.size() && events[next_].at <= framesRun; ++next_) {
        const ScriptEvent& e = events[next_];
        switch (e.kind) {
            case ScriptEvent::Kind::TouchBegan:
                d->getTouchDispatcher()->touchBegan(0, e.point);
                break;
            case ScriptEvent::Kind::TouchMoved:
                d->getTouchDispatcher()->touchMoved(0, e.point);
                break;
            case ScriptEvent::Kind::TouchEnded:
                d->getTouchDispatcher()->touchEnded(0, e.point);
                break;
            case ScriptEvent::Kind::Back:
                d->getKeyDispatcher()->dispatchKey(KeyDispatcher::Key::Back);
                break;
            case ScriptEvent::Kind::Menu:
                d->getKeyDispatcher()->dispatchKey(KeyDispatcher::Key::Menu);
                break;
            case ScriptEvent::Kind::Shot:
                // `next_` stays on the shot; `shotsAfter` has to be called after the frame to move
                // past it, or no later input is played.
                return;  // waits for its frame to be drawn
        }
    }
}

std::vector<std::string> ScriptPlayer::shotsAfter(long framesRun) {
    std::vector<std::string> shots;
    const auto& events = script_.events();
    // A shot at frame 10 is due once 11 frames have run. The loop stops at the first input event,
    // so a shot behind input that was not yet handed over waits too.
    for (; next_ < events.size() && events[next_].kind == ScriptEvent::Kind::Shot &&
           events[next_].at + 1 <= framesRun;
         ++next_) {
        shots.push_back(events[next_].file);
    }
    return shots;
}

}  // namespace eng
