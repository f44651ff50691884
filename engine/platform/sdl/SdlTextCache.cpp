// Font lookup, text measuring and the cache of rendered texts.
#include "engine/platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
// A text not drawn for this many frames gives its texture back.
constexpr unsigned long kKeepFrames = 120;

// The extension is compared in lower case, so "Title.TTF" counts, while a bare "Title" does not.
bool isFontFile(const std::string& name) {
    std::string ext = std::filesystem::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// Returns at least one line. getline gives nothing after a final newline, so that empty line is
// added by hand: "a\n" becomes "a" and "", and measure counts two lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty() || (!text.empty() && text.back() == '\n')) lines.emplace_back();
    return lines;
}

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t extra = lead < 0x80    ? 0
                             : lead >= 0xf0 ? 3
                             : lead >= 0xe0 ? 2
                             : lead >= 0xc0 ? 1
                                            : 0;
        // The shift strips the length bits from the lead byte. For C3 A9, extra is 1 and the mask
        // 0x1f, leaving 3; adding the low six bits 0x29 gives U+00E9.
        Uint32 cp = extra == 0 ? lead : lead & (0x3fu >> extra);
        size_t n = 1;
        for (; n <= extra && i + n < text.size(); ++n) {
            const auto next = static_cast<unsigned char>(text[i + n]);
            if ((next & 0xc0) != 0x80) break;
            cp = (cp << 6) | (next & 0x3f);
        }
        // A stray continuation byte has extra 0 and would look complete, hence the test on the
        // lead byte as well.
        out.push_back(n == extra + 1 && (lead < 0x80 || lead >= 0xc0) ? cp : 0xfffd);
        // Skips just the bytes accepted, so a byte that broke a sequence is read again as the next
        // lead.
        i += n;
    }
    return out;
}

// Control characters such as newlines are passed over, since fonts need not have glyphs for them.
// Empty text counts as covered.
bool covers(TTF_Font* f, const std::string& text) {
    for (Uint32 cp : codePoints(text)) {
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

int widestLine(TTF_Font* f, const std::string& text) {
    int widest = 0;
    for (const std::string& line : splitLines(text)) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
    }
    return widest;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    TTF_Init();
}

// The SDL renderer must still exist here because the textures belong to it, and fonts have to be
// closed before TTF_Quit. Null entries are fonts that failed to open.
SdlTextCache::~SdlTextCache() {
    for (auto& e : textures_) SDL_DestroyTexture(e.second.texture);
    for (auto& f : fonts_) {
        if (f.second) TTF_CloseFont(f.second);
    }
    TTF_Quit();
}

// The first search path holding a font wins. The path is joined to "fonts" as it stands, so it
// must end in a separator. A folder that cannot be opened sets `ec` and yields no entries instead
// of throwing.
std::string SdlTextCache::firstAssetFont() const {
    for (const std::string& root : FileUtils::getInstance()->getSearchPaths()) {
        std::error_code ec;
        std::vector<std::string> found;
        for (auto& entry : std::filesystem::directory_iterator(root + "fonts", ec)) {
            if (entry.is_regular_file() && isFontFile(entry.path().string())) {
                found.push_back(entry.path().string());
            }
        }
        // Directory order is unspecified, so the smallest path is taken to get the same font on
        // each run.
        if (!found.empty()) return *std::min_element(found.begin(), found.end());
    }
    return "";
}

// "Title" is looked up as fonts/Title.ttf; "Title.otf" is tried as given first. After that come
// the first asset font and the system font. The answer is remembered even when empty, so fonts
// added later are not noticed for that name.
std::string SdlTextCache::fontFile(const std::string& name) {
    auto known = fontFiles_.find(name);
    if (known != fontFiles_.end()) return known->second;
    FileUtils* files = FileUtils::getInstance();
    std::string path;
    if (!name.empty()) {
        path = isFontFile(name) ? files->fullPathForFilename(name) : "";
        if (path.empty()) path = files->fullPathForFilename("fonts/" + name + ".ttf");
    }
    if (path.empty()) path = firstAssetFont();
    if (path.empty() && std::filesystem::exists(kSystemFont)) path = kSystemFont;
    if (path.empty() && !warnedNoFont_) {
        warnedNoFont_ = true;
        log("no font found in fonts/ nor at %s: texts are not drawn", kSystemFont);
    }
    fontFiles_[name] = path;
    return path;
}

TTF_Font* SdlTextCache::font(const std::string& file, int pixels) {
    auto key = std::make_pair(file, pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    if (!f) log("cannot open font %s: %s", file.c_str(), TTF_GetError());
    // A failed open is stored as null, so it is logged once and not retried. The cache owns the
    // font; callers must not close it.
    fonts_[key] = f;
    return f;
}

// One font serves the whole text. The fallback replaces the named font only if it covers every
// character; otherwise the named one stays, even with glyphs missing.
std::string SdlTextCache::fontFileFor(const std::string& text, const std::string& name,
                                      int pixels) {
    std::string file = fontFile(name);
    TTF_Font* f = file.empty() ? nullptr : font(file, pixels);
    if (f && covers(f, text)) return file;
    if (!std::filesystem::exists(kFallbackFont)) return file;
    TTF_Font* fallback = font(kFallbackFont, pixels);
    return fallback && covers(fallback, text) ? kFallbackFont : file;
}

TTF_Font* SdlTextCache::fontFor(const std::string& text, const std::string& name, int pixels) {
    std::string file = fontFileFor(text, name, pixels);
    return file.empty() ? nullptr : font(file, pixels);
}

Size SdlTextCache::measure(const std::string& text, const std::string& fontName, float fontSize) {
    int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxPixels);
    TTF_Font* f = fontFor(text, fontName, pixels);
    if (!f) return Size(0, fontSize);
    // Undoes the rounding and clamping to whole pixels: size 24.5 is measured at 25 and scaled by
    // 0.98.
    float k = fontSize / pixels;
    auto lines = static_cast<float>(splitLines(text).size());
    return Size(widestLine(f, text) * k, lines * TTF_FontLineSkip(f) * k);
}

// The caller owns the returned surface. Wrapping starts only when the widest line exceeds the box
// by over 5% plus a pixel: in a box of 100, a line of 106 stays whole and one of 107 wraps.
SDL_Surface* SdlTextCache::render(const std::string& text, const std::string& fontName, int pixels,
                                  int boxWidth, int hAlign) {
    if (text.empty()) return nullptr;
    TTF_Font* f = fontFor(text, fontName, std::clamp(pixels, 1, kMaxPixels));
    if (!f) return nullptr;
    // A box measured from the text itself must not wrap its last word for a pixel of hinting.
    int wrap = boxWidth > 0 && widestLine(f, text) > boxWidth * 1.05 + 1 ? boxWidth : 0;
    static const int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                 TTF_WRAPPED_ALIGN_RIGHT};
    // Alignment is kept in the font, which other texts share, so it is set before each render.
    TTF_SetFontWrappedAlign(f, aligns[std::clamp(hAlign, 0, 2)]);
    // White glyphs can be tinted when drawn, which is why the cache key has no colour. A wrap of 0
    // breaks lines at newlines alone.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, wrap);
    if (!s) log("cannot draw text \"%s\": %s", text.c_str(), TTF_GetError());
    return s;
}

SDL_Texture* SdlTextCache::texture(const std::string& text, const std::string& font, int pixels,
                                   int boxWidth, int hAlign, int& w, int& h) {
    // The separator keeps neighbouring numbers apart, so 12 and 3 cannot read like 1 and 23.
    std::string key = font + '\x1f' + std::to_string(pixels) + '\x1f' + std::to_string(boxWidth) +
                      '\x1f' + std::to_string(hAlign) + '\x1f' + text;
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        SDL_Surface* s = render(text, font, pixels, boxWidth, hAlign);
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        // A failed render is stored with a null texture, so it is not tried again on each frame.
        Entry e{t, s ? s->w : 0, s ? s->h : 0, frame_};
        if (s) SDL_FreeSurface(s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = textures_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
}

// Sweeping every kKeepFrames frames means a text goes between 121 and 240 frames after its last
// use. The cache owns the textures, so callers should ask again each frame instead of keeping the
// pointer.
void SdlTextCache::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
