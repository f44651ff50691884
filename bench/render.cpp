// Cost of drawing a frame at 405 x 720 with SDL's software renderer (the dummy video driver)
// and with an accelerated one where there is one (the offscreen driver's OpenGL; Mesa's
// llvmpipe counts): 2,000 sprites upright (targets 4 ms software, 2 ms accelerated) and
// turned (reported), a board seen through the clipping of its three fruit layers and the
// busiest board of levels 1 to 30 with its display (target 1 ms each). CPU time is the
// process's, so that a renderer's own threads count.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchLevel.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

using namespace eng;

namespace {
constexpr float kFrame = 1 / 60.0f;

// A window on the dummy driver with a 40 x 40 picture to draw, and a fresh director.
struct Stage {
    explicit Stage(bool accelerated) {
        if (accelerated) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            unsetenv("SDL_RENDER_DRIVER");
        } else {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_RENDER_DRIVER", "software", 1);
        }
        setLogToStderr(false);
        char dir[] = "/tmp/orchard-bench-XXXXXX";
        root = mkdtemp(dir) ? std::string(dir) + "/" : "/tmp/";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xC0FF8020);
        IMG_SavePNG(s, (root + "piece.png").c_str());
        SDL_FreeSurface(s);
        FileUtils::getInstance()->setSearchPaths({root});
        // An earlier stage's pictures went with its folder.
        TextureCache::getInstance()->removeAllTextures();
        Director* d = Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(640, 1136, ResolutionPolicy::ExactFit);
        window = std::make_unique<SdlWindow>(405, 720, "bench");
        d->setRenderer(&window->renderer());
        SDL_RendererInfo info;
        software = SDL_GetRendererInfo(window->renderer().sdl(), &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    ~Stage() {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        window.reset();
        std::remove((root + "piece.png").c_str());
        std::remove(root.c_str());
    }
    void run(benchmark::State& state, Scene* scene, int items, double target) {
        state.counters["target"] = target;
        if (software != (state.range(0) == 0)) {
            state.SkipWithError("no accelerated renderer here");
            return;
        }
        Director::getInstance()->runWithScene(scene);
        frame();
        for (auto _ : state) frame();
        state.SetItemsProcessed(state.iterations() * items);
    }
    // One frame drawn and shown. The offscreen driver's window shows nothing, so llvmpipe would
    // put off drawing the frame (and may drop it at the next clear): one pixel of it is read
    // back, which makes it draw everything first.
    void frame() {
        Director::getInstance()->mainLoop(kFrame);
        window->renderer().present();
        uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(window->renderer().sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    std::string root;
    std::unique_ptr<SdlWindow> window;
    bool software = true;
};

void BM_FrameOf2000Sprites(benchmark::State& state) {
    Stage stage(state.range(0) != 0);
    Scene* scene = Scene::create();
    bool turned = state.range(1) != 0;
    for (int i = 0; i < 2000; ++i) {
        Sprite* s = Sprite::create("piece.png");
        s->setPosition(float(i % 50) * 13, float(i / 50) * 28);
        if (turned) s->setRotation(float(i % 90));
        scene->addChild(s);
    }
    stage.run(state, scene, 2000, turned ? 0 : state.range(0) ? 2 : 4);
}
BENCHMARK(BM_FrameOf2000Sprites)
    ->ArgNames({"accelerated", "turned"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A 9 x 9 board with a few holes: three clipping layers, each with one tile per cell in its
// stencil and one piece per cell, as the board's fruit, tile and cover layers are built.
void BM_FrameOfAClippedBoard(benchmark::State& state) {
    Stage stage(state.range(0) != 0);
    Scene* scene = Scene::create();
    for (int layer = 0; layer < 3; ++layer) {
        Node* stencil = Node::create();
        ClippingNode* clip = ClippingNode::create(stencil);
        for (int cell = 0; cell < 81; ++cell) {
            if (cell * 7 % 11 == 0) continue;
            Vec2 p(40 + float(cell % 9) * 70, 250 + float(cell / 9) * 70);
            Sprite* tile = Sprite::create("piece.png");
            tile->setScale(2);
            tile->setPosition(p);
            stencil->addChild(tile);
            Sprite* piece = Sprite::create("piece.png");
            piece->setPosition(p);
            clip->addChild(piece);
        }
        scene->addChild(clip);
    }
    stage.run(state, scene, 3 * 81, 1);
}
BENCHMARK(BM_FrameOfAClippedBoard)
    ->ArgName("accelerated")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The game's assets and its atlases, as the game loads them, after a stage set its own.
void useGameAssets() {
    setUpBenchGame();
    GameLayer::setFixedSeed(1);
    FileUtils::getInstance()->setSearchPaths({ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    SpriteFrameCache::getInstance()->addAtlases("img/atlases.json");
}

// The level of 1 to 30 whose board, opened and at rest, asks for the most drawing.
int busiestLevel() {
    static const int busiest = [] {
        useGameAssets();
        RecordingRenderer recorder;
        Director::getInstance()->setRenderer(&recorder);
        int best = 1;
        size_t most = 0;
        for (int level = 1; level <= 30; ++level) {
            if (!HeadlessLevel::play(level)) continue;
            recorder.reset();
            Director::getInstance()->mainLoop(kFrame);
            if (recorder.calls().size() > most) most = recorder.calls().size(), best = level;
        }
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        return best;
    }();
    return busiest;
}

void BM_FrameOfTheBusiestLevel(benchmark::State& state) {
    const int level = busiestLevel();
    Stage stage(state.range(0) != 0);
    useGameAssets();
    state.SetLabel("level " + std::to_string(level));
    state.counters["target"] = 1;
    if (stage.software != (state.range(0) == 0)) {
        state.SkipWithError("no accelerated renderer here");
        return;
    }
    if (!HeadlessLevel::play(level)) {
        state.SkipWithError("the level did not open");
        return;
    }
    stage.frame();  // and the frames of the level's opening before it
    for (auto _ : state) stage.frame();
}
BENCHMARK(BM_FrameOfTheBusiestLevel)
    ->ArgName("accelerated")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
