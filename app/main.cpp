// The game binary: sets up folders and the log, creates the application and runs it headless or
// in a window.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "app/LevelScriptCommands.h"
#include "app/LoadingScene.h"
#include "app/LockStep.h"
#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "board/GameLayer.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Usage.h"
#include "engine/input/Clipboard.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/sdl/SdlApp.h"
#include "engine/textures/SpriteFrame.h"
#include "level/LevelManager.h"
#include "level/LevelReader.h"
#include "net/HttpUtil.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniJavaSide.h"
#include "platform/jni/JniNatives.h"

namespace {

const eng::Usage kUsage(
    "orchardpop",
    "usage: orchardpop [--level N] [--seed S] [--headless] [--dump-ui] [--frames N] [--window "
    "WxH]\n"
    "                  [--screenshot FILE] [--script FILE] [--assets DIR] [--data-dir DIR]\n"
    "                  [--log FILE|-] [--java-classpath CP] [--app-state TEXT]\n"
    "                  [--pay ok|fail] [--login ok|fail] [--input TEXT] [--server BASE]\n"
    "                  [--now T] [--clipboard TEXT] [--server-time T]\n"
    "  --level N          open level N (1 to 300) at once, without the map\n"
    "  --seed S           seed the boards' colours with S, so that a script replays\n"
    "  --headless         run without a window\n"
    "  --frames N         end after N frames (without a display, as fast as it can)\n"
    "  --window WxH       window size in points (default 405x720)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n"
    "  --script FILE      play input lines on the virtual clock (see README.md); headless\n"
    "                     also scene NAME [S], tap NAME, ui, net [S] and audio lines\n"
    "  --dump-ui          headless: print the shown scene's widgets when the run ends\n"
    "  --assets DIR       asset root (default: the source tree's assets/)\n"
    "  --data-dir DIR     writable folder (default: $XDG_DATA_HOME/orchardpop, else\n"
    "                     ~/.local/share/orchardpop)\n"
    "  --log FILE|-       where the log goes, - for standard error (default: orchardpop.log\n"
    "                     in the data folder for a window, standard error headless)\n"
    "  --java-classpath CP  start a JVM for the Java side (default: the desktop stand-in)\n"
    "  --app-state TEXT   the stand-in's application state, characters 0 and 1\n"
    "  --pay ok|fail, --login ok|fail, --input TEXT\n"
    "                     how the stand-in answers payments, logins and text input\n"
    "  --clipboard TEXT   text on the clipboard at start (headless: the only clipboard)\n"
    "  --server-time T    as if the first server answer had carried the time T (seconds)\n"
    "  --server BASE      http(s)://host[:port] of the game and account server (default: the\n"
    "                     build's settings; ./play starts a local orchard-server)\n"
    "  --now T            headless: device time starts at T (default now) and moves with the\n"
    "                     frames; the database and the requests keep step with them\n"
    "Without a display, set SDL_VIDEODRIVER=dummy to draw offscreen.\n");

// Lines for the player go to the console whatever the log does.
void tellPlayer(const std::string& line) {
    std::fprintf(stderr, "orchardpop: %s\n", line.c_str());
}

// The Java side: a JVM on the given class path, or the desktop stand-in. Chosen before the bridge
// is first used; kept for the process like the bridge itself.
bool chooseJavaSide(const LaunchOptions& opts) {
    if (opts.javaClasspath.empty()) {
        DeiceInfo::GetInstance()->setJavaSide(new DesktopJavaSide(opts.desktop));
        return true;
    }
    std::string error;
    JavaVM* vm = startJavaVm(opts.javaClasspath, nativeLibraryFolder(), error);
    if (!vm) {
        tellPlayer(error);
        return false;
    }
    void* env = nullptr;
    vm->GetEnv(&env, JNI_VERSION_1_6);
    if (!registerGameNatives(static_cast<JNIEnv*>(env), JniJavaSide::kGameClass)) {
        tellPlayer(std::string("the class ") + JniJavaSide::kGameClass +
                   " is not on the class path or lacks its native methods");
        return false;
    }
    DeiceInfo::GetInstance()->setJavaSide(new JniJavaSide(vm));
    return true;
}

// --server-time: taken on the clocks the run goes by, before the first frame, as if the first
// answer had come at once.
void takeServerTime(long serverTime) {
    if (serverTime >= 0) GlobalSchedule::setServerTime(int32_t(serverTime));
}

// Without a script, runs the frames (forever for -1); with one, plays it and stops after its
// last line. A bad line, or one that fails, ends the run with exit 2.
int runHeadless(const eng::WindowOptions& window, bool dumpUi, long now, long serverTime) {
    LockStep::useVirtualClock(now, *DeviceClock::system());
    takeServerTime(serverTime);
    int status = 0;
    AppDelegate app(eng::Size(640, 1136));
    app.applicationDidFinishLaunching();
    LockStep::start();
    if (window.script.empty()) {
        for (long i = 0; i != window.frames && !eng::Director::getInstance()->isEnded(); ++i) {
            eng::HeadlessRunner::step();
        }
    } else {
        ScriptRunner runner(std::cout);
        addLevelScriptCommands(runner);
        std::string error;
        if (!runner.load(window.script, error) || !runner.run(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
        }
    }
    if (dumpUi && status == 0) UiDump::print(std::cout);
    // What was made since the last frame goes as a frame's end would let it go.
    eng::AutoreleasePool::instance().clear();
    return status;
}

// Nothing of a window without a window: a headless run that was given a screenshot would
// ignore it (a headless script plays its lines and skips its shots).
bool refuseWindowOptions(const LaunchOptions& opts, const eng::WindowOptions& window,
                         std::string& error) {
    if (!opts.headless || window.screenshot.empty()) return false;
    error = "--screenshot needs a window (SDL_VIDEODRIVER=dummy without a display)";
    return true;
}

// Checked before the log moves to a file, so that the reason lands on the console.
bool levelPlayable(int level, std::string& error) {
    std::string why;
    if (LevelReader::readFile(LevelManager::fileName(level), level - 1, why)) return true;
    error = "level " + std::to_string(level) +
            " cannot be played: " + LevelManager::fileName(level) + ": " + why;
    return false;
}

void checkDataFolder(const std::string& dir) {
    if (access(dir.c_str(), R_OK | W_OK | X_OK) == 0) return;
    tellPlayer("the data folder " + dir + " cannot be used (" + std::strerror(errno) +
               "): nothing will be saved");
}

// The window game keeps its log in the data folder; headless runs and "--log -" use stderr.
void openLog(const LaunchOptions& opts) {
    std::string path = opts.log;
    if (path.empty() && !opts.headless)
        path = eng::FileUtils::getInstance()->getWritablePath() + "orchardpop.log";
    if (path.empty() || path == "-") return;
    std::string error;
    if (!eng::setLogFile(path, error)) tellPlayer(error + "; the log goes to standard error");
}

int runWindow(const eng::WindowOptions& window, long serverTime) {
    takeServerTime(serverTime);
    AppDelegate app(eng::Size(float(window.width), float(window.height)));
    eng::WindowHooks hooks;
    hooks.launch = [&app] { app.applicationDidFinishLaunching(); };
    hooks.close = AppDelegate::exitGame;
    hooks.background = [&app] { app.applicationDidEnterBackground(); };
    hooks.foreground = [&app] { app.applicationWillEnterForeground(); };
    return eng::runWindow(window, hooks);
}

}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::WindowOptions window;
    LaunchOptions opts;
    std::string error;
    if (!eng::parseWindowArgs(args, window, error) || !parseLaunchOptions(args, opts, error) ||
        refuseWindowOptions(opts, window, error)) {
        return kUsage.fail(error);
    }
    if (!opts.headless && !eng::displayAvailable()) {
        tellPlayer(
            "no display (DISPLAY and WAYLAND_DISPLAY are not set): run with --headless, or draw "
            "offscreen with SDL_VIDEODRIVER=dummy and --screenshot FILE");
        return 1;
    }
    eng::FileUtils::getInstance()->setSearchPaths({opts.assets, ORCHARD_GENERATED_ASSETS});
    eng::FileUtils::getInstance()->setWritablePath(opts.dataDir);
    if (opts.level > 0 && !levelPlayable(opts.level, error)) {
        tellPlayer(error);
        return eng::Usage::kBadUsage;
    }
    checkDataFolder(opts.dataDir);
    openLog(opts);
    if (!opts.server.empty()) HttpUtil::sharedHttpUtil()->setServerBases(opts.server, opts.server);
    LoadingScene::directLevel_ = opts.level;
    GameLayer::setFixedSeed(opts.seed);
    if (!chooseJavaSide(opts)) return 1;
    if (opts.clipboard) eng::Clipboard::getInstance()->setText(*opts.clipboard);
    // Families of pictures drawn into one texture each, so that the board's pieces draw in a
    // few batches. Loaded once the game will run, whose frames release what loading made.
    eng::SpriteFrameCache::getInstance()->addAtlases("img/atlases.json");
    return opts.headless ? runHeadless(window, opts.dumpUi, opts.now, opts.serverTime)
                         : runWindow(window, opts.serverTime);
}
