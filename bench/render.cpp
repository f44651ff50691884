// Cost of drawing a frame with SDL's software renderer (SDL's dummy video driver, a window of
// the default 405 x 720): 2,000 sprites upright and turned, and a board seen through the
// clipping of its three fruit layers.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/sdl/SdlWindow.h"

using namespace eng;

namespace {
constexpr float kFrame = 1 / 60.0f;

// A window on the dummy driver with a 40 x 40 picture to draw, and a fresh director.
struct Stage {
    Stage() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setLogToStderr(false);
        char dir[] = "/tmp/orchard-bench-XXXXXX";
        root = mkdtemp(dir) ? std::string(dir) + "/" : "/tmp/";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xC0FF8020);
        IMG_SavePNG(s, (root + "piece.png").c_str());
        SDL_FreeSurface(s);
        FileUtils::getInstance()->setSearchPaths({root});
        Director* d = Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(640, 1136, ResolutionPolicy::ExactFit);
        window = std::make_unique<SdlWindow>(405, 720, "bench");
        d->setRenderer(&window->renderer());
    }
    ~Stage() {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        window.reset();
        std::remove((root + "piece.png").c_str());
        std::remove(root.c_str());
    }
    void run(benchmark::State& state, Scene* scene, int items) {
        Director* d = Director::getInstance();
        d->runWithScene(scene);
        d->mainLoop(kFrame);
        for (auto _ : state) {
            d->mainLoop(kFrame);
            window->renderer().present();
        }
        state.SetItemsProcessed(state.iterations() * items);
    }
    std::string root;
    std::unique_ptr<SdlWindow> window;
};

void BM_FrameOf2000Sprites(benchmark::State& state) {
    Stage stage;
    Scene* scene = Scene::create();
    bool turned = state.range(1) != 0;
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* s = Sprite::create("piece.png");
        s->setPosition(float(i % 50) * 13, float(i / 50) * 28);
        if (turned) s->setRotation(float(i % 90));
        scene->addChild(s);
    }
    stage.run(state, scene, int(state.range(0)));
}
BENCHMARK(BM_FrameOf2000Sprites)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"sprites", "turned"})
    ->Unit(benchmark::kMillisecond);

// A 9 x 9 board with a few holes: three clipping layers, each with one tile per cell in its
// stencil and one piece per cell, as the board's fruit, tile and cover layers are built.
void BM_FrameOfAClippedBoard(benchmark::State& state) {
    Stage stage;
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
    stage.run(state, scene, 3 * 81);
}
BENCHMARK(BM_FrameOfAClippedBoard)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
