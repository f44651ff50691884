// TrueType text for the window backend: finds a font at run time, measures texts for label
// layout and keeps rendered texts as textures while they are in use.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/base/Types.h"

namespace eng {

class SdlTextCache {
public:
    // Where a font is looked for when no asset font matches: Debian's fonts-dejavu-core.
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Texts with characters the label's font lacks (the level's "第" and "关", Chinese nick
    // names) are drawn whole with Debian's fonts-wqy-microhei.
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Larger texts are drawn from a raster of this height and scaled up.
    static constexpr int kMaxPixels = 256;

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The font file for a font name: the asset itself ("fonts/x.ttf"), "fonts/<name>.ttf",
    // any font in the assets' "fonts/" folder, then the system font; "" when none exists.
    std::string fontFile(const std::string& name);
    // The file that draws `text` in font `name`: fontFile(name), or the fallback when that font
    // lacks one of its characters and the fallback has them all.
    std::string fontFileFor(const std::string& text, const std::string& name, int pixels);
    // The size of `text` (lines split at '\n') in points at `fontSize`.
    Size measure(const std::string& text, const std::string& font, float fontSize);
    // White text at `pixels` high, lines aligned by hAlign (0 left, 1 centre, 2 right) and
    // wrapped at `boxWidth` pixels when it does not fit them (0: no box). Null without a font
    // or text. The caller frees the surface.
    SDL_Surface* render(const std::string& text, const std::string& font, int pixels, int boxWidth,
                        int hAlign);
    // The same as a texture kept while it is used; its size in w and h.
    SDL_Texture* texture(const std::string& text, const std::string& font, int pixels, int boxWidth,
                         int hAlign, int& w, int& h);
    // Once per frame: forgets textures that were not drawn for a while.
    void endFrame();

private:
    struct Entry {
        SDL_Texture* texture;
        int w, h;
        unsigned long lastUsed;
    };
    TTF_Font* font(const std::string& file, int pixels);
    std::string firstAssetFont() const;
    TTF_Font* fontFor(const std::string& text, const std::string& name, int pixels);

    SDL_Renderer* renderer_;
    std::map<std::string, std::string> fontFiles_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, Entry> textures_;
    unsigned long frame_ = 0;
    bool warnedNoFont_ = false;
};

}  // namespace eng
