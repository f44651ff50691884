// A picture's own pixels, kept beside its texture: which parts of it are opaque, and copies of
// parts at the sizes they are shown at. A picture never changes, so neither can go stale.
#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

namespace eng {

class PicturePixels {
public:
    // Takes `pixels` (ARGB8888) over.
    explicit PicturePixels(SDL_Surface* pixels);
    ~PicturePixels();
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

    // True when every pixel of `part` (clipped to the picture) is opaque.
    bool isOpaque(const SDL_Rect& part);
    // `part` scaled to w x h pixels the way SDL's software renderer scales (nearest pixels),
    // then turned by `turns` clockwise quarter turns; made on first use. Copies are made for
    // one `scale` of the window at a time: a new scale drops the others, so that a window
    // being resized does not pile them up.
    SDL_Texture* scaled(SDL_Renderer* renderer, float scale, const SDL_Rect& part, int w, int h,
                        int turns);
    // Frees the copies' textures (while their renderer lives).
    void destroyCopies();

private:
    using Key = std::tuple<int, int, int, int, int, int, int>;
    static Key keyOf(const SDL_Rect& r, int w = 0, int h = 0, int turns = 0) {
        return {r.x, r.y, r.w, r.h, w, h, turns};
    }

    SDL_Surface* pixels_;
    std::map<Key, bool> opaque_;
    float scale_ = 0;
    std::map<Key, SDL_Texture*> copies_;
};

}  // namespace eng
