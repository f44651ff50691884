// Texture pixels for the window backend.
#include "engine/platform/sdl/SdlTextureStore.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/sdl/PicturePixels.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/textures/Texture2D.h"

namespace eng {
// What a texture holds in this backend: its SDL texture and, for a picture, its own pixels.
struct SdlPixels : Texture2D::BackendData {
    SdlPixels(std::weak_ptr<int> o, SDL_Texture* t, std::unique_ptr<PicturePixels> p)
        : owner(std::move(o)), texture(t), picture(std::move(p)) {}
    // An expired owner means the store is gone and its SDL textures went with the renderer, so
    // destroying them here would free them twice. While the store lives, the picture's copies go
    // first, then the main texture.
    ~SdlPixels() override {
        if (owner.expired()) return;
        if (picture) picture->destroyCopies();
        SDL_DestroyTexture(texture);
    }
    std::weak_ptr<int> owner;
    SDL_Texture* texture;
    std::unique_ptr<PicturePixels> picture;  // null for render targets
};

namespace {
// A steady, light colour per name, so that each missing picture is told apart at a glance.
SDL_Color colorOf(const std::string& name) {
    // Unsigned arithmetic wraps by definition, so a name gives the same hash on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Each channel takes its own byte of the hash, cut to 0..127 and raised by 96. The range
    // 96..223 stays light enough for the dark label and for a border at half the brightness.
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
    // The owners expire before anything else goes: textures may outlive the store, and their
    // SdlPixels must then leave SDL alone.
    alive_.reset();
    IMG_Quit();
}

// The cast gives null for no data or for another backend's data. Comparing owners also turns down
// pixels made by a different store, whose textures belong to another renderer.
SdlPixels* SdlTextureStore::attached(Texture2D* t) const {
    auto* data = dynamic_cast<SdlPixels*>(t->getBackendData());
    return data && data->owner.lock() == alive_ ? data : nullptr;
}

void SdlTextureStore::attach(Texture2D* t, SDL_Texture* texture,
                             std::unique_ptr<PicturePixels> picture) {
    t->setBackendData(texture ? std::make_unique<SdlPixels>(alive_, texture, std::move(picture))
                              : nullptr);
}

SDL_Texture* SdlTextureStore::pictureOf(Texture2D* t) {
    if (!t) return nullptr;
    if (SdlPixels* known = attached(t)) return known->texture;
    // With no name and no path there is nothing to load or to label. A render target not yet drawn
    // into can end here, without getting a placeholder.
    if (t->getName().empty() && t->getPath().empty()) return nullptr;
    SDL_Surface* pixels = t->isPlaceholder() ? nullptr : load(t);
    if (!pixels) pixels = placeholder(t);
    if (!pixels) return nullptr;
    // One pixel format for every picture and the frame, so that copies need no conversion.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(pixels);
    SDL_Texture* texture = argb ? SDL_CreateTextureFromSurface(renderer_, argb) : nullptr;
    if (!texture) {
        log("cannot make a texture of picture %s: %s", t->getName().c_str(), SDL_GetError());
        // SDL_FreeSurface accepts null, so this also covers a failed conversion. Nothing is
        // attached, so the next call tries again.
        SDL_FreeSurface(argb);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The converted surface is handed on rather than freed, so that pixelsOf() can offer the
    // picture's pixels later.
    attach(t, texture, std::make_unique<PicturePixels>(argb));
    return texture;
}

PicturePixels* SdlTextureStore::pixelsOf(Texture2D* t) const {
    SdlPixels* known = t ? attached(t) : nullptr;
    return known ? known->picture.get() : nullptr;
}

SDL_Surface* SdlTextureStore::load(Texture2D* t) {
    SDL_Surface* s = IMG_Load(t->getPath().c_str());
    if (!s) log("cannot read picture %s: %s", t->getPath().c_str(), IMG_GetError());
    return s;
}

SDL_Surface* SdlTextureStore::placeholder(Texture2D* t) {
    // A size of 0 becomes 1, since SDL makes no texture without an area.
    int w = std::max(t->getPixelsWide(), 1), h = std::max(t->getPixelsHigh(), 1);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Color c = colorOf(t->getName());
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255));
    SDL_Rect inner{2, 2, w - 4, h - 4};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    const std::string& name = t->getName();
    // Only the part after the last slash is shown: "ui/shop/buy.png" gives "buy.png", and a name
    // without a slash stays whole.
    std::string file = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    if (SDL_Surface* label = text_.render(file, "", kLabelPixels, w - 4, 1)) {
        // The label comes in white, and colour modulation multiplies, so white turns into 20, 20,
        // 20.
        SDL_SetSurfaceColorMod(label, 20, 20, 20);
        // A label taller than the picture gets a negative offset, as (8 - 14) / 2 = -3, and the
        // blit clips it evenly on both sides.
        SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, s, &at);
        SDL_FreeSurface(label);
    }
    return s;
}

SDL_Texture* SdlTextureStore::targetOf(Texture2D* t) {
    if (!t) return nullptr;
    if (SdlPixels* known = attached(t)) {
        int access = 0;
        // A texture made from a picture cannot be drawn into, so it does not count as a target; a
        // new one is then made and attached in its place.
        if (SDL_QueryTexture(known->texture, nullptr, &access, nullptr, nullptr) == 0 &&
            access == SDL_TEXTUREACCESS_TARGET) {
            return known->texture;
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
    // This may be called while another target is open, so that target is put back after the clear.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // SDL leaves a new target's contents undefined; clearing with alpha 0 makes it transparent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    attach(t, target, nullptr);
    return target;
}

}  // namespace eng
