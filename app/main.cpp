// The game binary: sets up folders, creates the application and runs it headless or in a window.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LaunchOptions opts;
    std::string error;
    if (!parseLaunchOptions(args, opts, error)) {
        eng::log("%s", error.c_str());
        return 2;
    }
    eng::FileUtils::getInstance()->setSearchPaths({opts.assets});
    eng::FileUtils::getInstance()->setWritablePath(opts.dataDir);
    if (opts.headless) {
        AppDelegate app(eng::Size(640, 1136));
        app.applicationDidFinishLaunching();
        for (long i = 0; i != opts.frames && !eng::Director::getInstance()->isEnded(); ++i) {
            eng::HeadlessRunner::step();
        }
        return 0;
    }
    eng::log("this build has no window backend; run with --headless");
    return 1;
}
