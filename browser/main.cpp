// The game in a browser page: the folders of the page's file system, the game server of the
// page's own origin, and the SDL2 window loop driven by the page's frames.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/AppDelegate.h"
#include "board/GameLayer.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/platform/sdl/SdlApp.h"
#include "engine/textures/SpriteFrame.h"
#include "net/HttpUtil.h"
#include "platform/DeiceInfo.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "store/GameDao.h"

// The page's origin as a text the caller frees.
EM_JS(char*, orchardPageOrigin, (), {
    var size = lengthBytesUTF8(location.origin) + 1;
    var text = _malloc(size);
    stringToUTF8(location.origin, text, size);
    return text;
});

// Brings in emscripten's helpers that SDL's sound needs (browser/library.js).
extern "C" void orchardSoundHelpers();

// The page address's "seed=S" as a number, or -1 when it names none.
EM_JS(long, orchardPageSeed, (), {
    var seed = new URLSearchParams(location.search).get("seed");
    var n = Number(seed || "none");
    return Number.isInteger(n) && n >= 0 && n < 1e9 ? n : -1;
});

namespace {

// The page is served together with the game server's paths (browser/serve.mjs), so requests go
// to the page's own origin; a page opened from a plain file server gets no answers.
std::string pageOrigin() {
    char* origin = orchardPageOrigin();
    std::string text = origin ? origin : "";
    std::free(origin);
    return text;
}

}  // namespace

// The browser's back button and Escape both reach the game as its back key.
extern "C" EMSCRIPTEN_KEEPALIVE void orchardBackKey() {
    eng::Director::getInstance()->getKeyDispatcher()->dispatchKey(eng::KeyDispatcher::Key::Back);
}

// The page is being hidden or left: the database commits what it holds now, as a desktop exit
// does, and its copy to IndexedDB starts (a closed tab may still cut that copy short).
extern "C" EMSCRIPTEN_KEEPALIVE void orchardPageHidden() {
    GameDao::lastDatabaseStep();
}

int main() {
    orchardSoundHelpers();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // storage.js has filled /data from IndexedDB before main runs.
    files->setSearchPaths({"/assets/", "/generated/"});
    files->setWritablePath("/data/");
    std::string origin = pageOrigin();
    if (origin.rfind("http", 0) == 0) HttpUtil::sharedHttpUtil()->setServerBases(origin, origin);
    // As the desktop's --seed: the boards' colours fixed, so that a test replays its level.
    GameLayer::setFixedSeed(orchardPageSeed());
    DeiceInfo::GetInstance()->setJavaSide(new DesktopJavaSide(DesktopOptions()));
    eng::SpriteFrameCache::getInstance()->addAtlases("img/atlases.json");

    // Lives as long as the page: the loop below never returns.
    static eng::WindowOptions window;
    static AppDelegate* app = new AppDelegate(eng::Size(float(window.width), float(window.height)));
    static eng::WindowHooks hooks;
    hooks.launch = [] {
        app->applicationDidFinishLaunching();
        // The moment of the first frame, in the page's time since it was opened.
        eng::Director::getInstance()->getScheduler()->scheduleOnce(
            [](float) { EM_ASM({ Module.firstFrameMs = performance.now(); }); }, app, 0, false,
            "firstFrame");
    };
    hooks.close = AppDelegate::exitGame;
    hooks.background = [] { app->applicationDidEnterBackground(); };
    hooks.foreground = [] { app->applicationWillEnterForeground(); };
    return eng::runWindow(window, hooks);
}
