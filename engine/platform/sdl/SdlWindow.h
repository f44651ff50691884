// One window and its renderers: SDL's video set up, a resizable window, SDL's renderer with
// vsync (or its software renderer where there is no accelerated one) and our renderer on it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace eng {

class SdlWindow {
public:
    SdlWindow(int width, int height, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (logged) when the window or its renderer could not be made.
    bool isOpen() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SdlRenderer& renderer() { return *renderer_; }
    // The drawable area in pixels, and the window in points (they differ on dense screens).
    Size pixelSize() const;
    Size windowSize() const;
    // True for SDL's dummy and offscreen video drivers: no display to wait for.
    bool isWithoutDisplay() const;

private:
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
