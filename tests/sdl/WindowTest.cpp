// The window: its command-line options, mouse and keys as game input at design points, and
// whole runs of the frame loop with screenshots, scripts and closing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/sdl/SdlApp.h"
#include "engine/platform/sdl/SdlInput.h"
#include "tests/sdl/SdlFixture.h"

using namespace eng;

namespace {
// Feeds made-up SDL events to the input code and runs the whole frame loop with options and hooks,
// then checks what reached the game. A recording layer on top of a green scene notes touches and
// keys as text, so a test compares one list that fixes both order and design points. For whole
// runs the scene is built by the launch hook inside runWindow, and screenshots are read back from
// their files. Tests that feed events directly must call launch() first, as the recorder does not
// exist before.
struct Recorder : Layer {
    std::string at(const char* what, Touch* t) {
        char buf[64];
        // One decimal keeps small rounding differences out of the text comparison.
        snprintf(buf, sizeof buf, "%s %.1f,%.1f", what, t->getLocation().x, t->getLocation().y);
        return buf;
    }
    bool onTouchBegan(Touch* t, Event*) override {
        log.push_back(at("began", t));
        return true;
    }
    void onTouchMoved(Touch* t, Event*) override { log.push_back(at("moved", t)); }
    void onTouchEnded(Touch* t, Event*) override { log.push_back(at("ended", t)); }
    void keyBackClicked() override { log.push_back("back"); }
    void keyMenuClicked() override { log.push_back("menu"); }
    std::vector<std::string> log;
};

// Motion and button data share the event's memory, so only the part that belongs to the type is
// filled in. The button is ignored for motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    return e;
}

// A repeat other than 0 marks the events SDL sends while a key is held down.
SDL_Event key(SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

// On a file that cannot be loaded this returns a zero pixel and leaves w and h as they were, so a
// check for green fails. (x, y) counts from the top left and must lie inside the picture.
Rgba pixelOf(const std::string& png, int x, int y, int& w, int& h) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return Rgba(0);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    w = argb->w, h = argb->h;
    Rgba p(static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return p;
}
}  // namespace

class WindowTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        // The base class has just set its 100 x 100 space, so the portrait size must be set after
        // it.
        Director::getInstance()->setDesignResolutionSize(640, 1136, ResolutionPolicy::ExactFit);
    }
    // A scene of one green layer, with the recorder on top.
    void launch() {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
        recorder = createNode<Recorder>();
        recorder->setTouchEnabled(true);
        scene->addChild(recorder);
        Director::getInstance()->runWithScene(scene);
    }
    WindowHooks launchHooks() {
        WindowHooks hooks;
        // The hook keeps a pointer to the test and must not be used after the test is gone.
        hooks.launch = [this] { launch(); };
        return hooks;
    }
    // Null until launch() has run.
    Recorder* recorder = nullptr;
};

TEST_F(WindowTest, OptionsAreTakenOutOfTheArguments) {
    std::vector<std::string> args = {
        "--assets",     "a",       "--window",      "800x600", "--frames=90",
        "--screenshot", "out.png", "--script=s.txt"};
    WindowOptions o;
    std::string error;
    ASSERT_TRUE(parseWindowArgs(args, o, error)) << error;
    // The window's own options are removed in both spellings, with the value as the next argument
    // or after "=", while foreign ones stay in order.
    EXPECT_EQ(args, (std::vector<std::string>{"--assets", "a"}));
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "s.txt");

    // In turn: a zero side, no height, letters after a number, a negative count, a missing value
    // and an empty one.
    const std::vector<std::string> bad[] = {{"--window", "0x600"}, {"--window", "800"},
                                            {"--window", "80x6y"}, {"--frames", "-2"},
                                            {"--frames"},          {"--screenshot="}};
    // Copied on purpose: the parser edits the list it is given, and these are const.
    for (auto args : bad) {
        WindowOptions ignored;
        EXPECT_FALSE(parseWindowArgs(args, ignored, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(WindowTest, MouseIsAFingerAtDesignPointsInsideTheBars) {
    launch();
    // 1136 x 568 pixels shown as a 568 x 284 point window: the design space is drawn at half
    // size, 320 pixels wide, between bars of 408 pixels.
    DesignViewport v = DesignViewport::fit(Size(1136, 568), Size(640, 1136));
    // Events come in window points of two pixels each. The press at (284, 142) is pixel (568,
    // 284); less the bar of 408 and at half scale that is x (568 - 408) * 2 = 320 and y (568 -
    // 284) * 2 = 568.
    Size window(568, 284);
    SdlInput input;
    for (const SDL_Event& e :
         {mouse(SDL_MOUSEMOTION, 10, 10),  // not pressed: no touch
          mouse(SDL_MOUSEBUTTONDOWN, 284, 142, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONDOWN, 284, 142), mouse(SDL_MOUSEMOTION, 204, 0),
          mouse(SDL_MOUSEMOTION, 100, 0), mouse(SDL_MOUSEBUTTONUP, 284, 284)}) {
        input.handle(e, v, window);
    }
    // The move to x 100 is pixel 200, inside the bar, and gives (200 - 408) * 2 = -416: a touch
    // under way is not clamped to the design space. The right button leaves no entry.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"began 320.0,568.0", "moved 0.0,1136.0",
                                                       "moved -416.0,1136.0", "ended 320.0,0.0"}));
}

TEST_F(WindowTest, BackAndMenuKeys) {
    launch();
    recorder->setKeypadEnabled(true);
    SdlInput input;
    DesignViewport v = DesignViewport::fit(Size(405, 720), Size(640, 1136));
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_F1, SDLK_m, SDLK_SPACE}) {
        input.handle(key(k), v, Size(405, 720));
    }
    input.handle(key(SDLK_ESCAPE, 1), v, Size(405, 720));  // a held key repeats nothing
    // Five keys and a repeat give four entries: space means nothing here, and the repeated escape
    // is dropped.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"back", "back", "menu", "menu"}));
}

TEST_F(WindowTest, RunWritesTheLastFrameAndStopsAfterItsFrames) {
    WindowOptions o;
    o.frames = 3;
    o.screenshot = dataDir() + "last.png";
    EXPECT_EQ(runWindow(o, launchHooks()), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);
    int w = 0, h = 0;
    Rgba centre = pixelOf(o.screenshot, 202, 360, w, h);
    EXPECT_EQ(w, 405);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(centre.g, 255);
    EXPECT_EQ(centre.r, 0);
    // 405 x 720 is 640 x 1136 give or take a pixel: no black lines along the edges.
    EXPECT_EQ(pixelOf(o.screenshot, 0, 0, w, h).g, 255);
    // Fitted by width, the scale is 405 / 640 and the picture about 718.9 pixels high, which would
    // leave part of a line in 720 uncovered. The opposite corners show that the edges are filled.
    EXPECT_EQ(pixelOf(o.screenshot, 404, 719, w, h).g, 255);
}

TEST_F(WindowTest, ScriptedRunPlaysItsInputTakesItsShotsAndEnds) {
    std::string script = dataDir() + "play.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the run reads it.
    std::ofstream(script) << "touch 320 568\nshot " << dataDir() << "tapped.png\nwait 0.1\n";
    WindowOptions o;
    o.script = script;
    EXPECT_EQ(runWindow(o, launchHooks()), 0);
    // The touch holds one frame, the shot takes one, the wait six.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 8u);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"began 320.0,568.0", "ended 320.0,568.0"}));
    int w = 0, h = 0;
    EXPECT_EQ(pixelOf(dataDir() + "tapped.png", 100, 100, w, h).g, 255);

    std::ofstream(script) << "jump\n";
    EXPECT_EQ(runWindow(o, {}), 2);
    EXPECT_TRUE(logged("line 1: unknown command 'jump'"));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheGameThroughItsCallback) {
    WindowOptions o;
    // An upper bound, so that the run still ends if the quit event is not handled.
    o.frames = 100;
    int closed = 0;
    WindowHooks hooks;
    hooks.launch = [&] {
        launch();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Queued during launch, the event is waiting before the first frame, which is why the
        // frame count stays 0.
        SDL_PushEvent(&quit);
    };
    hooks.close = [&] {
        ++closed;
        // The hook itself has to end the Director.
        Director::getInstance()->end();
    };
    EXPECT_EQ(runWindow(o, hooks), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
}
