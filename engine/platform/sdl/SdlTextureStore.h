// The window backend's pixels of every texture: pictures loaded from their files, named
// placeholders for missing ones, and the targets of render textures.
#pragma once

#include <SDL.h>

#include <memory>

namespace eng {

class PicturePixels;
class SdlTextCache;
class Texture2D;
struct SdlPixels;

class SdlTextureStore {
public:
    SdlTextureStore(SDL_Renderer* renderer, SdlTextCache& text);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // What a quad of `t` shows: the picture, its placeholder, or a render target's pixels
    // (null for a target nothing was drawn into).
    SDL_Texture* pictureOf(Texture2D* t);
    // The render target of `t` at its pixel size, made (transparent) on first use.
    SDL_Texture* targetOf(Texture2D* t);

    // The kept pixels of a picture that `pictureOf` made (null for targets and unknowns).
    PicturePixels* pixelsOf(Texture2D* t) const;

private:
    SdlPixels* attached(Texture2D* t) const;
    void attach(Texture2D* t, SDL_Texture* texture, std::unique_ptr<PicturePixels> picture);
    SDL_Surface* load(Texture2D* t);
    SDL_Surface* placeholder(Texture2D* t);

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    // Textures hold a weak copy; once this store is gone they no longer free their pixels,
    // which died with the renderer.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng
