// Account faces, drawn pixel by pixel and encoded by SDL_image.
#include "tools/server/HeadJpeg.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace server {

namespace {

constexpr int kSide = 128;
constexpr Uint32 kBackgrounds[] = {0xe57373, 0x64b5f6, 0x81c784, 0xffb74d, 0xba68c8, 0x4db6ac};
constexpr Uint32 kSkin = 0xffe0bd, kDark = 0x4e342e;

bool inCircle(int x, int y, int cx, int cy, int r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The colour at a pixel: background, a round face, two eyes, a smile. The eyes' size and the
// background come from the id, so that neighbours look apart.
Uint32 colourAt(int x, int y, int64_t uid) {
    const Uint32 background = kBackgrounds[uid % 6];
    const int eye = 5 + static_cast<int>(uid / 6 % 4);
    if (!inCircle(x, y, 64, 68, 48)) return background;
    if (inCircle(x, y, 46, 58, eye) || inCircle(x, y, 82, 58, eye)) return kDark;
    const bool smile = inCircle(x, y, 64, 76, 24) && !inCircle(x, y, 64, 72, 21) && y > 80;
    return smile ? kDark : kSkin;
}

int64_t writeToString(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(ops->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return static_cast<int64_t>(count);
}

}  // namespace

std::string headJpeg(int64_t uid) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) return "";
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) row[x] = colourAt(x, y, std::llabs(uid));
    }
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        return static_cast<size_t>(writeToString(ops, data, size, count));
    };
    out->close = [](SDL_RWops* ops) {
        SDL_FreeRW(ops);
        return 0;
    };
    const bool ok = IMG_SaveJPG_RW(s, out, 1, 85) == 0;
    SDL_FreeSurface(s);
    return ok ? bytes : "";
}

}  // namespace server
