// A picture's kept pixels: opaque parts and scaled copies.
#include "engine/platform/sdl/PicturePixels.h"

#include "engine/base/Log.h"

namespace eng {

PicturePixels::PicturePixels(SDL_Surface* pixels) : pixels_(pixels) {
    SDL_SetSurfaceBlendMode(pixels_, SDL_BLENDMODE_NONE);
}

PicturePixels::~PicturePixels() {
    SDL_FreeSurface(pixels_);
}

bool PicturePixels::isOpaque(const SDL_Rect& part) {
    auto known = opaque_.find(keyOf(part));
    if (known != opaque_.end()) return known->second;
    SDL_Rect whole{0, 0, pixels_->w, pixels_->h}, r;
    bool opaque = SDL_IntersectRect(&part, &whole, &r);
    for (int y = r.y; opaque && y < r.y + r.h; ++y) {
        const auto* row = static_cast<const uint32_t*>(pixels_->pixels) + y * pixels_->pitch / 4;
        for (int x = r.x; opaque && x < r.x + r.w; ++x) opaque = row[x] >> 24 == 0xFF;
    }
    opaque_.emplace(keyOf(part), opaque);
    return opaque;
}

SDL_Texture* PicturePixels::scaled(SDL_Renderer* renderer, float scale, const SDL_Rect& part, int w,
                                   int h) {
    if (scale != scale_) {
        destroyCopies();
        scale_ = scale;
    }
    auto known = copies_.find(keyOf(part, w, h));
    if (known != copies_.end()) return known->second;
    SDL_Texture* copy = nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = part;
    if (s && SDL_BlitScaled(pixels_, &from, s, nullptr) == 0) {
        copy = SDL_CreateTextureFromSurface(renderer, s);
    }
    if (!copy) log("cannot make a scaled copy of a picture: %s", SDL_GetError());
    SDL_FreeSurface(s);
    copies_.emplace(keyOf(part, w, h), copy);
    return copy;
}

void PicturePixels::destroyCopies() {
    for (auto& c : copies_) {
        if (c.second) SDL_DestroyTexture(c.second);
    }
    copies_.clear();
}

}  // namespace eng
