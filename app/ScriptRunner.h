// Plays a script headless on the virtual clock: the window's input lines ("wait", "frames",
// "touch", "swipe", "back", "menu"; "shot" is skipped) and the game's own lines: "scene NAME [S]"
// waits for a scene, "tap NAME" touches a widget by name, "ui" prints the widgets, "net [S]"
// waits (in real time, the virtual clock held) for the server exchanges under way, "audio"
// prints what the audio plays. Commands are a table: a new one is one `addCommand`.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };
    // A command's body, called before each frame until it says Done (or Failed, with the
    // reason in `error`); the runner steps one frame after each Running.
    using Step = std::function<Status(std::string& error)>;
    // Turns the rest of a line into a step; false with the reason for a malformed line.
    using Parser = std::function<bool(std::istringstream& args, Step& step, std::string& error)>;

    explicit ScriptRunner(std::ostream& out);
    void addCommand(const std::string& name, Parser parser);

    // False with "line N: ..." for the first bad line.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // Plays every line in order; false with "line N: ..." when one fails. Stops early, with
    // success, when the game ends.
    bool run(std::string& error);

    std::ostream& out() { return out_; }

private:
    struct Line {
        int number;
        Step step;
    };
    void addBuiltIns();

    std::ostream& out_;
    std::map<std::string, Parser> commands_;
    std::vector<Line> lines_;
};
