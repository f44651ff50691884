// Texture cache and picture header parsing.
#include "engine/textures/Texture2D.h"

#include <cstdio>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingAsset.h"

namespace eng {
namespace {
constexpr int kPlaceholderSide = 70;

unsigned be16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
unsigned be32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

bool pngSize(const std::string& d, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (d.size() < 24 || d.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0) return false;
    auto* p = reinterpret_cast<const unsigned char*>(d.data());
    w = int(be32(p + 16));
    h = int(be32(p + 20));
    return w > 0 && h > 0;
}

bool jpegSize(const std::string& d, int& w, int& h) {
    auto* p = reinterpret_cast<const unsigned char*>(d.data());
    if (d.size() < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 9 < d.size()) {
        if (p[i] != 0xFF) return false;
        unsigned marker = p[i + 1];
        unsigned len = be16(p + i + 2);
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            h = int(be16(p + i + 5));
            w = int(be16(p + i + 7));
            return w > 0 && h > 0;
        }
        i += 2 + len;
    }
    return false;
}
}  // namespace

bool readImageSize(const std::string& path, int& width, int& height) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string head(64 * 1024, '\0');
    head.resize(fread(&head[0], 1, head.size(), f));
    fclose(f);
    return pngSize(head, width, height) || jpegSize(head, width, height);
}

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* t = textureForKey(name)) return t;
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    int w = kPlaceholderSide, h = kPlaceholderSide;
    if (path.empty() || !readImageSize(path, w, h)) {
        logMissingOnce("missing picture " + name + ", drawn as a placeholder");
        path.clear();
        w = h = kPlaceholderSide;
    }
    auto* t = new Texture2D(name, path, w, h);
    textures_[name] = t;
    t->release();
    return t;
}

}  // namespace eng
