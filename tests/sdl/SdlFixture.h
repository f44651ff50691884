// Fixture of the window backend's tests: SDL's dummy video and sound drivers with the software
// renderer, a small design space drawn one pixel per point, and helpers for pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

class SdlFixture : public EngineFixture {
protected:
    static constexpr int kSide = 100;  // design space and window: kSide x kSide

    void SetUp() override;
    void TearDown() override;

    // Writes a PNG of w x h pixels into the data folder; `argb(x, y)` gives each pixel, rows
    // from the top. Returns the file's full path.
    std::string writePicture(const std::string& name, int w, int h,
                             const std::function<uint32_t(int, int)>& argb);
};

// Colour channels of an ARGB pixel.
struct Rgba {
    int r, g, b, a;
    explicit Rgba(uint32_t p) : r(p >> 16 & 0xFF), g(p >> 8 & 0xFF), b(p & 0xFF), a(p >> 24) {}
};
