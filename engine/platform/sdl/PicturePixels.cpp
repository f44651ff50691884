// A picture's kept pixels: opaque parts and scaled copies.
#include "engine/platform/sdl/PicturePixels.h"

#include "engine/base/Log.h"

namespace eng {
namespace {
// `s` (ARGB8888) turned clockwise by 1 to 3 quarter turns, as a new surface.
SDL_Surface* turned(SDL_Surface* s, int turns) {
    // An odd number of quarter turns swaps width and height.
    bool odd = turns % 2 != 0;
    SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, odd ? s->h : s->w, odd ? s->w : s->h, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!t) return nullptr;
    auto at = [](SDL_Surface* p, int x, int y) -> uint32_t& {
        // `pitch` counts bytes and may include padding, so rows are found by it and not by the
        // width.
        return static_cast<uint32_t*>(p->pixels)[y * p->pitch / 4 + x];
    };
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // For one turn, the top-left pixel of a 3 x 2 picture goes to (1, 0), the top right of
            // the 2 x 3 result.
            int tx = turns == 1 ? s->h - 1 - y : turns == 2 ? s->w - 1 - x : y;
            int ty = turns == 1 ? x : turns == 2 ? s->h - 1 - y : s->w - 1 - x;
            at(t, tx, ty) = at(s, x, y);
        }
    }
    return t;
}
}  // namespace

PicturePixels::PicturePixels(SDL_Surface* pixels) : pixels_(pixels) {
    // Without blending, scaled blits copy alpha as it is instead of mixing it with the empty
    // target.
    SDL_SetSurfaceBlendMode(pixels_, SDL_BLENDMODE_NONE);
}

PicturePixels::~PicturePixels() {
    SDL_FreeSurface(pixels_);
}

bool PicturePixels::isOpaque(const SDL_Rect& part) {
    // The scan can touch every pixel of the part, so its result is kept per part.
    auto known = opaque_.find(keyOf(part));
    if (known != opaque_.end()) return known->second;
    SDL_Rect whole{0, 0, pixels_->w, pixels_->h}, r;
    // A part that misses the picture counts as not opaque; one that overlaps it is judged by the
    // pixels inside.
    bool opaque = SDL_IntersectRect(&part, &whole, &r);
    for (int y = r.y; opaque && y < r.y + r.h; ++y) {
        const auto* row = static_cast<const uint32_t*>(pixels_->pixels) + y * pixels_->pitch / 4;
        for (int x = r.x; opaque && x < r.x + r.w; ++x) opaque = row[x] >> 24 == 0xFF;
    }
    opaque_.emplace(keyOf(part), opaque);
    return opaque;
}

SDL_Texture* PicturePixels::scaled(SDL_Renderer* renderer, float scale, const SDL_Rect& part, int w,
                                   int h, int turns) {
    if (scale != scale_) {
        // Copies are kept for one scale at a time, so textures returned earlier are invalid after
        // a call with another scale.
        destroyCopies();
        scale_ = scale;
    }
    Key key = keyOf(part, w, h, turns);
    auto known = copies_.find(key);
    if (known != copies_.end()) return known->second;
    SDL_Texture* copy = nullptr;
    // `w` and `h` are the size before turning; with an odd `turns` the returned texture is `h` by
    // `w`.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = part;
    if (s && SDL_BlitScaled(pixels_, &from, s, nullptr) == 0) {
        if (turns != 0) {
            SDL_Surface* straight = s;
            s = turned(straight, turns);
            SDL_FreeSurface(straight);
        }
        if (s) copy = SDL_CreateTextureFromSurface(renderer, s);
    }
    if (!copy) log("cannot make a scaled copy of a picture: %s", SDL_GetError());
    SDL_FreeSurface(s);
    // A failed copy is stored as null too, so it is neither retried nor logged again until the
    // copies are destroyed.
    copies_.emplace(key, copy);
    return copy;
}

void PicturePixels::destroyCopies() {
    for (auto& c : copies_) {
        if (c.second) SDL_DestroyTexture(c.second);
    }
    copies_.clear();
}

}  // namespace eng
