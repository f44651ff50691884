// Window backend test fixture.
#include "tests/sdl/SdlFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/base/Director.h"

// Points SDL at its dummy drivers and software renderer and shrinks the design space to the
// fixture's square. The variables must be set before a test opens its window, as SDL looks them up
// when it starts. TearDown detaches the renderer and restores the design size, so the shared
// Director carries neither into the next test.
void SdlFixture::SetUp() {
    EngineFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    eng::Director::getInstance()->setDesignResolutionSize(kSide, kSide,
                                                          eng::ResolutionPolicy::ExactFit);
}

void SdlFixture::TearDown() {
    eng::Director::getInstance()->setRenderer(nullptr);
    eng::Director::getInstance()->setDesignResolutionSize(640, 1136,
                                                          eng::ResolutionPolicy::ExactFit);
    EngineFixture::TearDown();
}

std::string SdlFixture::writePicture(const std::string& name, int w, int h,
                                     const std::function<uint32_t(int, int)>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = argb(x, y);
    }
    std::string path = dataDir() + name;
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}
