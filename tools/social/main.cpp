// orchard-social: one player of the game headless, in lock-step with its database thread and
// its HTTP requests, reaching the map as a guest and running friend and mail commands through
// the real widgets; one JSON object a line.
#include <sqlite3.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LockStep.h"
#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Usage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/SpriteFrame.h"
#include "net/HttpUtil.h"
#include "platform/DeiceInfo.h"
#include "platform/clock/DeviceClock.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "store/GameDao.h"
#include "tools/social/RankCommands.h"
#include "tools/social/SocialCommands.h"

namespace {

// Runs the game without a window from start to shutdown around a list of commands. The arguments
// become Options, setUp() points the engine at its folders, server and virtual clock, and only
// then is the app launched and lock-step started. reachMap() plays through the start screen, after
// which the commands are joined into one script, parsed and run. The end closes the dialogs and
// keeps stepping frames so that queued work can be written and sent. Results go to standard output
// and failures to standard error, with exit status 2 for bad usage and 1 for a failed run.
const eng::Usage kUsage(
    "orchard-social",
    "usage: orchard-social --data-dir DIR --server BASE [--now T] [--app-state TEXT]\n"
    "                      CMD [+ CMD ...]\n"
    "  me | sync [S] | add ID | recommend | friends | send ID | ask ID | mail friend|gift\n"
    "  | accept FROM TYPE | ignore FROM TYPE | rank L [TYPE] | expand | fold | close\n"
    "  The game runs headless on a virtual clock (device time from T, default now); the database\n"
    "  thread takes one cycle a second of it and every frame waits for the HTTP requests.\n");

// Empty text and a zero `now` mean that the option was not given. parse() refuses a time of 0 or
// less, so the zero cannot come from the command line.
struct Options {
    std::string dataDir, server, appState;
    int64_t now = 0;
    std::vector<std::string> commands;
};

// 2 with one line for bad usage, else -1.
int parse(const std::vector<std::string>& a, Options& o) {
    size_t i = 0;
    // Options come in pairs of name and value, hence the step of two. The first word without a
    // leading "--" ends them and starts the commands, so options cannot follow a command.
    for (; i < a.size() && a[i].rfind("--", 0) == 0; i += 2) {
        static const char* const kValued[] = {"--data-dir", "--server", "--app-state", "--now"};
        if (std::find(std::begin(kValued), std::end(kValued), a[i]) == std::end(kValued))
            return kUsage.unknownOption(a[i]);
        if (i + 1 >= a.size()) return kUsage.fail(a[i] + " needs a value");
        if (a[i] == "--data-dir") {
            o.dataDir = a[i + 1];
        } else if (a[i] == "--server") {
            o.server = a[i + 1];
        } else if (a[i] == "--app-state") {
            o.appState = a[i + 1];
        } else {
            // This branch takes any name from kValued that has no branch above, which today is
            // --now alone; a new option needs its own branch or its value is read as a time.
            // Trailing characters are caught by `*end`, and an empty value by the test for 0.
            char* end = nullptr;
            o.now = std::strtoll(a[i + 1].c_str(), &end, 10);
            if (*end || o.now <= 0) return kUsage.fail("bad --now " + a[i + 1]);
        }
    }
    // The remaining words are joined by single spaces and cut at each "+": `add 12 + sync 5` gives
    // "add 12" and "sync 5". The last command has no "+" after it and is added behind the loop.
    std::string command;
    for (; i < a.size(); ++i) {
        if (a[i] == "+") {
            o.commands.push_back(command);
            command.clear();
        } else {
            command += (command.empty() ? "" : " ") + a[i];
        }
    }
    if (!command.empty()) o.commands.push_back(command);
    if (o.dataDir.empty() || o.server.empty())
        return kUsage.fail("--data-dir and --server are needed");
    if (o.commands.empty()) return kUsage.fail("no command");
    return -1;
}

// Must run before the app is launched, since it sets the search paths, the data folder, the server
// and the clock that the game starts with.
void setUp(const Options& o) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    std::error_code ec;
    const std::string dir = std::filesystem::absolute(o.dataDir, ec).string();
    // The slash at the end makes the folder a plain prefix: file names can be appended to it, and
    // cutting it off a path leaves a relative name without a leading slash.
    files->setWritablePath(dir.back() == '/' ? dir : dir + "/");
    HttpUtil::sharedHttpUtil()->setServerBases(o.server, o.server);
    LockStep::useVirtualClock(o.now, *DeviceClock::system());
    DesktopOptions desktop;
    desktop.headless = true;
    if (!o.appState.empty()) desktop.appState = o.appState;
    DeiceInfo::GetInstance()->setJavaSide(new DesktopJavaSide(desktop));
    eng::SpriteFrameCache::getInstance()->addAtlases("img/atlases.json");
}

// The map as a guest: the start button is pressed when the start screen offers it (a first run
// registers with the server; a later one may go to the map by itself), at most 30 s.
bool reachMap(std::string& error) {
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    for (int frame = 0; frame < 30 * 60; ++frame) {
        eng::HeadlessRunner::step();
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        // While a transition is running the map is not taken as reached, so the first command does
        // not start in the middle of a scene change.
        if (!dynamic_cast<eng::TransitionScene*>(running) &&
            UiDump::sceneName(running) == "LevelScene1")
            return true;
        eng::ui::Widget* start = UiDump::findVisible("Button_kaishi");
        // The button is tried on every 30th pass, about twice a second, until the map comes up. A
        // press that had no effect is thus repeated without touching the button on each frame.
        if (frame % 30 != 0 || !start || !UiDump::enabled(start)) continue;
        const eng::Size size = start->getContentSize();
        const eng::Vec2 at = start->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        touches->touchBegan(0, at);
        eng::HeadlessRunner::step();
        touches->touchEnded(0, at);
    }
    error = "not within 30 s";
    return false;
}

// Read on a connection of its own: the database thread keeps its own.
bool outboxEmpty() {
    // A request under way means there is still work, and the database need not be opened to know
    // it.
    if (!eng::HttpClient::getInstance()->idle()) return false;
    sqlite3* db = nullptr;
    bool empty = true;
    if (sqlite3_open_v2(GameDao::GetInstance()->dbPath().c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        // Rows with flag=0 are taken as still waiting, and one such row in any of the tables is
        // enough. A table that cannot be queried adds nothing, so it does not hold up the
        // shutdown.
        for (const char* table : {"t4", "t7", "t12", "t13", "t14"}) {
            const std::string sql = std::string("select count(*) from ") + table + " where flag=0";
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK &&
                sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0) > 0)
                empty = false;
            sqlite3_finalize(q);
        }
    }
    // Closed whether or not the open succeeded, because SQLite can hand back a connection even on
    // an error. A null one is accepted.
    sqlite3_close(db);
    return empty;
}

}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    Options o;
    const int bad = parse(std::vector<std::string>(argv + 1, argv + argc), o);
    if (bad >= 0) return bad;
    eng::setLogToStderr(false);
    setUp(o);
    AppDelegate app(eng::Size(640, 1136));
    app.applicationDidFinishLaunching();
    LockStep::start();
    std::string error;
    int status = 0;
    if (!reachMap(error)) {
        std::fprintf(stderr, "the map was not reached: %s\n", error.c_str());
        status = 1;
    }
    // The ranking commands are added after the social ones. Both sets have a `close`, and the
    // ranking's covers its own dialog too.
    ScriptRunner runner(std::cout);
    addSocialCommands(runner);
    addRankCommands(runner, std::cout);
    std::string script;
    for (const std::string& c : o.commands) script += c + "\n";
    if (status == 0 && !runner.parse(script, error)) {
        std::fprintf(stderr, "command %s\n", error.substr(5).c_str());
        return 2;
    }
    if (status == 0 && !runner.run(error)) {
        std::fprintf(stderr, "command %s\n", error.substr(5).c_str());
        status = 1;
    }
    // Flushed ahead of the shutdown, which can go on for many more frames, so the results are out
    // before it begins.
    std::cout.flush();
    closeOpenDialogs();
    // What the commands queued reaches the file first: the check reads the file.
    for (int frame = 0; frame < 2 * 60; ++frame) eng::HeadlessRunner::step();
    // The two seconds above give the database thread, at one cycle a second, time to take up the
    // queued work before the tables are first checked. This loop then ends as soon as nothing is
    // waiting, or after 3600 frames; running out of time does not change the exit status.
    for (int frame = 0; frame < 60 * 60 && !outboxEmpty(); ++frame) eng::HeadlessRunner::step();
    eng::HeadlessRunner::step();
    LockStep::stop();
    AppDelegate::exitGame();
    eng::AutoreleasePool::instance().clear();
    return status;
}
