// Picture files through SDL_image.
#include "engine/platform/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {
// Wraps the caller's pixels in an SDL surface and saves it in the format chosen by the path's
// ending.
constexpr int kJpegQuality = 90;

bool endsWith(std::string s, const std::string& tail) {
    // Lowers the case of the name alone, so `tail` must be given in lower case.
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool savePicture(const std::vector<uint32_t>& pixels, int width, int height,
                 const std::string& path) {
    // Multiplies as size_t, since the product of two large ints could overflow.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) return false;
    // The surface borrows the vector's memory without copying; freeing it leaves the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");
    int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), kJpegQuality) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) log("cannot write picture %s: %s", path.c_str(), IMG_GetError());
    return rc == 0;
}

}  // namespace eng
