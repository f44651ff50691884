// Blurs an image surface in place with three box passes in each direction.
#include "tools/artgen/Blur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace art {

namespace {

// One box pass over a line of `n` pixels spaced `step` bytes apart, all four channels.
// Premultiplied pixels blur correctly channel by channel.
void blurLine(uint8_t* first, int n, int step, int radius, std::vector<uint8_t>& line) {
    line.resize(size_t(n) * 4);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) line[size_t(i) * 4 + c] = first[i * step + c];
    int window = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, n - 1)) * 4 + c];
        for (int i = 0; i < n; ++i) {
            first[i * step + c] = uint8_t(sum / window);
            int out = std::clamp(i - radius, 0, n - 1), in = std::clamp(i + radius + 1, 0, n - 1);
            sum += line[size_t(in) * 4 + c] - line[size_t(out) * 4 + c];
        }
    }
}

}  // namespace

void boxBlur(cairo_surface_t* surface, int radius) {
    if (radius < 1) return;
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(data + y * stride, w, 4, radius, line);
        for (int x = 0; x < w; ++x) blurLine(data + x * 4, h, stride, radius, line);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace art
