// A picture known by its asset name and pixel size; backends attach their own pixel data.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Texture2D : public Ref {
public:
    Texture2D(std::string name, std::string path, int width, int height)
        : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height) {}
    const std::string& getName() const { return name_; }
    // Full path of the file, or "" for a placeholder of a missing picture.
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return path_.empty(); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }

    // Backend pixel data (for example an SDL texture), freed with the texture.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    BackendData* getBackendData() const { return backend_.get(); }
    void setBackendData(std::unique_ptr<BackendData> d) { backend_ = std::move(d); }

private:
    std::string name_, path_;
    int width_, height_;
    std::unique_ptr<BackendData> backend_;
};

// Size of a PNG or JPEG file read from its header; false when it is neither or unreadable.
bool readImageSize(const std::string& path, int& width, int& height);

class TextureCache {
public:
    static TextureCache* getInstance();
    // The texture of an asset picture, loaded once. A missing picture becomes a placeholder of
    // 70 x 70 (logged once), so that the game stays usable while art is being made.
    Texture2D* addImage(const std::string& name);
    Texture2D* textureForKey(const std::string& name) const;
    void removeAllTextures() { textures_.clear(); }
    // Drops the backends' pixel data (a lost rendering context); it is loaded again on use.
    void reloadAllTextures() {
        for (auto& entry : textures_) entry.second->setBackendData(nullptr);
    }
    size_t size() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace eng
