// Window and renderer set-up.
#include "engine/platform/sdl/SdlWindow.h"

#include <cstring>

#include "engine/base/Log.h"

namespace eng {

SdlWindow::SdlWindow(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("cannot start SDL video: %s", SDL_GetError());
        return;
    }
    videoUp_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("cannot open a window: %s", SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_ || !SDL_RenderTargetSupported(sdl_)) {
        log("cannot draw into the window: %s", SDL_GetError());
        return;
    }
    // Smooth scaling is free on a graphics card; SDL's software renderer turns pictures
    // three times slower with it, so there pictures scale to their nearest pixels.
    SDL_RendererInfo info;
    bool known = SDL_GetRendererInfo(sdl_, &info) == 0;
    bool software = known && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, software ? "nearest" : "linear");
    log("drawing with SDL's %s renderer (%s)", known ? info.name : "unknown",
        software ? "software" : "accelerated");
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last part of SDL to go also takes SDL's own state (hints among it).
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Size SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return Size(float(w), float(h));
}

Size SdlWindow::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Size(float(w), float(h));
}

bool SdlWindow::isWithoutDisplay() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace eng
