// The game binary: sets up folders, creates the application and runs it headless or in a window.
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "app/LoadingScene.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/sdl/SdlApp.h"
#include "platform/DeiceInfo.h"
#include "platform/desktop/DesktopJavaSide.h"

namespace {
int runHeadless(long frames) {
    AppDelegate app(eng::Size(640, 1136));
    app.applicationDidFinishLaunching();
    for (long i = 0; i != frames && !eng::Director::getInstance()->isEnded(); ++i) {
        eng::HeadlessRunner::step();
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::WindowOptions window;
    LaunchOptions opts;
    std::string error;
    if (!eng::parseWindowArgs(args, window, error) || !parseLaunchOptions(args, opts, error)) {
        eng::log("%s", error.c_str());
        return 2;
    }
    eng::FileUtils::getInstance()->setSearchPaths({opts.assets, ORCHARD_GENERATED_ASSETS});
    eng::FileUtils::getInstance()->setWritablePath(opts.dataDir);
    LoadingScene::directLevel_ = opts.level;
    // Chosen before the bridge is first used; kept for the process like the bridge itself.
    DeiceInfo::GetInstance()->setJavaSide(new DesktopJavaSide(opts.desktop));
    if (opts.headless) return runHeadless(window.frames);
    AppDelegate app(eng::Size(float(window.width), float(window.height)));
    eng::WindowHooks hooks;
    hooks.launch = [&app] { app.applicationDidFinishLaunching(); };
    hooks.close = AppDelegate::exitGame;
    hooks.background = [&app] { app.applicationDidEnterBackground(); };
    hooks.foreground = [&app] { app.applicationWillEnterForeground(); };
    return eng::runWindow(window, hooks);
}
