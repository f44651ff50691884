// Texture pixels for the window backend.
#include "engine/platform/sdl/SdlTextureStore.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {
struct SdlPixels : Texture2D::BackendData {
    SdlPixels(std::weak_ptr<int> o, SDL_Texture* t) : owner(std::move(o)), texture(t) {}
    ~SdlPixels() override {
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }
    std::weak_ptr<int> owner;
    SDL_Texture* texture;
};

// A steady, light colour per name, so that each missing picture is told apart at a glance.
SDL_Color colorOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return {Uint8(96 + (h & 0x7F)), Uint8(96 + ((h >> 8) & 0x7F)), Uint8(96 + ((h >> 16) & 0x7F)),
            255};
}

constexpr int kLabelPixels = 11;
}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, SdlTextCache& text)
    : renderer_(renderer), text_(text) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlTextureStore::~SdlTextureStore() {
    alive_.reset();
    IMG_Quit();
}

SDL_Texture* SdlTextureStore::attached(Texture2D* t) const {
    auto* data = dynamic_cast<SdlPixels*>(t->getBackendData());
    return data && data->owner.lock() == alive_ ? data->texture : nullptr;
}

void SdlTextureStore::attach(Texture2D* t, SDL_Texture* pixels) {
    t->setBackendData(pixels ? std::make_unique<SdlPixels>(alive_, pixels) : nullptr);
}

SDL_Texture* SdlTextureStore::pictureOf(Texture2D* t) {
    if (!t) return nullptr;
    if (SDL_Texture* known = attached(t)) return known;
    if (t->getName().empty() && t->getPath().empty()) return nullptr;
    SDL_Texture* pixels = t->isPlaceholder() ? nullptr : load(t);
    if (!pixels) pixels = placeholder(t);
    if (pixels) SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
    attach(t, pixels);
    return pixels;
}

SDL_Texture* SdlTextureStore::load(Texture2D* t) {
    SDL_Surface* s = IMG_Load(t->getPath().c_str());
    if (!s) {
        log("cannot read picture %s: %s", t->getPath().c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Texture* pixels = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return pixels;
}

SDL_Texture* SdlTextureStore::placeholder(Texture2D* t) {
    int w = std::max(t->getPixelsWide(), 1), h = std::max(t->getPixelsHigh(), 1);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Color c = colorOf(t->getName());
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255));
    SDL_Rect inner{2, 2, w - 4, h - 4};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    const std::string& name = t->getName();
    std::string file = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    if (SDL_Surface* label = text_.render(file, "", kLabelPixels, w - 4, 1)) {
        SDL_SetSurfaceColorMod(label, 20, 20, 20);
        SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, s, &at);
        SDL_FreeSurface(label);
    }
    SDL_Texture* pixels = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return pixels;
}

SDL_Texture* SdlTextureStore::targetOf(Texture2D* t) {
    if (!t) return nullptr;
    if (SDL_Texture* known = attached(t)) {
        int access = 0;
        if (SDL_QueryTexture(known, nullptr, &access, nullptr, nullptr) == 0 &&
            access == SDL_TEXTUREACCESS_TARGET) {
            return known;
        }
    }
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          std::max(t->getPixelsWide(), 1), std::max(t->getPixelsHigh(), 1));
    if (!target) {
        log("cannot make a render target of %d x %d: %s", t->getPixelsWide(), t->getPixelsHigh(),
            SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    attach(t, target);
    return target;
}

}  // namespace eng
