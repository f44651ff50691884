// Headless script runner.
#include "app/ScriptRunner.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "app/UiDump.h"
#include "app/base/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Transition.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/headless/InputScript.h"

using namespace eng;

namespace {
// Turns a text script into a list of steps and plays them against the headless game. A parser
// registered under a line's first word checks the arguments and builds a step; run then calls that
// step until it reports Done, advancing the game one frame after each Running. Syntax errors
// therefore appear before anything is played, while missing widgets or time-outs appear during the
// run. Steps that last several frames keep their progress in shared pointers, so copies of a step
// share one state.
constexpr double kDefaultSceneWait = 20;
constexpr double kDefaultNetWait = 10;

double frameInterval() {
    return Director::getInstance()->getAnimationInterval();
}

// Takes a word off the stream when there is one, so call it only after the wanted arguments are
// read.
bool nothingMore(std::istringstream& args) {
    std::string extra;
    return !(args >> extra);
}

// A line of the window's script, played through the engine's own script player.
bool inputLine(const std::string& command, std::istringstream& args, ScriptRunner::Step& step,
               std::string& error) {
    // The rest keeps its leading blank, so joining it to the command restores the line: "wait" and
    // " 2" give "wait 2".
    std::string rest;
    std::getline(args, rest);
    // The script is declared before the player built from it, so it is destroyed after the player.
    struct Played {
        InputScript script;
        std::unique_ptr<ScriptPlayer> player;
        long frames = 0;
    };
    auto played = std::make_shared<Played>();
    std::string why;
    if (!InputScript::parse(command + rest, frameInterval(), played->script, why)) {
        error = why.substr(why.find(": ") + 2);  // the runner numbers its own lines
        return false;
    }
    played->player = std::make_unique<ScriptPlayer>(played->script);
    step = [played](std::string&) {
        // The count starts at 0, so input due on frame 0 goes out on the first call, before a
        // frame has run for this line.
        played->player->inputBefore(played->frames);
        played->player->shotsAfter(played->frames);  // no pictures headless
        if (played->player->done(played->frames)) return ScriptRunner::Status::Done;
        ++played->frames;
        return ScriptRunner::Status::Running;
    };
    return true;
}

// An optional number of seconds ending the line; false when something else is there.
bool optionalSeconds(std::istringstream& args, double& seconds) {
    // With nothing left on the line, seconds keeps the caller's default. "5s" fails because strtod
    // stops at the s; "nan", "inf" and negative numbers fail the later tests.
    std::string limit;
    if (!(args >> limit)) return true;
    char* end = nullptr;
    seconds = std::strtod(limit.c_str(), &end);
    return !*end && std::isfinite(seconds) && seconds >= 0 && nothingMore(args);
}

bool sceneLine(std::istringstream& args, ScriptRunner::Step& step, std::string& error) {
    std::string name;
    double seconds = kDefaultSceneWait;
    if (!(args >> name)) {
        error = "scene needs a scene name";
        return false;
    }
    if (!optionalSeconds(args, seconds)) {
        error = "scene takes a name and at most a number of seconds";
        return false;
    }
    auto waited = std::make_shared<long>(0);
    // The limit is counted in frames, not real time: 20 s at 60 frames a second is 1200 frames.
    const long limitFrames = std::lround(seconds / frameInterval());
    step = [name, seconds, waited, limitFrames](std::string& why) {
        Scene* running = Director::getInstance()->getRunningScene();
        // While a fade is running, the running scene is the transition itself, so the line waits
        // until the target scene has taken over.
        if (!dynamic_cast<TransitionScene*>(running) && UiDump::sceneName(running) == name)
            return ScriptRunner::Status::Done;
        // The scene is tested before the limit, so a limit of 0 still passes if the scene is
        // already there.
        if ((*waited)++ >= limitFrames) {
            why = "scene " + name + " not reached within " + std::to_string(int(seconds)) + " s";
            return ScriptRunner::Status::Failed;
        }
        return ScriptRunner::Status::Running;
    };
    return true;
}

// Needs two calls: the first presses the widget, the second releases it one frame later, so the
// game runs a frame with the finger down.
bool tapLine(std::istringstream& args, ScriptRunner::Step& step, std::string& error) {
    std::string name;
    if (!(args >> name) || !nothingMore(args)) {
        error = "tap needs one widget name";
        return false;
    }
    auto point = std::make_shared<Vec2>();
    auto began = std::make_shared<bool>(false);
    step = [name, point, began](std::string& why) {
        TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
        if (*began) {
            touches->touchEnded(0, *point);
            return ScriptRunner::Status::Done;
        }
        ui::Widget* w = UiDump::findVisible(name);
        if (!w) {
            why = "no visible widget " + name;
            return ScriptRunner::Status::Failed;
        }
        // The centre is worked out once at the press; the release uses the same point even if the
        // widget has moved or gone by then.
        const Size size = w->getContentSize();
        *point = w->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        touches->touchBegan(0, *point);
        *began = true;
        return ScriptRunner::Status::Running;
    };
    return true;
}

// Holds the virtual clock while a server exchange is under way (at most S seconds of real time),
// then runs one frame, which hands the answers to their handlers: headless frames take
// microseconds, an exchange does not.
bool netLine(std::istringstream& args, ScriptRunner::Step& step, std::string& error) {
    double seconds = kDefaultNetWait;
    if (!optionalSeconds(args, seconds)) {
        error = "net takes at most a number of seconds";
        return false;
    }
    auto answered = std::make_shared<bool>(false);
    const std::chrono::milliseconds limit(std::llround(seconds * 1000));
    step = [limit, answered](std::string& why) {
        // The second call comes after the frame that delivered the answers, so the next line sees
        // their effect.
        if (*answered) return ScriptRunner::Status::Done;
        if (!HttpClient::getInstance()->waitIdle(limit)) {
            why = "network still busy";
            return ScriptRunner::Status::Failed;
        }
        *answered = true;
        return ScriptRunner::Status::Running;
    };
    return true;
}

// Writes the sound state as one JSON object on a line of its own. The comma operator only keeps
// each key and its value together.
void printAudio(std::ostream& out) {
    AudioEngine* audio = AudioEngine::getInstance();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    // An empty path is written as null, so a reader can tell "no sound" from a file name.
    auto pathOrNull = [&json](const std::string& path) {
        if (path.empty()) {
            json.Null();
        } else {
            json.String(path.c_str());
        }
    };
    json.StartObject();
    json.Key("frame"), json.Int64(int64_t(Director::getInstance()->getTotalFrames()));
    json.Key("audio"), json.StartObject();
    json.Key("music"), pathOrNull(audio->backgroundMusic());
    json.Key("playing"), json.Bool(audio->isBackgroundMusicPlaying());
    json.Key("musicOn"), json.Bool(music_enable_);
    json.Key("effectsOn"), json.Bool(effect_enable_);
    json.Key("effects"), json.Uint(audio->effectsPlayed());
    json.Key("lastEffect"), pathOrNull(audio->lastEffect());
    json.EndObject();
    json.EndObject();
    out << buffer.GetString() << std::endl;
}
}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out) {
    addBuiltIns();
}

void ScriptRunner::addCommand(const std::string& name, Parser parser) {
    // A name registered again replaces the earlier parser, built-in ones included, because those
    // are added in the constructor.
    commands_[name] = std::move(parser);
}

void ScriptRunner::addBuiltIns() {
    for (const char* input : {"wait", "frames", "touch", "swipe", "back", "menu", "shot"}) {
        // Copied into a string that the parser captures by value, since the parser is called long
        // after this loop.
        const std::string command = input;
        addCommand(command, [command](std::istringstream& args, Step& step, std::string& error) {
            return inputLine(command, args, step, error);
        });
    }
    addCommand("scene", sceneLine);
    addCommand("tap", tapLine);
    addCommand("net", netLine);
    // The parser and its step hold a pointer to this runner and write to its stream, so the runner
    // has to stay in place while they are in use.
    addCommand("audio", [this](std::istringstream& args, Step& step, std::string& error) {
        if (!nothingMore(args)) {
            error = "audio takes nothing";
            return false;
        }
        step = [this](std::string&) {
            printAudio(out_);
            return Status::Done;
        };
        return true;
    });
    addCommand("ui", [this](std::istringstream& args, Step& step, std::string& error) {
        if (!nothingMore(args)) {
            error = "ui takes nothing";
            return false;
        }
        step = [this](std::string&) {
            UiDump::print(out_);
            return Status::Done;
        };
        return true;
    });
}

bool ScriptRunner::load(const std::string& path, std::string& error) {
    std::string text;
    if (!FileUtils::readFile(path, text)) {
        error = "cannot read script " + path;
        return false;
    }
    return parse(text, error);
}

bool ScriptRunner::parse(const std::string& text, std::string& error) {
    // Each parse replaces the previous script. When a line is bad, the lines before it stay in the
    // list, so run should follow only a successful parse.
    lines_.clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so the numbers in messages match the script's text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream args(line.substr(0, line.find('#')));
        std::string command;
        if (!(args >> command)) continue;
        auto it = commands_.find(command);
        Step step;
        // Preset for a name that isn't registered; a parser that refuses its arguments overwrites
        // it.
        std::string why = "unknown command '" + command + "'";
        if (it == commands_.end() || !it->second(args, step, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        lines_.push_back({number, std::move(step)});
    }
    return true;
}

bool ScriptRunner::run(std::string& error) {
    Director* director = Director::getInstance();
    for (Line& line : lines_) {
        std::string why;
        // A step that is Done at once costs no frame: "ui" right after "tap" prints the state
        // before the game has run a frame on the release.
        for (Status s = line.step(why); s != Status::Done; s = line.step(why)) {
            if (s == Status::Failed) {
                error = "line " + std::to_string(line.number) + ": " + why;
                return false;
            }
            // A game that ended itself counts as success, and the remaining lines are skipped.
            if (director->isEnded()) return true;
            HeadlessRunner::step();
        }
    }
    return true;
}
